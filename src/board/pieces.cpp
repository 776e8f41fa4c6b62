// The six piece glyphs, drawn once with lines, ellipses and fills on the hidden page and
// captured in both colours on both square shades; and the coordinate-label images.
#include "board/pieces.h"

#include <initializer_list>

#include "board/geometry.h"

namespace Chessboard {

Shell::Image PieceSprites[2][7][2];
Shell::Image LabelImages[17];

namespace {

// A glyph point: x, and y in single precision as the scale leaves it.
struct GlyphPoint {
  float x, y;
};

int Top;  // the top of the cell being drawn
int OutlineColour, FillColour;

// (x, k): k steps of the vertical scale below the cell's top.
GlyphPoint P(float x, int k) { return {x, Top + GlyphScale * k}; }
// (x, k + 1 px): one point lower than (x, k).
GlyphPoint PlusPx(float x, int k) { return {x, P(x, k).y + 1}; }
// (x, n px): n whole points below the top.
GlyphPoint Px(float x, int n) { return {x, static_cast<float>(Top + n)}; }

void Chain(std::initializer_list<GlyphPoint> points) {
  const GlyphPoint* from = points.begin();
  for (const GlyphPoint* to = from + 1; to != points.end(); from = to++)
    Shell::DrawLine(from->x, from->y, to->x, to->y, OutlineColour);
}

void Box(GlyphPoint a, GlyphPoint b) { Shell::DrawBox(a.x, a.y, b.x, b.y, OutlineColour); }

void Circle(GlyphPoint centre, float radius) {
  Shell::DrawCircle(centre.x, centre.y, radius, OutlineColour);
}

void Fill(std::initializer_list<GlyphPoint> seeds) {
  for (GlyphPoint seed : seeds) Shell::FloodFill(seed.x, seed.y, FillColour, OutlineColour);
}

void Dot(std::initializer_list<GlyphPoint> points) {
  for (GlyphPoint point : points) Shell::SetPixel(point.x, point.y, FillColour);
}

void DrawRook() {
  Chain({P(10, 14), P(10, 6), P(8, 4), P(8, 2), P(12, 2)});
  Chain({P(12, 4), P(18, 4)});
  Chain({P(12, 4), P(12, 2)});
  Chain({P(18, 4), P(18, 2), P(20, 2), P(22, 2), P(22, 4), P(28, 4), P(28, 2), P(32, 2), P(32, 4),
         P(30, 6), P(30, 14), P(34, 18), P(20, 18)});
  Chain({P(10, 6), P(30, 6)});
  Chain({P(10, 14), P(30, 14)});
  Chain({P(6, 18), P(20, 18)});
  Chain({P(6, 18), P(10, 14)});
  Fill({P(9, 3), P(20, 10), P(20, 16)});
}

void DrawPawn() {
  Circle(P(20, 3), 4);
  Chain({P(32, 18), P(8, 18)});
  Chain({P(32, 18), P(20, 16)});
  Chain({P(8, 18), P(20, 16)});
  Chain({P(18, 6), P(15, 13)});
  Chain({P(22, 6), P(25, 13)});
  Chain({P(14, 6), P(20, 4)});
  Chain({P(26, 6), P(20, 4)});
  Chain({P(14, 6), P(26, 6)});
  Chain({P(18, 17), P(15, 13)});
  Chain({P(22, 17), P(25, 13)});
  Dot({P(20, 4), P(20, 16)});
  Fill({P(20, 3), P(18, 17), P(22, 17), P(20, 14), PlusPx(20, 10), PlusPx(20, 8), PlusPx(20, 5),
        P(18, 5), P(22, 5), P(20, 7)});
}

void DrawKing() {
  Chain({P(4, 6), P(8, 14)});
  Chain({P(36, 6), P(32, 14)});
  Chain({P(4, 6), P(8, 4), P(17, 5), P(20, 10), P(24, 5)});
  Chain({P(20, 10), P(32, 14)});
  Chain({P(24, 5), P(32, 4), P(36, 6)});
  Chain({P(16, 1), P(24, 5)});
  Chain({P(16, 5), P(24, 1)});
  Box(P(16, 1), P(24, 5));
  Chain({P(8, 14), P(20, 10)});
  Fill({P(17, 3), P(20, 2), P(20, 4), P(22, 3), P(20, 8)});
  Chain({P(8, 14), P(8, 16), P(20, 14)});
  Chain({P(8, 16), P(20, 18)});
  Chain({P(32, 16), P(20, 14)});
  Chain({P(32, 16), P(20, 18), P(32, 16), P(32, 14)});
  Fill({P(20, 12), P(20, 15), P(15, 9), P(25, 9)});
}

void DrawQueen() {
  Chain({P(10, 16), P(8, 13), P(2, 6), P(10, 10), P(12, 2), P(20, 8), P(28, 2), P(30, 10), P(38, 6),
         P(30, 16)});
  for (GlyphPoint tip : {P(2, 6), P(12, 2), P(28, 2), P(38, 6)}) Circle(tip, 1);
  Chain({P(10, 16), P(20, 14), P(30, 16), P(20, 18), P(10, 16)});
  Chain({P(8, 13), P(20, 10), P(32, 13)});
  Fill({P(20, 12), P(20, 15), P(20, 9)});
}

void DrawBishop() {
  Chain({P(35, 18), P(5, 18)});
  Chain({P(35, 18), P(25, 16)});
  Chain({P(5, 18), P(25, 16)});
  Chain({P(20, 16), P(15, 12)});
  Chain({P(20, 16), P(25, 12)});
  Chain({P(20, 16), P(30, 8)});
  Chain({P(20, 16), P(10, 8)});
  Chain({P(20, 6), P(20, 12)});
  Chain({P(18, 8), P(22, 8)});
  Chain({P(10, 8), P(20, 1)});
  Chain({P(30, 8), P(20, 1)});
  Chain({P(20, 4), P(18, 2)});
  Chain({P(20, 4), P(22, 2)});
  Chain({P(20, 1), P(18, 2)});
  Chain({P(20, 1), P(22, 2)});
  Fill({P(20, 2)});
  Chain({P(32, 18), P(8, 18)});
  Chain({P(12, 16), P(8, 18)});
  Chain({P(20, 16), P(12, 16)});
  Chain({P(20, 16), P(28, 16)});
  Chain({P(32, 18), P(28, 16)});
  Fill({P(20, 15), P(20, 17)});
}

void DrawKnight() {
  Chain({P(10, 18), P(16, 13), P(20, 10), P(18, 9), P(9, 11), P(6, 8), P(20, 4), P(30, 3)});
  Chain({P(22, 4), P(24, 1), P(28, 4)});
  Fill({Px(24, 2)});
  Chain({P(33, 5), P(30, 7)});
  Chain({P(29, 4), P(25, 5)});
  Chain({Px(30, 3), P(38, 8), P(36, 18), P(10, 18)});
  Chain({P(36, 8), P(34, 8)});
  Chain({P(30, 3), P(28, 3)});
  Chain({Px(33, 10), P(35, 10)});
  Chain({P(33, 12), P(35, 13)});
  Chain({P(32, 14), P(34, 15)});
  Chain({P(32, 16), P(34, 17)});
  Chain({P(28, 5), P(30, 3)});
  Circle(P(18, 6), 1);
  Fill({P(20, 15), P(12, 8)});
}

// Cells down the hidden page, in drawing order; each kind's top in square heights.
constexpr PieceKind DrawingOrder[] = {Rook, Pawn, King, Queen, Bishop, Knight};
constexpr int CellRow[7] = {0, 2, 3, 0, 4, 5, 1};
void (*const DrawGlyph[7])() = {nullptr,    DrawKing,   DrawQueen, DrawRook,
                                DrawBishop, DrawKnight, DrawPawn};

// The rook's image starts a row lower and is a point narrower and shorter than the rest.
void CaptureSprites(int side, int shade) {
  int w = SquareWidth, h = SquareHeight;
  for (int kind = King; kind <= Pawn; ++kind) {
    int top = CellRow[kind] * h;
    PieceSprites[side][kind][shade] = kind == Rook ? Shell::CaptureImage(1, 1, w, h)
                                                   : Shell::CaptureImage(1, top, 1 + w, top + h);
  }
}

void DrawPass(int side, int outline, int fill) {
  OutlineColour = outline, FillColour = fill;
  Shell::FillBox(1, 0, SquareWidth, 240, DarkSquareColour);
  for (PieceKind kind : DrawingOrder) {
    Top = CellRow[kind] * SquareHeight;
    DrawGlyph[kind]();
  }
  CaptureSprites(side, Dark);
  Shell::FloodFill(1, 1, LightSquareColour, outline);
  CaptureSprites(side, Light);
}

}  // namespace

void BuildPieceSprites() {
  DrawPass(0, Shell::Brown, Shell::Yellow);
  DrawPass(1, Shell::White, Shell::Grey);
}

// Label i's cell starts at pixel column 16i - 8 of text row 2, one cell to each character.
void CaptureLabelImages() {
  for (int i = 1; i <= 16; ++i) LabelImages[i] = Shell::CaptureImage(16 * i - 8, 14, 16 * i, 30);
}

const Shell::Image* PieceImage(PieceCode code, int shade) {
  const int side = SideOf(code), kind = KindOf(code);
  if (side < 1 || side > 2 || kind < King || kind > Pawn || shade < Dark || shade > Light)
    return nullptr;
  return &PieceSprites[side - 1][kind][shade];
}

const Shell::Image& LabelImage(int i) { return LabelImages[i >= 1 && i <= 16 ? i : 0]; }

}  // namespace Chessboard

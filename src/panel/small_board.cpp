// The panel's small board: the program's piece images shrunk to its squares.
#include <algorithm>

#include "board/board.h"
#include "board/geometry.h"
#include "board/pieces.h"
#include "panel/surface.h"
#include "panel/views.h"
#include "shell/display.h"
#include "shell/toolkit.h"

namespace Panel {

namespace {

struct Small {
  std::uint8_t pixels[SquareHeight][SquareWidth];
  bool made = false;
};
Small smallPieces[2][7][2];  // as the piece images: side, kind 1 king .. 6 pawn, shade

// The colour of the squares the piece images were drawn on.
int ShadeColour(int shade) {
  return shade == Chessboard::Light ? Chessboard::LightSquareColour : Chessboard::DarkSquareColour;
}

// Each small pixel takes the colour most of its patch of the image shows, the square's own
// colour only where the piece leaves the whole patch: thin outlines survive the shrinking.
void Shrink(const Shell::Image& image, int shade, Small& small) {
  const int background = ShadeColour(shade);
  for (int y = 0; y < SquareHeight; ++y)
    for (int x = 0; x < SquareWidth; ++x) {
      int count[16] = {};
      const int x1 = x * image.width / SquareWidth, x2 = (x + 1) * image.width / SquareWidth;
      const int y1 = y * image.height / SquareHeight, y2 = (y + 1) * image.height / SquareHeight;
      for (int sy = y1; sy < std::max(y2, y1 + 1); ++sy)
        for (int sx = x1; sx < std::max(x2, x1 + 1); ++sx)
          ++count[image.pixels[std::size_t(sy * image.width + sx)] & 15];
      int best = background;
      for (int c = 0; c < 16; ++c)
        if (c != background && count[c] && (best == background || count[c] > count[best])) best = c;
      small.pixels[y][x] = std::uint8_t(best);
    }
  small.made = true;
}

// A one-pixel frame: its top and left edges in one colour, its right and bottom in the other.
void Outline(int x1, int y1, int x2, int y2, int topLeft, int bottomRight) {
  const Shell::BoxRect box{std::int16_t(x1), std::int16_t(y1), std::int16_t(x2), std::int16_t(y2),
                           0};
  Shell::DrawBevelLines(box, topLeft, bottomRight, Fill);
}

const Small* SmallPiece(int piece, int shade) {
  if (!piece) return nullptr;
  const int side = Chess::ColourOf(piece) == Chess::White ? 0 : 1;
  const int kind = Chessboard::KindOfType(Chess::TypeOf(piece));
  Small& small = smallPieces[side][kind][shade];
  const Shell::Image& image = Chessboard::PieceSprites[side][kind][shade];
  if (!small.made && image.width > 0) Shrink(image, shade, small);
  return small.made ? &small : nullptr;
}

}  // namespace

void SquareAt(int square, int& x, int& y) {
  int file = Chess::FileOf(square), rank = Chess::RankOf(square);
  if (Chessboard::BoardFlipped) file = 7 - file, rank = 7 - rank;
  x = BoardLeft + file * SquareWidth;
  y = BoardTop + (7 - rank) * SquareHeight;
}

void DrawSmallBoard(const Chess::Position& pos, int from, int to) {
  for (int square = 0; square < 128; ++square) {
    if (!Chess::OnBoard(square)) continue;
    const int shade =
        (Chess::FileOf(square) + Chess::RankOf(square)) % 2 ? Chessboard::Light : Chessboard::Dark;
    int x, y;
    SquareAt(square, x, y);
    Fill(x, y, x + SquareWidth - 1, y + SquareHeight - 1, ShadeColour(shade));
    if (const Small* piece = SmallPiece(pos.board[square], shade))
      for (int py = 0; py < SquareHeight; ++py)
        for (int px = 0; px < SquareWidth; ++px)
          if (piece->pixels[py][px] != ShadeColour(shade))
            Fill(x + px, y + py, x + px, y + py, piece->pixels[py][px]);
    if (square == from || square == to)
      Outline(x, y, x + SquareWidth - 1, y + SquareHeight - 1, Marker, Marker);
  }
  const int right = BoardLeft + 8 * SquareWidth, bottom = BoardTop + 8 * SquareHeight;
  Outline(BoardLeft - 1, BoardTop - 1, right, bottom, Shell::DarkEdge, Shell::LightEdge);
  for (int i = 0; i < 8; ++i) {
    const int shown = Chessboard::BoardFlipped ? 7 - i : i;  // the file and rank at place i
    PrintAt(BoardLeft + i * SquareWidth + (SquareWidth - 8) / 2, bottom + 1,
            std::string(1, char('a' + shown)), Shell::Grey);
    PrintAt(BoardLeft - 10, BoardTop + (7 - i) * SquareHeight, std::string(1, char('1' + shown)),
            Shell::Grey);
  }
}

}  // namespace Panel

// The play screen: grey panel, command bar, framed board, coordinate labels and pieces.
#include "board/render.h"

#include "board/geometry.h"
#include "board/pieces.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/toolkit.h"

namespace Chessboard {

namespace {

constexpr int BoardLeft = 260, BoardTop = 5;

bool OnBoard(int file, int rank) { return file >= 1 && file <= 8 && rank >= 1 && rank <= 8; }
int SquareX(int file) { return BoardLeft + SquareWidth * (file - 1); }
// Rank 8 is at the top: it gives y = 5, and rank 1 gives 5 + 29 * 7 = 208.
int SquareY(int rank) { return BoardTop + SquareHeight * (8 - rank); }
// a1 has the sum 2 and is dark; h1 has 9 and is light. Flipping turns the sum s into 18 - s, which
// keeps it odd or even, so display squares give the same shade.
int SquareShade(int file, int rank) { return (file + rank) % 2 == 0 ? Dark : Light; }

void FillSquare(int x, int y, int colour) {
  Shell::FillBox(x, y, x + SquareWidth, y + SquareHeight, colour);
}

void DrawSquares() {
  Shell::FillBox(258, 3, 582, 239, Shell::Brown);
  Shell::FillBox(260, 5, 580, 237, DarkSquareColour);
  // The steps are two squares, 80 by 58, starting from a8; the second pair of loops starts from
  // b7. These numbers are written out for 40 by 29 squares and do not follow SquareWidth or
  // SquareHeight.
  for (int x = 260; x <= 500; x += 80)
    for (int y = 5; y <= 179; y += 58) FillSquare(x, y, LightSquareColour);
  for (int x = 300; x <= 540; x += 80)
    for (int y = 34; y <= 208; y += 58) FillSquare(x, y, LightSquareColour);
}

void PutColumnLabel(int i, int label) { Shell::PutImage(240 + 40 * i, 245, LabelImage(label)); }
void PutRowLabel(int i, int label) { Shell::PutImage(600, 29 * i - 16, LabelImage(label)); }

// Letters along the foot, digits down the right, both read from the viewer's side.
void DrawLabels() {
  if (BoardFlipped != 1) {
    for (int i = 1; i <= 8; ++i) PutColumnLabel(i, i);
    // Row 1 is the top one: it takes label 16, "8", and row 8 takes label 9, "1".
    for (int i = 8; i >= 1; --i) PutRowLabel(i, 17 - i);
  } else {
    for (int i = 8; i >= 1; --i) PutColumnLabel(i, 9 - i);
    for (int i = 1; i <= 8; ++i) PutRowLabel(i, i + 8);
  }
}

// Files then ranks, so h8 is drawn last and leaves LastPieceSide at Black's.
void DrawPosition() {
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      int displayFile, displayRank;
      DisplaySquare(file, rank, displayFile, displayRank);
      DrawPieceOnSquare(Board[file][rank], displayFile, displayRank);
    }
}

}  // namespace

void DrawBoardScreen() {
  Shell::DrawPanel(Shell::Grey);
  Shell::DrawCommandBar(2);
  DrawSquares();
  DrawLabels();
  DrawPosition();
}

void DrawEmptySquare(int file, int rank) {
  if (!OnBoard(file, rank)) return;
  int colour = SquareShade(file, rank) == Dark ? DarkSquareColour : LightSquareColour;
  FillSquare(SquareX(file), SquareY(rank), colour);
}

void DrawPieceOnSquare(PieceCode code, int file, int rank) {
  // Set before the bounds check, so a square off the board still changes it. An empty square's
  // code 0 counts as side 1.
  LastPieceSide = code >= 20 ? 2 : 1;
  if (!OnBoard(file, rank)) return;
  // Code 0 has no image, so an empty square leaves what is already on the screen.
  if (const Shell::Image* image = PieceImage(code, SquareShade(file, rank)))
    Shell::PutImage(SquareX(file), SquareY(rank), *image);
}

}  // namespace Chessboard

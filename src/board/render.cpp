// Placeholder until board rendering lands.
#include "board/render.h"
namespace Chessboard {
void DrawBoardScreen() {}
void DrawEmptySquare(int, int) {}
void DrawPieceOnSquare(PieceCode, int, int) {}
}  // namespace Chessboard

// Board rendering: the play screen, single squares and pieces.
#pragma once
#include "board/board.h"

namespace Chessboard {

// Grey screen, command bar, framed board, labels and the pieces of Board.
void DrawBoardScreen();
// A display square in its shade; a corner off the board draws nothing.
void DrawEmptySquare(int file, int rank);
// Sets LastPieceSide from the code, then puts the piece's image on the display square.
void DrawPieceOnSquare(PieceCode code, int file, int rank);

}  // namespace Chessboard

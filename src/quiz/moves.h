// Move execution: one record line played on the board.
#pragma once
#include <string>

#include "board/board.h"

namespace Quiz {

extern std::string MoveText;
extern Chessboard::PieceCode MovingPiece;

// Plays MoveText (castling forms included), or starts the final assessment at the record's end.
void ExecuteMove();
// Moves the piece of the four move characters in Board and redraws the two squares.
void ApplyCoordinateMove(const std::string& move);

}  // namespace Quiz

// Move notation: coordinate moves as short algebraic text, and the move list.
#pragma once
#include <string>

#include "board/board.h"

namespace Quiz {

extern std::string NotationSource;
extern Chessboard::PieceCode MovingCode, TargetCode;
extern std::string MoveNotation;

// Converts NotationSource into MoveNotation from Board before the move; changes nothing else.
void MoveToNotation();
// Prints the move number and MoveNotation at the move-list place of the line index.
void ListMove(int lineIndex);

}  // namespace Quiz

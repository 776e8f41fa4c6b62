// Placeholder until move notation lands.
#include "quiz/notation.h"
namespace Quiz {
std::string NotationSource, MoveNotation;
Chessboard::PieceCode MovingCode = 0, TargetCode = 0;
void MoveToNotation() {}
void ListMove(int) {}
}  // namespace Quiz

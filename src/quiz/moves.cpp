// Placeholder until move execution lands.
#include "quiz/moves.h"
namespace Quiz {
std::string MoveText;
Chessboard::PieceCode MovingPiece = 0;
void ExecuteMove() {}
void ApplyCoordinateMove(const std::string&) {}
}  // namespace Quiz

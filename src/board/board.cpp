// Placeholder until the board model lands.
#include "board/board.h"
namespace Chessboard {
PieceCode Board[9][9];
std::int16_t BoardFlipped = 0, LastPieceSide = 1;
void SetUpInitialPosition() {}
void DisplaySquare(int file, int rank, int& df, int& dr) { df = file; dr = rank; }
int FileNumber(const std::string&) { return 0; }
int RankNumber(const std::string&) { return 0; }
void ResetBoard() {}
}  // namespace Chessboard

// The board model: the position being replayed, its orientation and square-name decoding.
#pragma once
#include <cstdint>
#include <string>

namespace Chessboard {

using PieceCode = std::int16_t;

// Board[file][rank], both 1 to 8; index 0 is never written and reads as empty.
extern PieceCode Board[9][9];
extern std::int16_t BoardFlipped;   // 1: shown from Black's side
extern std::int16_t LastPieceSide;  // side of the piece drawn last: 1 White, 2 Black

void SetUpInitialPosition();
// Board square to display square: mirrored when the board is flipped.
void DisplaySquare(int file, int rank, int& displayFile, int& displayRank);
// File letter a..h to 1..8 (i gives 9); 0 for anything else, an empty text included.
int FileNumber(const std::string& character);
// Rank digit to its value; 0 for anything that is not a digit, an empty text included.
int RankNumber(const std::string& character);

void ResetBoard();

}  // namespace Chessboard

#include "board/board.h"

namespace Chessboard {

PieceCode Board[9][9];
std::int16_t BoardFlipped = 0;
std::int16_t LastPieceSide = 1;

namespace {

constexpr int BackRank[9] = {0, Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};  // a..h

int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

void SetUpInitialPosition() {
  for (int file = 1; file <= 8; ++file)
    for (int rank = 3; rank <= 6; ++rank) Board[file][rank] = 0;
  for (int file = 1; file <= 8; ++file) Board[file][1] = MakeCode(1, BackRank[file]);
  for (int file = 1; file <= 8; ++file) Board[file][2] = MakeCode(1, Pawn);
  for (int file = 1; file <= 8; ++file) Board[file][8] = MakeCode(2, BackRank[file]);
  for (int file = 1; file <= 8; ++file) Board[file][7] = MakeCode(2, Pawn);
}

void DisplaySquare(int file, int rank, int& displayFile, int& displayRank) {
  bool flipped = BoardFlipped == 1;
  displayFile = flipped ? 9 - file : file;
  displayRank = flipped ? 9 - rank : rank;
}

// The letter's code less 48 read as a digit: 'a' (97) becomes '1' (49). Codes below 48
// would land outside the character set, so they give 0 like any other non-letter.
int FileNumber(const std::string& character) {
  if (character.empty()) return 0;
  unsigned char c = character[0];
  return c < 48 ? 0 : DigitValue(static_cast<char>(c - 48));
}

int RankNumber(const std::string& character) {
  return character.empty() ? 0 : DigitValue(character[0]);
}

void ResetBoard() {
  for (auto& file : Board)
    for (auto& square : file) square = 0;
  BoardFlipped = 0;
  LastPieceSide = 1;
}

}  // namespace Chessboard

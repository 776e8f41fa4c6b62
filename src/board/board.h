// The board model: the position being replayed, its orientation and square-name decoding.
#pragma once
#include <cstdint>
#include <string>

namespace Chessboard {

// A square's code as the records, the moves and the screens use it: ten times the side (1 White,
// 2 Black) plus the kind, so 11 is the white king and 26 the black pawn; 0 is an empty square.
// The piece images are indexed [side - 1][kind]. The chess rules keep an encoding of their own
// (colour * 8 + type, types counted from the pawn) that suits move generation: the journal
// replays the moves played on a position of the rules' own, and only a picture of such a
// position turns its pieces into kinds, with KindOfType.
using PieceCode = std::int16_t;
enum PieceKind { King = 1, Queen, Rook, Bishop, Knight, Pawn };

constexpr PieceCode MakeCode(int side, int kind) { return PieceCode(10 * side + kind); }
constexpr int SideOf(PieceCode code) { return code / 10; }
constexpr int KindOf(PieceCode code) { return code % 10; }
// The kind of a piece type of the rules: the two count the same six pieces from opposite ends.
constexpr int KindOfType(int type) { return 7 - type; }
// True for a piece of the kind, of either side.
constexpr bool IsKind(PieceCode code, int kind) {
  return code == MakeCode(1, kind) || code == MakeCode(2, kind);
}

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

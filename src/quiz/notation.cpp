#include "quiz/notation.h"

#include "quiz/moves.h"
#include "quiz/records.h"
#include "shell/display.h"

namespace Quiz {

std::string NotationSource, MoveNotation;
Chessboard::PieceCode MovingCode = 0, TargetCode = 0;

namespace {

using Chessboard::IsKind;
using Chessboard::PieceCode;

constexpr int KnightSteps[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                   {-1, -2}, {-2, -1}, {-1, 2}, {-2, 1}};
constexpr int RookSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr int ListedLines = 48;  // 24 moves on rows 2 to 25
constexpr int LastTextRow = 25;

// Letters by piece kind: K Q R B N, and none for a pawn.
const char* const PieceLetters[7] = {"", "K", "Q", "R", "B", "N", ""};

std::string PieceLetter(PieceCode code) {
  const bool piece = (code >= 11 && code <= 16) || (code >= 21 && code <= 26);
  return piece ? PieceLetters[Chessboard::KindOf(code)] : "";
}

bool SameAs(Square square, Square from, PieceCode code) {
  return OnBoard(square) && (square.file != from.file || square.rank != from.rank) &&
         CodeAt(square) == code;
}

// Only where the pieces stand counts: a pinned knight or a rook behind another piece still
// calls for the file letter.
bool SecondKnight(Square from, Square to) {
  bool found = false;
  for (const auto& step : KnightSteps)
    found |= SameAs({to.file + step[0], to.rank + step[1]}, from, MovingCode);
  return found;
}

bool SecondRook(Square from, Square to) {
  bool found = false;
  for (const auto& step : RookSteps)
    for (int n = 1; n <= 7; ++n)
      found |= SameAs({to.file + n * step[0], to.rank + n * step[1]}, from, MovingCode);
  return found;
}

std::string CoordinateNotation() {
  std::string part[5];
  for (int i = 1; i <= 4; ++i) part[i] = CharacterAt(NotationSource, i);
  const std::string fileLetter = part[1];
  const Square from = MoveSquare(NotationSource, 1), to = MoveSquare(NotationSource, 3);
  MovingCode = CodeAt(from);
  TargetCode = CodeAt(to);
  if (MovingCode != 0) part[1] = PieceLetter(MovingCode);
  part[2] = "";
  // A line that names its piece by a capital N or R over an empty square is no knight or rook.
  if ((IsKind(MovingCode, Chessboard::Knight) && SecondKnight(from, to)) ||
      (IsKind(MovingCode, Chessboard::Rook) && SecondRook(from, to)))
    part[2] = fileLetter;
  if (TargetCode != 0 || IsEnPassant(from, to)) {
    if (IsKind(MovingCode, Chessboard::Pawn)) part[1] = fileLetter;
    part[2] = "x";
  }
  const PieceCode promoted = PromotedCode(MovingCode, to.rank, CharacterAt(NotationSource, 5));
  const std::string promotion = promoted != MovingCode ? PieceLetter(promoted) : "";
  return part[1] + part[2] + part[3] + part[4] + promotion;
}

}  // namespace

void MoveToNotation() {
  const CastlingSide castling = CastlingForm(NotationSource);
  MovingCode = TargetCode = 0;
  if (castling != NoCastling) {
    MoveNotation = castling == KingSide ? "0-0" : "0-0-0";
    return;
  }
  MoveNotation = CoordinateNotation();
  if (PieceLetter(MovingCode) != "K") return;
  if (NotationSource == "e1g1" || NotationSource == "e8g8") MoveNotation = "0-0";
  if (NotationSource == "e1c1" || NotationSource == "e8c8") MoveNotation = "0-0-0";
}

void ListMove(int lineIndex) {
  if (lineIndex < 1 || lineIndex > ListedLines) return;
  Shell::SetTextColour(Shell::Grey);
  if (lineIndex % 2 == 1) {
    Shell::MoveTextCursor((lineIndex - 1) / 2 + 2, 11);
    Shell::PrintText(" " + std::to_string(lineIndex / 2 + 1) + ".", false);
    Shell::PrintText(MoveNotation, false);
  } else {
    // A line end on the last text row would scroll the whole screen up.
    const int row = (lineIndex - 2) / 2 + 2;
    Shell::MoveTextCursor(row, 20);
    Shell::PrintText(MoveNotation, row < LastTextRow);
  }
}

}  // namespace Quiz

/*
 * Plays one record line on the board. ExecuteMove turns the shared MoveText into a coordinate
 * move, checks for the record's end, then lets ApplyCoordinateMove update Board and redraw the
 * squares it touches. Castling takes two such moves, the king's and then the rook's. The en
 * passant test reads Board as it stands before the move, so it must come before the writes.
 */
#include "quiz/moves.h"

#include "board/render.h"
#include "journal/journal.h"
#include "quiz/assessment.h"
#include "quiz/panels.h"
#include "quiz/records.h"

namespace Quiz {

std::string MoveText;
Chessboard::PieceCode MovingPiece = 0;

namespace {

using Chessboard::Board;
using Chessboard::MakeCode;
using Chessboard::PieceCode;

constexpr PieceCode WhitePawn = MakeCode(1, Chessboard::Pawn),
                    BlackPawn = MakeCode(2, Chessboard::Pawn);

// King moves by side (1 White, 2 Black) and castling side; the rook moves that complete them.
const char* const KingMoves[3][3] = {{}, {"", "e1g1", "e1c1"}, {"", "e8g8", "e8c8"}};
// Row 0 and column 0 are fillers: ExecuteMove looks a move up only with side 1 or 2 and a castling
// form of 1 or 2.
const char* const RookMoves[3][3] = {{}, {"", "h1f1", "a1d1"}, {"", "h8f8", "a8d8"}};

void DrawEmpty(Square square) {
  int file, rank;
  Chessboard::DisplaySquare(square.file, square.rank, file, rank);
  Chessboard::DrawEmptySquare(file, rank);
}

void DrawPiece(PieceCode code, Square square) {
  int file, rank;
  Chessboard::DisplaySquare(square.file, square.rank, file, rank);
  Chessboard::DrawPieceOnSquare(code, file, rank);
}

}  // namespace

// Three characters decide, so queen-side must be written 000: a text starting with 0-0 counts as
// king-side.
CastlingSide CastlingForm(const std::string& line) {
  const std::string start = line.substr(0, 3);
  return start == "0-0" ? KingSide : start == "000" ? QueenSide : NoCastling;
}

Square MoveSquare(const std::string& move, int position) {
  return {Chessboard::FileNumber(CharacterAt(move, position)),
          Chessboard::RankNumber(CharacterAt(move, position + 1))};
}

bool OnBoard(Square square) {
  return square.file >= 1 && square.file <= 8 && square.rank >= 1 && square.rank <= 8;
}

PieceCode CodeAt(Square square) { return OnBoard(square) ? Board[square.file][square.rank] : 0; }

bool IsEnPassant(Square from, Square to) {
  const PieceCode pawn = CodeAt(from);
  if (!Chessboard::IsKind(pawn, Chessboard::Pawn) || !OnBoard(to) || CodeAt(to) != 0) return false;
  const int forward = pawn == WhitePawn ? 1 : -1;
  const int fileStep = to.file - from.file;
  const PieceCode enemy = pawn == WhitePawn ? BlackPawn : WhitePawn;
  return (fileStep == 1 || fileStep == -1) && to.rank - from.rank == forward &&
         CodeAt({to.file, from.rank}) == enemy;
}

PieceCode PromotedCode(PieceCode code, int toRank, const std::string& choice) {
  const bool lastRank = (code == WhitePawn && toRank == 8) || (code == BlackPawn && toRank == 1);
  if (!lastRank) return code;
  static const std::string Kinds = "qrbn";  // kinds 2 to 5
  // The letters stand in the order of the piece codes, so the index found is added to the queen's
  // code: q adds 0, n adds 3. A question line has its points digit as fifth character, which
  // matches no letter and gives a queen.
  const std::size_t kind = choice.size() == 1 ? Kinds.find(choice[0]) : std::string::npos;
  const PieceCode queen = MakeCode(Chessboard::SideOf(code), Chessboard::Queen);
  return queen + (kind == std::string::npos ? 0 : PieceCode(kind));
}

void ApplyCoordinateMove(const std::string& move) {
  const Square from = MoveSquare(move, 1), to = MoveSquare(move, 3);
  if (!OnBoard(from) || !OnBoard(to)) return;
  const bool enPassant = IsEnPassant(from, to);
  Board[to.file][to.rank] =
      PromotedCode(Board[from.file][from.rank], to.rank, CharacterAt(move, 5));
  Board[from.file][from.rank] = 0;
  MovingPiece = Board[to.file][to.rank];
  DrawEmpty(from);
  if (enPassant) {
    // The taken pawn stands beside the start square, not on the target: for e5d6 it is removed
    // from d5.
    Board[to.file][from.rank] = 0;
    DrawEmpty({to.file, from.rank});
  }
  DrawPiece(MovingPiece, to);
}

void ExecuteMove() {
  const std::string played = MoveText;
  // The side that castles is the one whose piece was not drawn last.
  const int side = Chessboard::LastPieceSide == 1 ? 2 : 1;
  const CastlingSide castling = CastlingForm(MoveText);
  const std::string move =
      castling == NoCastling ? MoveText.substr(0, 5) : RookMoves[side][castling];
  // On a plain line this reads the same line again; after a question LineIndex already points at
  // the explanation. The move and the journal's copy must therefore be taken first.
  MoveText = GameLine(LineIndex);
  // The end of the record is found before any square is touched: a castling is played whole
  // (the king, then the rook) or not at all.
  if (CharacterAt(move, 1).empty() || MoveText.size() < 3) ShowAssessment();
  Journal::MovePlayed(played);
  if (castling != NoCastling) ApplyCoordinateMove(KingMoves[side][castling]);
  ApplyCoordinateMove(move);
  ShowGameHeading();
}

}  // namespace Quiz

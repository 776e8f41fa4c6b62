/*
 * Generates, plays and takes back chess moves on a 128-entry board where 16 is one rank and 1 is
 * one file. PseudoLegalMoves collects moves without asking whether they leave the king attacked;
 * LegalMoves keeps the sound ones, trying the doubtful ones on the position itself with Make,
 * Attacked and Unmake. Each Make must be undone by Unmake with the same Move and Undo, latest
 * first, as Undo holds what the move cannot tell. The mate and stalemate tests and Perft rest on
 * LegalMoves.
 */
#include "chess/chess.h"

namespace Chess {

namespace {

// 33 is two ranks up and one file right; 14 is one rank up and two files left.
constexpr int KnightSteps[8] = {33, 31, 18, 14, -14, -18, -31, -33};
// PinnedPieces relies on this order: the diagonals 15, 17, -15 and -17 stand at the odd indices.
// Queens slide along the same eight steps.
constexpr int KingSteps[8] = {1, 15, 16, 17, -1, -15, -16, -17};
constexpr int BishopSteps[4] = {15, 17, -15, -17};
constexpr int RookSteps[4] = {1, 16, -1, -16};

// Castling rights that survive a move from or to each square: a king or rook leaving its
// square, or a rook being taken on it, loses the right for good.
struct CastlingMasks {
  std::uint8_t mask[128];
  CastlingMasks() {
    for (auto& m : mask) m = 15;
    mask[MakeSquare(4, 0)] = 15 & ~(WhiteShort | WhiteLong);
    mask[MakeSquare(0, 0)] = 15 & ~WhiteLong;
    mask[MakeSquare(7, 0)] = 15 & ~WhiteShort;
    mask[MakeSquare(4, 7)] = 15 & ~(BlackShort | BlackLong);
    mask[MakeSquare(0, 7)] = 15 & ~BlackLong;
    mask[MakeSquare(7, 7)] = 15 & ~BlackShort;
  }
};
const CastlingMasks Masks;

int Forward(Colour c) { return c == White ? 16 : -16; }

// Advances the caller's own pointer, so the array behind it must have room for every move added.
void Add(Move*& list, int from, int to, MoveKind kind = Normal, PieceType promotion = NoType) {
  *list++ = Move{std::uint8_t(from), std::uint8_t(to), kind, promotion};
}

}  // namespace

void Position::SetStart() {
  std::string reason;
  SetFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", reason);
}

void Position::Make(Move m, Undo& undo) {
  // Saved before anything changes; captured is 0 when the target square is empty.
  undo = Undo{board[m.to], std::int8_t(enPassant), castling, std::int16_t(halfmoves)};
  const int piece = board[m.from];
  board[m.to] = std::int8_t(piece);
  board[m.from] = 0;
  halfmoves = (TypeOf(piece) == Pawn || undo.captured) ? 0 : halfmoves + 1;
  enPassant = NoSquare;
  switch (m.kind) {
    case DoublePush:
      // The square passed over is the midpoint: 20 (e2) to 52 (e4) gives 36 (e3).
      enPassant = (m.from + m.to) / 2;
      break;
    case EnPassant:
      // The pawn taken stands one rank behind the target, so it replaces the empty square saved as
      // captured above.
      undo.captured = board[m.to - Forward(side)];
      board[m.to - Forward(side)] = 0;
      break;
    case Castling: {
      const bool kingSide = m.to > m.from;
      // For a king going from 4 (e1) to 6, the rook goes from 7 to 5; for a king going to 2, from
      // 0 to 3.
      board[kingSide ? m.from + 1 : m.from - 1] = board[kingSide ? m.from + 3 : m.from - 4];
      board[kingSide ? m.from + 3 : m.from - 4] = 0;
      break;
    }
    case Promotion:
      board[m.to] = std::int8_t(MakePiece(side, m.promotion));
      break;
    default:
      break;
  }
  if (TypeOf(piece) == King) king[side] = m.to;
  // Both ends count: a rook going from a1 to take on a8 ends the long right of both sides.
  castling &= Masks.mask[m.from] & Masks.mask[m.to];
  if (side == Black) ++fullmoves;
  side = Colour(side ^ 1);
}

void Position::Unmake(Move m, const Undo& undo) {
  // The turn goes back first, so that side is the mover again in the lines below.
  side = Colour(side ^ 1);
  if (side == Black) --fullmoves;
  int piece = board[m.to];
  if (m.kind == Promotion) piece = MakePiece(side, Pawn);
  board[m.from] = std::int8_t(piece);
  board[m.to] = undo.captured;
  if (m.kind == EnPassant) {
    board[m.to] = 0;
    board[m.to - Forward(side)] = undo.captured;
  } else if (m.kind == Castling) {
    const bool kingSide = m.to > m.from;
    board[kingSide ? m.from + 3 : m.from - 4] = board[kingSide ? m.from + 1 : m.from - 1];
    board[kingSide ? m.from + 1 : m.from - 1] = 0;
  }
  if (TypeOf(piece) == King) king[side] = m.from;
  enPassant = undo.enPassant;
  castling = undo.castling;
  halfmoves = undo.halfmoves;
}

bool Position::Attacked(int sq, Colour by) const {
  const int pawn = MakePiece(by, Pawn);
  // Looks back against the pawn's direction: a white pawn attacking 52 (e4) stands on 35 (d3) or
  // 37 (f3).
  const int behind = -Forward(by);
  for (int diagonal : {behind - 1, behind + 1})
    if (OnBoard(sq + diagonal) && board[sq + diagonal] == pawn) return true;
  const int knight = MakePiece(by, Knight);
  for (int step : KnightSteps)
    if (OnBoard(sq + step) && board[sq + step] == knight) return true;
  const int king = MakePiece(by, King);
  for (int step : KingSteps)
    if (OnBoard(sq + step) && board[sq + step] == king) return true;
  const int queen = MakePiece(by, Queen);
  for (int step : BishopSteps) {
    // Walks over empty squares to the first piece or the edge; pieces beyond the first are
    // blocked.
    int s = sq + step;
    while (OnBoard(s) && !board[s]) s += step;
    if (OnBoard(s) && (board[s] == queen || board[s] == MakePiece(by, Bishop))) return true;
  }
  for (int step : RookSteps) {
    int s = sq + step;
    while (OnBoard(s) && !board[s]) s += step;
    if (OnBoard(s) && (board[s] == queen || board[s] == MakePiece(by, Rook))) return true;
  }
  return false;
}

namespace {

void PawnMoves(const Position& pos, int from, Move*& list) {
  const Colour us = pos.side;
  const int up = Forward(us);
  const int lastRank = us == White ? 7 : 0;
  // Any push or capture that reaches the last rank becomes four promotions, whatever kind was
  // passed in.
  auto push = [&](int to, MoveKind kind) {
    if (RankOf(to) != lastRank) return Add(list, from, to, kind);
    for (PieceType t : {Queen, Rook, Bishop, Knight}) Add(list, from, to, Promotion, t);
  };
  const int one = from + up;
  if (OnBoard(one) && !pos.board[one]) {
    push(one, Normal);
    const int startRank = us == White ? 1 : 6;
    // Reached only when the square ahead is empty, so a double push cannot jump over a piece.
    if (RankOf(from) == startRank && !pos.board[one + up]) Add(list, from, one + up, DoublePush);
  }
  for (int to : {one - 1, one + 1}) {
    if (!OnBoard(to)) continue;
    if (pos.board[to] && ColourOf(pos.board[to]) != us)
      push(to, Normal);
    else if (to == pos.enPassant)
      Add(list, from, to, EnPassant);
  }
}

void StepMoves(const Position& pos, int from, const int* steps, int count, bool slide,
               Move*& list) {
  for (int i = 0; i < count; ++i) {
    for (int to = from + steps[i]; OnBoard(to); to += steps[i]) {
      if (pos.board[to]) {
        if (ColourOf(pos.board[to]) != pos.side) Add(list, from, to);
        break;
      }
      Add(list, from, to);
      if (!slide) break;
    }
  }
}

// Castling is generated only when the king is not in check and does not pass through an
// attacked square; whether it lands on one is left to the legality test of every move.
void CastlingMoves(const Position& pos, Move*& list) {
  const Colour us = pos.side, them = Colour(us ^ 1);
  const int home = MakeSquare(4, us == White ? 0 : 7);
  const int shortRight = us == White ? WhiteShort : BlackShort;
  const int longRight = us == White ? WhiteLong : BlackLong;
  if (!(pos.castling & (shortRight | longRight)) || pos.Attacked(home, them)) return;
  if ((pos.castling & shortRight) && !pos.board[home + 1] && !pos.board[home + 2] &&
      !pos.Attacked(home + 1, them))
    Add(list, home, home + 2, Castling);
  // The square home - 3 must be empty for the rook to pass, but it may be attacked, since the king
  // does not cross it.
  if ((pos.castling & longRight) && !pos.board[home - 1] && !pos.board[home - 2] &&
      !pos.board[home - 3] && !pos.Attacked(home - 1, them))
    Add(list, home, home - 2, Castling);
}

}  // namespace

int Position::PseudoLegalMoves(Move* list) const {
  Move* const start = list;
  for (int sq = 0; sq < 128; ++sq) {
    if (!OnBoard(sq) || !board[sq] || ColourOf(board[sq]) != side) continue;
    switch (TypeOf(board[sq])) {
      case Pawn:
        PawnMoves(*this, sq, list);
        break;
      case Knight:
        StepMoves(*this, sq, KnightSteps, 8, false, list);
        break;
      case Bishop:
        StepMoves(*this, sq, BishopSteps, 4, true, list);
        break;
      case Rook:
        StepMoves(*this, sq, RookSteps, 4, true, list);
        break;
      case Queen:
        StepMoves(*this, sq, KingSteps, 8, true, list);
        break;
      case King:
        StepMoves(*this, sq, KingSteps, 8, false, list);
        break;
      default:
        break;
    }
  }
  CastlingMoves(*this, list);
  return int(list - start);
}

namespace {

// Squares of our pieces that stand alone between our king and an enemy slider: only they
// (with the king itself, and en passant, which lifts two pawns) can expose the king when
// it is not in check.
int PinnedPieces(const Position& pos, int* pinned) {
  const Colour us = pos.side;
  int count = 0;
  for (int i = 0; i < 8; ++i) {
    const int step = KingSteps[i];
    const bool diagonal = i % 2 == 1;
    int s = pos.king[us] + step;
    while (OnBoard(s) && !pos.board[s]) s += step;
    if (!OnBoard(s) || ColourOf(pos.board[s]) != us) continue;
    const int candidate = s;
    // Goes on past our piece to the next one; ours is pinned only if that one is an enemy able to
    // slide along this line.
    for (s += step; OnBoard(s) && !pos.board[s]; s += step) {
    }
    if (!OnBoard(s) || ColourOf(pos.board[s]) == us) continue;
    const PieceType t = TypeOf(pos.board[s]);
    if (t == Queen || t == (diagonal ? Bishop : Rook)) pinned[count++] = candidate;
  }
  return count;
}

}  // namespace

int Position::LegalMoves(Move* list) {
  Move pseudo[MaxMoves];
  const int count = PseudoLegalMoves(pseudo);
  const Colour us = side;
  const bool check = InCheck();
  // Each of the eight directions yields at most one pinned piece.
  int pinned[8];
  const int pins = check ? 0 : PinnedPieces(*this, pinned);
  int legal = 0;
  for (int i = 0; i < count; ++i) {
    const Move m = pseudo[i];
    // Other moves cannot expose the king and are kept untried. A pinned piece may still move along
    // its line, so it is tried, not refused.
    bool risky = check || m.from == king[us] || m.kind == EnPassant;
    for (int p = 0; p < pins && !risky; ++p) risky = pinned[p] == m.from;
    if (!risky) {
      list[legal++] = m;
      continue;
    }
    Undo undo;
    Make(m, undo);
    // Make has passed the turn, so side is now the opponent, and king[us] is already the new
    // square if the king moved.
    if (!Attacked(king[us], side)) list[legal++] = m;
    Unmake(m, undo);
  }
  return legal;
}

bool Position::IsCheckmate() {
  Move list[MaxMoves];
  return InCheck() && LegalMoves(list) == 0;
}

bool Position::IsStalemate() {
  Move list[MaxMoves];
  return !InCheck() && LegalMoves(list) == 0;
}

std::uint64_t Perft(Position& pos, int depth) {
  Move list[MaxMoves];
  const int count = pos.LegalMoves(list);
  // At depth 1 the count of legal moves is the answer, so the last ply is not played out: the
  // start position gives 20 at depth 1 and 400 at depth 2. Depth 0 counts the position itself as
  // 1.
  if (depth <= 1) return depth == 1 ? count : 1;
  std::uint64_t nodes = 0;
  for (int i = 0; i < count; ++i) {
    Undo undo;
    pos.Make(list[i], undo);
    nodes += Perft(pos, depth - 1);
    pos.Unmake(list[i], undo);
  }
  return nodes;
}

}  // namespace Chess

/*
 * Checks that moves and positions survive the way from text to the chess types and back, and that
 * unsound text is refused. A FEN is turned into a Position, a move text is read against that
 * position into a Move, and the Move is written out again for comparison. The readers return false
 * and fill a reason when they refuse. One table drives a parameterized test over both move
 * notations; the other tests carry their own cases.
 */
#include <gtest/gtest.h>

#include "chess/chess.h"

namespace {

// EXPECT is used because a fatal assertion can only stand in a function returning void. After a
// bad FEN the test is marked failed but still runs on with the position.
Chess::Position At(const std::string& fen) {
  Chess::Position pos;
  std::string reason;
  EXPECT_TRUE(pos.SetFen(fen, reason)) << fen << ": " << reason;
  return pos;
}

// The san text must be in the exact form ToSan writes, because it serves both as input and as
// expected output.
struct SanCase {
  const char* what;
  const char* fen;
  const char* san;  // as ToSan writes it
  const char* coordinate;
};

// The origin is written only as far as needed. Knights on b1 and f3 both reach d2, so the file
// tells them apart; rooks on a1 and a5 share a file, so the rank does. The queen on h4 shares its
// rank with e4 and its file with h1, and all three reach e1, so it needs both. The knight on c3 is
// pinned to the king by the bishop on b4, so Ne2 needs no origin at all.
const SanCase SanCases[] = {
    {"pawn push", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e4", "e2e4"},
    {"knight", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Nf3", "g1f3"},
    {"by file", "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nbd2", "b1d2"},
    {"by rank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "R1a3", "a1a3"},
    {"by file and rank", "1k6/8/8/8/4Q2Q/8/8/K6Q w - - 0 1", "Qh4e1", "h4e1"},
    {"pinned rival", "4k3/8/8/8/1b6/2N5/8/4K1N1 w - - 0 1", "Ne2", "g1e2"},
    {"capture by file", "4k3/8/8/3p4/8/2N1N3/8/4K3 w - - 0 1", "Ncxd5", "c3d5"},
    {"pawn capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", "e4d5"},
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "exd6", "e5d6"},
    {"king-side castling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", "e1g1"},
    {"queen-side castling", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O-O", "e8c8"},
    {"promotion with check", "7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=Q+", "e7e8q"},
    {"underpromotion", "7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=N", "e7e8n"},
    {"promotion by capture", "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "exd8=R+", "e7d8r"},
    {"black promotion", "4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a1=Q+", "a2a1q"},
    {"mate", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "Qxf7#",
     "h5f7"},
    {"castling with check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", "O-O+", "e1g1"},
};

class San : public testing::TestWithParam<SanCase> {};

TEST_P(San, ReadsAndWritesTheSameMove) {
  Chess::Position pos = At(GetParam().fen);
  Chess::Move m;
  std::string reason;
  // Fatal, because the checks below use the move it fills in.
  ASSERT_TRUE(Chess::FromSan(pos, GetParam().san, m, reason)) << reason;
  EXPECT_EQ(Chess::ToCoordinate(m), GetParam().coordinate);
  EXPECT_EQ(Chess::ToSan(pos, m), GetParam().san);
  Chess::Move c;
  ASSERT_TRUE(Chess::FromCoordinate(pos, GetParam().coordinate, c, reason)) << reason;
  // Both notations must give an equal move, not just one that prints alike.
  EXPECT_EQ(c, m);
}

// These run as the suite Moves/San, apart from the plain San tests below, which have no fixture.
INSTANTIATE_TEST_SUITE_P(Moves, San, testing::ValuesIn(SanCases));

struct LooseSan {
  const char* fen;
  const char* text;
  const char* san;
};

// What authors write is read as long as it names exactly one move.
TEST(San, AcceptsLooseForms) {
  // In turn: zeros for castling, an origin that is not needed, a promotion without its equals sign
  // or check mark, a trailing comment mark, and a capture and mate left unmarked. ToSan still
  // gives the full form.
  const LooseSan cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0-0", "O-O-O"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Ng1f3", "Nf3"},
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8Q", "e8=Q+"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5!?", "exd5"},
      {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "Qf7", "Qxf7#"},
  };
  for (const auto& c : cases) {
    Chess::Position pos = At(c.fen);
    Chess::Move m;
    std::string reason;
    ASSERT_TRUE(Chess::FromSan(pos, c.text, m, reason)) << c.text << ": " << reason;
    EXPECT_EQ(Chess::ToSan(pos, m), c.san) << c.text;
  }
}

TEST(San, RefusesWhatNamesNoSingleLegalMove) {
  // In the first case en passant takes both pawns off the fifth rank and opens it between the rook
  // on h5 and the king on a5. In the first castling case the rook on g8 attacks g1, where the king
  // would land.
  const std::pair<const char*, const char*> cases[] = {
      {"8/8/8/KpP4r/8/8/8/4k3 w - b6 0 1", "cxb6"},  // en passant would uncover the king
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e2"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2"},  // two knights
      {"4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", "O-O"},   // through the rook's file
      {"4k3/8/8/8/8/8/8/r3K2R w K - 0 1", "O-O"},    // out of check
      {"7k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8"},      // promotion without its piece
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "Kd7x"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", ""},
  };
  for (const auto& [fen, text] : cases) {
    Chess::Position pos = At(fen);
    Chess::Move m;
    std::string reason;
    EXPECT_FALSE(Chess::FromSan(pos, text, m, reason)) << fen << " " << text;
    // A refusal has to say why, even for an empty text.
    EXPECT_FALSE(reason.empty());
  }
}

TEST(Coordinate, NeedsThePromotionPiece) {
  Chess::Position pos = At("7k/4P3/8/8/8/8/8/4K3 w - - 0 1");
  Chess::Move m;
  std::string reason;
  // The move is complete only with its piece, and no queen is assumed. In this notation the piece
  // is a small letter at the end.
  EXPECT_FALSE(Chess::FromCoordinate(pos, "e7e8", m, reason));
  EXPECT_TRUE(Chess::FromCoordinate(pos, "e7e8b", m, reason));
  EXPECT_EQ(m.promotion, Chess::Bishop);
}

TEST(Fen, WritesBackWhatItRead) {
  // The e3 of the first is kept though no black pawn stands beside e4 to capture there, and the
  // partial castling rights Kq come back as they were.
  for (const char* fen : {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
                          "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 12 40", "8/8/8/8/8/8/8/K6k b - - 0 99"})
    EXPECT_EQ(At(fen).Fen(), fen);
}

TEST(Fen, RefusesUnsoundPositions) {
  // Among these are a placement of seven ranks, a rank counting nine squares, a missing king, a
  // castling right without its rook, a pawn on the last rank, and a black king in check with White
  // to move.
  for (const char* fen :
       {"", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "8/8/8/8/8/8/8/K7 w - - 0 1",
        "4k3/8/8/8/8/8/8/4K3 x - - 0 1", "4k3/8/8/8/8/8/8/4K3 w K - 0 1",
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 w - e4 0 1",
        "4k3/4Q3/8/8/8/8/8/4K3 w - - 0 1", "4k3/8/8/8/8/8/8/4K3X w - - 0 1",
        "QQQQQQQQ/QQQQQQQQ/Q7/8/8/8/8/k6K w - - 0 1"}) {
    Chess::Position pos;
    std::string reason;
    // Only the refusal is checked, not its wording, as a position may break several rules: the
    // last has seventeen queens, and the one on a6 also attacks the king on a1.
    EXPECT_FALSE(pos.SetFen(fen, reason)) << fen;
  }
}

// The fields after the placement are read as a stream of words and counts would be: missing
// ones take their defaults, any blank separates, a count ends at its first non-digit, and once a
// count is missing or too large for an int, the fullmove number is missing too.
TEST(Fen, ReadsTheCountsAsTheyComeOrTheirDefaults) {
  // Bare kings are sound with no castling or en passant, so only the text after them decides the
  // outcome. Each rest brings its own leading blank.
  const std::string kings = "4k3/8/8/8/8/8/8/4K3";
  // With "5x 7" the first count ends at the x, the second finds no digit there and becomes 1, and
  // the 7 is never reached. 2147483647 is the largest 32-bit int; one more makes the first count 0
  // and the 5 after it is not read either.
  const struct {
    std::string rest;
    int halfmoves, fullmoves;
  } cases[] = {
      {" w", 0, 1},
      {" w - - 7", 7, 1},
      {" w - - 12 40", 12, 40},
      {"\tw\t-\r\n-\v3\f4\n", 3, 4},
      {"   w   -   -   +4   +9  ", 4, 9},
      {" w - - 5x 7", 5, 1},
      {" w - - 1.5", 1, 1},
      {" w - - 012 007", 12, 7},
      {" w - - -3 -2", 0, 1},
      {" w - - - 7", 0, 1},
      {" w - - x 7", 0, 1},
      {" w - - 2147483647 2147483647", 2147483647, 2147483647},
      {" w - - 2147483648 5", 0, 1},
      {" w - - 99999999999999999999 5", 0, 1},
      {" w - - 3 99999999999999999999", 3, 1},
  };
  for (const auto& c : cases) {
    Chess::Position pos;
    std::string reason;
    ASSERT_TRUE(pos.SetFen(kings + c.rest, reason)) << c.rest << ": " << reason;
    EXPECT_EQ(pos.halfmoves, c.halfmoves) << c.rest;
    EXPECT_EQ(pos.fullmoves, c.fullmoves) << c.rest;
  }
}

TEST(Position, TellsMateFromStalemate) {
  // Neither side to move has a legal move, so check alone decides. Here the queen on f7 attacks
  // the king and the bishop on c4 guards her; in the other position she covers g8, g7 and h7 but
  // not h8.
  Chess::Position mate = At("r1bqkb1r/pppp1Qpp/2n2n2/4p3/2B1P3/8/PPPP1PPP/RNB1K1NR b KQkq - 0 4");
  Chess::Position stalemate = At("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  EXPECT_TRUE(mate.IsCheckmate());
  EXPECT_FALSE(mate.IsStalemate());
  EXPECT_TRUE(stalemate.IsStalemate());
  EXPECT_FALSE(stalemate.IsCheckmate());
}

}  // namespace

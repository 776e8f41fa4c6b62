/*
 * Counts the leaves of the legal move tree from fixed positions and compares them with known
 * totals, so that a single missing or extra move in the generator shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include "chess/chess.h"

namespace {

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  // Sequences of exactly depth half-moves: from the start position 20 at depth 1 and 400 at depth
  // 2. Position4 and its mirror must agree, which catches rules that treat the colours
  // differently.
  std::uint64_t nodes;
};

// The usual test positions: each one exercises castling through attacked squares, en passant
// with discovered checks, promotions with capture, or pins.
const PerftCase PerftCases[] = {
    {"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4,
     4085603},
    {"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"Position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"Position4Mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4,
     422333},
    {"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"Position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4,
     3894594},
};

class Perft : public testing::TestWithParam<PerftCase> {};

TEST_P(Perft, CountsTheKnownNodes) {
  Chess::Position pos;
  std::string reason;
  ASSERT_TRUE(pos.SetFen(GetParam().fen, reason)) << reason;
  EXPECT_EQ(Chess::Perft(pos, GetParam().depth), GetParam().nodes);
  EXPECT_EQ(pos.Fen(), GetParam().fen) << "make and unmake must restore the position";
}

// Names the tests after their cases, so a name must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Positions, Perft, testing::ValuesIn(PerftCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

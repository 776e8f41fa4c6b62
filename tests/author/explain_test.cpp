// The explanations quiz writes from the engine's lines, on small positions whose lines are
// the engine's own (Stockfish 15.1).
#include "author/explain.h"

#include <algorithm>
#include <sstream>

#include "author/rules.h"
#include "tool.h"

namespace {

using Author::Analysis::Line;
using Author::Analysis::Score;

// The check is EXPECT_TRUE because a gtest ASSERT can't be used in a function that returns a
// value. A FEN that SetFen refuses is therefore recorded as a failure, with the FEN and the
// reason, and the test goes on with whatever position SetFen left.
Chess::Position At(const std::string& fen) {
  Chess::Position pos;
  std::string reason;
  EXPECT_TRUE(pos.SetFen(fen, reason)) << fen << ": " << reason;
  return pos;
}

// Splits the moves on whitespace and puts them in pv in order, as coordinates such as h5f7.
// Nothing here checks that a move is legal, so a mistyped one shows up only when the line is read
// against its position.
Line Moves(Score score, const std::string& moves) {
  Line line{score, {}};
  std::istringstream in(moves);
  for (std::string m; in >> m;) line.pv.push_back(m);
  return line;
}

// The flag in front tells a mate count from centipawns: Cp(-728) is {false, -728} and Mate(-2) is
// {true, -2}. In these tables the number is from the view of the side that plays the line's first
// move.
Score Cp(int cp) { return {false, cp}; }
Score Mate(int n) { return {true, n}; }

// White mates at once with Qxf7, the bishop on c4 guarding the queen there, while the pawn on e5
// can be taken too but is guarded by the knight on c6. That gives one position both a mate and a
// lost queen.
const char* const Scholar = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4";
// Nc7 checks the king on e8 and hits the rook on a8, while Nxa7 takes a pawn and leads to a lost
// knight. Several tables share this position, so a change to it changes what all of them expect.
const char* const Fork = "r3k2r/pp3ppp/2p5/1N6/8/8/PPP2PPP/4K2R w K - 0 1";
// The knight on d5 stands attacked by the pawn on c6, so a line that begins with Black's cxd5 is a
// real threat, and b6 is a square where the a-pawn takes the knight.
const char* const Hunted = "4k3/pp3ppp/2p5/3N4/8/8/PP3PPP/4K3 w - - 0 1";
// The king is shut in by its pawns on f2, g2 and h2, and the rook on d1 keeps the black rook from
// a1. Once the rook leaves the first rank, Ra1+ comes; a move of the h-pawn gives the king h2.
const char* const BackRank = "6k1/5pp1/7p/8/8/8/r4PPP/3R2K1 w - - 0 1";
// The bishop on b5 is attacked by the pawn on a6. It can retreat, trade itself on c6, or be lost
// when White plays something else such as d3.
const char* const Ruy = "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4";

// The rows fill these fields by position, so a new field belongs at the end with a default. One
// put in the middle would shift the values of the rows that go on past it.
struct Case {
  const char* what;
  const char* fen;
  // The threat line begins with the opponent's move, as if the side to move had passed: where
  // White is to move in Hunted it starts with c6d5, and its score is the opponent's. A row gives
  // {} for a line it does without.
  Line answer, wrong, threat;
  // Moves of the next question in SAN, which the text must not give away. In the Fork rows, Rh3
  // and Kxd7 among them cut off the tail \"Kd7 Nxc6 Kxc6\", while Kxc6 and Nxa8 leave room for
  // \"after Kd7\".
  std::vector<std::string> next;
  const char* expected;
  // With Chess::Knight here, dxc6 in the Ruy Lopez position is a recapture, so the text speaks of
  // the open d-file and not of a bishop won.
  int lost = 0;  // the piece the opponent has just taken
  // A square that must not be named either. With b6 here, \"Nb6 loses a knight to axb6\" becomes
  // \"the other knight move loses a knight\", since both Nb6 and axb6 would name it.
  const char* nextSquare = "";
  Line deepAnswer = {}, deepWrong = {};  // the same lines searched deeper
  // The default goes through Chess::ParseSquare like any other value, so \"-\" has to stay
  // something it can take and that stands for no square.
  const char* lostOn = "-";              // where the opponent has just taken
  // The two rows on Given differ in this flag alone. When it is set, the rook taken on f6 was part
  // of a trade, and h3 loses only the pawn on b2; when it is not, the same line loses \"a rook and
  // a pawn\".
  bool retook = false;                   // that capture took back a piece of the side's own
};

// Black's bishop has just taken on f6 the rook that White gave for a pawn there.
const char* const Given = "4r1k1/5p1p/5b2/8/8/5Q2/PP4PP/6K1 w - - 0 1";
// The bishop on d3 already looks at h7, so a queen that comes to h5 threatens Qxh7#, guarded by
// the bishop and with the black rook holding f8.
const char* const Battery = "5rk1/5ppp/8/8/8/3B4/5PPP/3Q2K1 w - - 0 1";
// From a1 the knight reaches only b3 and c2, which makes the gain in squares easy to count once it
// moves.
const char* const Corner = "4k3/pp6/8/8/8/8/PP6/N3K3 w - - 0 1";

// Many rows repeat a position and change one thing, so that the pair shows what that thing does to
// the text; keep the other fields equal when editing one of them. In the first row Qxe5 takes a
// pawn, Nxe5 takes the queen and exd5 takes a second pawn, hence \"the queen for two pawns\", and
// the moves shown stop at exd5, where the count has settled.
const Case Cases[] = {
    {"mate and a queen lost",
     Scholar,
     Moves(Mate(1), "h5f7"),
     Moves(Cp(-728), "h5e5 c6e5 d2d3 d7d5 e4d5 f8c5 g1f3 e5f3 g2f3 f6d5 e1g1 d8h4 c4d5"),
     {},
     {},
     "Qxf7 is mate; Qxe5 loses the queen for two pawns: Nxe5 d3 d5 exd5"},
    {"the exchange won, a piece lost for two pawns",
     Fork,
     Moves(Cp(-7), "b5c7 e8d7 c7a8 h8a8 h2h4 a8e8 e1d2 e8e5 h1h3 e5d5 d2c3 d5f5"),
     Moves(Cp(-526), "b5a7 e8d7 a7c6 d7c6 h2h4 h8e8 e1d2 a8d8 d2c1 c6c7 h4h5 c7b8"),
     {},
     {},
     "Nc7 wins the exchange; Nxa7 loses a knight for two pawns: Kd7 Nxc6 Kxc6"},
    {"the line names the next question's move",
     Fork,
     Moves(Cp(-7), "b5c7 e8d7 c7a8 h8a8 h2h4 a8e8 e1d2 e8e5 h1h3 e5d5 d2c3 d5f5"),
     Moves(Cp(-526), "b5a7 e8d7 a7c6 d7c6 h2h4 h8e8 e1d2 a8d8 d2c1 c6c7 h4h5 c7b8"),
     {},
     {"Rh3", "Kxd7", "h4", "Rd1"},
     "Nc7 wins the exchange; Nxa7 loses a knight for two pawns"},
    {"a loss told by the reply that starts it where its line names the next question's move",
     Fork,
     Moves(Cp(-7), "b5c7 e8d7 c7a8 h8a8 h2h4 a8e8 e1d2 e8e5 h1h3 e5d5 d2c3 d5f5"),
     Moves(Cp(-526), "b5a7 e8d7 a7c6 d7c6 h2h4 h8e8 e1d2 a8d8 d2c1 c6c7 h4h5 c7b8"),
     {},
     {"Kxc6", "Nxa8"},
     "Nc7 wins the exchange; Nxa7 loses a knight for two pawns after Kd7"},
    {"the answer is itself a move of the next question",
     Fork,
     Moves(Cp(-7), "b5c7 e8d7 c7a8 h8a8 h2h4 a8e8 e1d2 e8e5 h1h3 e5d5 d2c3 d5f5"),
     Moves(Cp(-526), "b5a7 e8d7 a7c6 d7c6 h2h4 h8e8 e1d2 a8d8 d2c1 c6c7 h4h5 c7b8"),
     {},
     {"Nc7", "Nxa7", "Kd2", "h4"},
     "The knight move wins the exchange; taking with the knight fails to Kd7"},
    {"a piece saved from a threat",
     Hunted,
     Moves(Cp(418), "d5e3 e8d7 e1d2 d7e6 d2d3 g7g6 d3d4 b7b6 f2f4 f7f6 b2b4 e6d7"),
     Moves(Cp(-257), "d5b6 a7b6 e1d2 e8e7 d2d3 e7d6 d3e4 b6b5 a2a3 d6c5 b2b3 c5d6"),
     Moves(Cp(251), "c6d5 e1e2 e8d7 e2d3 g7g5 d3d4 d7d6 b2b4 g5g4 a2a3 d6e6 a3a4"),
     {},
     "Ne3 saves the knight from cxd5; Nb6 loses a knight to axb6"},
    {"a piece not saved where the threat is carried out later all the same",
     Hunted,
     Moves(Cp(-40), "d5e3 e8d7 e1d2 d7d6 d2d3 d6e5 e3d5 g7g6 f2f3 c6d5"),
     Moves(Cp(-257), "d5b6 a7b6 e1d2 e8e7 d2d3 e7d6 d3e4 b6b5 a2a3 d6c5 b2b3 c5d6"),
     Moves(Cp(251), "c6d5 e1e2 e8d7 e2d3 g7g5 d3d4 d7d6 b2b4 g5g4 a2a3 d6e6 a3a4"),
     {},
     "Ne3 takes the knight to safety; Nb6 loses a knight to axb6"},
    {"the next answer's square is not named",
     Hunted,
     Moves(Cp(418), "d5e3 e8d7 e1d2 d7e6 d2d3 g7g6 d3d4 b7b6 f2f4 f7f6 b2b4 e6d7"),
     Moves(Cp(-257), "d5b6 a7b6 e1d2 e8e7 d2d3 e7d6 d3e4 b6b5 a2a3 d6c5 b2b3 c5d6"),
     Moves(Cp(251), "c6d5 e1e2 e8d7 e2d3 g7g5 d3d4 d7d6 b2b4 g5g4 a2a3 d6e6 a3a4"),
     {},
     "Ne3 saves the knight from cxd5; the other knight move loses a knight",
     0,
     "b6"},
    {"a wrong move that allows mate",
     BackRank,
     Moves(Cp(0), "h2h4 f7f6 g1h2 h6h5 d1d8 g8h7 h2g3 a2a7 d8e8 a7a1"),
     Moves(Mate(-2), "d1d7 a2a1 d7d1 a1d1"),
     {},
     {},
     "h4 gives the king air on h2; Rd7 allows mate: Ra1+ Rd1 Rxd1#"},
    {"a piece traded is not saved",
     Ruy,
     Moves(Cp(13), "b5c6 d7c6 e1g1 f7f6 d2d4 e5d4 f3d4 c6c5 d4f3 c8g4 b1c3 d8d1"),
     Moves(Cp(-501), "d2d3 a6b5 e1g1 b5b4 d3d4 d7d6 d4d5 c6b8 a2a3 b8d7 a3b4"),
     Moves(Cp(523), "a6b5 d2d4 d7d6 b1c3 g8f6 e1g1 f8e7 c3b5 c6d4 f3d4 e5d4"),
     {},
     "Bxc6 doubles Black's c-pawns; d3 loses a bishop to axb5"},
    {"the wrong move's text names the next question's move",
     Ruy,
     Moves(Cp(13), "b5c6 d7c6 e1g1 f7f6 d2d4 e5d4 f3d4 c6c5 d4f3 c8g4 b1c3 d8d1"),
     Moves(Cp(-501), "d2d3 a6b5 e1g1 b5b4 d3d4 d7d6 d4d5 c6b8 a2a3 b8d7 a3b4"),
     {},
     {"d3"},
     "Bxc6 doubles Black's c-pawns; the pawn move loses a bishop to axb5"},
    {"a recapture is not told as a win",
     "r1bqkbnr/1ppp1ppp/p1B5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 4",
     Moves(Cp(-20), "d7c6 e1g1 f7f6 d2d4 e5d4 f3d4 c6c5 d4f3"),
     Moves(Cp(-130), "d8e7 c6d7 c8d7 e1g1"),
     {},
     {},
     "dxc6 opens the d-file for the queen; Qe7 loses a pawn: Bxd7+ Bxd7",
     Chess::Knight},
    {"a trade done is no piece lost",
     "r1bqkbnr/1pp2ppp/p1p5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 5",
     Moves(Cp(0), "e1g1 f7f6 d2d4"),
     Moves(Cp(-60), "d2d3 c8g4 h2h3 g4h5"),
     {},
     {},
     "0-0 takes the king out of the centre; d3 fails to the pin Bg4",
     Chess::Bishop,
     "",
     {},
     {},
     "c6"},
    {"a wrong move that walks into a fork",
     "r3k2r/pp3ppp/8/1N6/8/8/PPP2PPP/4K2R b K - 0 1",
     Moves(Cp(-50), "e8d7 e1g1 a7a6 b5c3"),
     Moves(Cp(-300), "h7h6 b5c7 e8d7 c7a8 h8a8 e1g1"),
     Moves(Cp(300), "b5c7 e8d7 c7a8 h8a8"),
     {},
     "Kd7 meets the threat of Nc7+; h6 loses the exchange to the fork Nc7+"},
    {"a refutation told by what it does",
     "rn2k3/8/8/8/8/8/8/3QK3 w - - 0 1",
     Moves(Cp(900), "d1d3 e8f7 e1f2"),
     Moves(Cp(600), "d1d4 b8c6 d4e4 e8f7"),
     {},
     {},
     "Qd3 stays winning; Qd4 fails to Nc6, which attacks the queen"},
    {"a quiet refutation named by what it does",
     BackRank,
     Moves(Cp(0), "h2h4 f7f6 g1h2 h6h5 d1d8 g8h7 h2g3 a2a7 d8e8 a7a1"),
     Moves(Cp(-150), "g1f1 a2c2 g2g3 g8h7"),
     {},
     {},
     "h4 gives the king air on h2; Kf1 fails to Rc2, which takes the open c-file"},
    {"a refutation that is a trade, taken back at once, is not told as taking a piece",
     "4k3/8/8/8/6b1/5N2/6P1/4K3 w - - 0 1",
     Moves(Cp(0), "f3e5 g4e6 e1d2 e8e7"),
     Moves(Cp(-20), "e1d2 g4f3 g2f3 e8e7"),
     {},
     {},
     "Ne5 attacks the loose bishop; Kd2 fails to Bxf3"},
    {"a refutation that takes, the line taking back later",
     "4k3/8/8/3p4/2P1P3/8/5P2/4K3 w - - 0 1",
     Moves(Cp(300), "c4d5 e8d7 e1d2"),
     Moves(Cp(0), "e1e2 d5e4 e2e3 e8e7 e3e4"),
     {},
     {},
     "cxd5 wins a pawn; Ke2 fails to dxe4, which takes a pawn"},
    {"a check told with what it forces",
     BackRank,
     Moves(Cp(0), "d1d8 g8h7 h2h3 h7g6 d8d3 a2a1 g1h2 h6h5 d3d4 a1a3 f2f3 h5h4"),
     {},
     {},
     {},
     "Rd8 gives check: Kh7 h3 Kg6"},
    {"where the piece goes next",
     "4k3/8/8/8/8/8/8/1N2K3 w - - 0 1",
     Moves(Cp(0), "b1c3 e8d7 c3e4"),
     {},
     {},
     {},
     "Nc3 heads for e4"},
    {"a piece of the side's own trade left untaken is not lost again",
     Given,
     Moves(Cp(615), "f3f6 e8e1 g1f2 e1e4 f6d8 g8g7 d8c7 e4b4 c7g3 g7f8 b2b3 b4f4"),
     Moves(Cp(276), "h2h3 f6b2 f3g4 b2g7 a2a4 e8e1 g1h2 e1e5 g4c8 g7f8 c8d8 h7h6"),
     {},
     {},
     "Qxf6 takes back a bishop; h3 loses a pawn to Bxb2",
     Chess::Rook,
     "",
     {},
     {},
     "f6",
     true},
    {"a piece just taken and left untaken is lost",
     Given,
     Moves(Cp(615), "f3f6 e8e1 g1f2 e1e4 f6d8 g8g7 d8c7 e4b4 c7g3 g7f8 b2b3 b4f4"),
     Moves(Cp(276), "h2h3 f6b2 f3g4 b2g7 a2a4 e8e1 g1h2 e1e5 g4c8 g7f8 c8d8 h7h6"),
     {},
     {},
     "Qxf6 takes back a bishop; h3 loses a rook and a pawn to Bxb2",
     Chess::Rook,
     "",
     {},
     {},
     "f6"},
    {"a quiet move that threatens mate",
     Battery,
     Moves(Cp(485), "d1h5 g7g6 d3g6 h7g6 h5d5 f8e8 h2h3 e8e1 g1h2 e1h1 h2g3 h1c1"),
     Moves(Cp(465), "d1e2 h7h6 e2e4 f8d8 e4h7 g8f8 h7h8 f8e7 h8g7 d8d5 g7g4 e7f8"),
     {},
     {},
     "Qh5 threatens Qxh7#; Qe2 fails to h6"},
    // The lines below are made up to show one thing each. A threat the answer keeps from being
    // played: the knight's way to c4, which the pawn now guards.
    {"a threat prevented",
     "4k3/1p1p4/8/8/8/N7/2P5/6K1 b - - 0 1",
     Moves(Cp(0), "b7b5 a3c2 d7d5"),
     {},
     Moves(Cp(200), "a3c4 e8e7 c4e5 e7e6"),
     {},
     "b5 prevents Nc4"},
    {"pawns doubled only where no piece can take back instead",
     "rnbqkb1r/pppp1ppp/5n2/4p1B1/4P3/8/PPPP1PPP/RN1QKBNR w KQkq - 0 3",
     Moves(Cp(0), "g5f6 g7f6 b1c3"),
     {},
     {},
     {},
     "Bxf6 attacks the queen"},
    {"a trade",
     "4k3/8/2p5/3n4/8/4N3/8/4K3 w - - 0 1",
     Moves(Cp(0), "e3d5 c6d5 e1d2"),
     {},
     {},
     {},
     "Nxd5 trades knights"},
    {"a square taken from a piece",
     "4k3/1p6/2n5/8/8/8/P7/4K3 w - - 0 1",
     Moves(Cp(0), "a2a3 e8d7 e1d2"),
     {},
     {},
     {},
     "a3 keeps the knight off b4"},
    {"rooks connected",
     "8/8/1k6/8/8/8/8/R2Q1RK1 w - - 0 1",
     Moves(Cp(900), "d1e2 b6c5 a1c1"),
     {},
     {},
     {},
     "Qe2 connects the rooks"},
    {"a move the answer makes possible",
     "r1bqkb1r/pppp1ppp/2n2n2/4p3/4P3/2N2N2/PPPP1PPP/R1BQKB1R w KQkq - 4 4",
     Moves(Cp(10), "f1e2 d7d6 e1g1 f8e7"),
     {},
     {},
     {},
     "Be2 prepares 0-0"},
    {"a refutation that threatens mate",
     "6k1/1b2qppp/8/8/8/8/3Q2PP/5R1K w - - 0 1",
     Moves(Cp(432), "f1e1 e7f8 d2d7 b7c8"),
     Moves(Cp(0), "d2a5 e7e4 f1f2 h7h6"),
     {},
     {},
     "Re1 attacks the queen; Qa5 fails to Qe4, which threatens Qxg2#"},
    {"a wrong move that misses the mate",
     Scholar,
     Moves(Mate(1), "h5f7"),
     Moves(Cp(0), "c4b3 h7h6 d2d3"),
     {},
     {},
     "Qxf7 is mate; Bb3 misses the mate after h6"},
    {"a wrong move that misses the material",
     Fork,
     Moves(Cp(-7), "b5c7 e8d7 c7a8 h8a8 h2h4 a8e8 e1d2 e8e5 h1h3 e5d5 d2c3 d5f5"),
     Moves(Cp(-300), "h2h4 h7h6 b5c3 e8g8"),
     {},
     {},
     "Nc7 wins the exchange: Kd7 Nxa8 Rxa8; h4 wins nothing after h6"},
    // What the deeper search finds holds over the first line: the lines below are made up to
    // disagree, as a search four half-moves deeper may.
    {"material won where the depths part mid-exchange is not told",
     Fork,
     Moves(Cp(500), "b5c7 e8d7 c7a8 h7h6 h2h4"),
     {},
     {},
     {},
     "Nc7 forks the king and the rook",
     0,
     "",
     Moves(Cp(200), "b5c7 e8d7 c7a8 h8a8 h2h4")},
    {"material won where the depths part once it has settled",
     Fork,
     Moves(Cp(300), "b5c7 e8d7 c7a8 h8a8 h2h4 a8e8"),
     {},
     {},
     {},
     "Nc7 wins the exchange: Kd7 Nxa8 Rxa8",
     0,
     "",
     Moves(Cp(200), "b5c7 e8d7 c7a8 h8a8 e1d2 d7e6")},
    {"a capture the reply makes possible is not prepared by the answer",
     "4k3/8/8/1pp5/8/P7/8/4K3 w - - 0 1",
     Moves(Cp(30), "e1d2 b5b4 a3b4 c5b4 d2c2"),
     {},
     {},
     {},
     "Kd2 keeps the balance"},
    {"a quiet move told by the piece it newly hits",
     BackRank,
     Moves(Cp(0), "d1d6 g8h7 h2h3 a2a1 g1h2 a1a2"),
     {},
     {},
     {},
     "Rd6 hits h6"},
    {"a quiet move told by the piece it newly guards",
     "6k1/5pp1/7p/8/8/8/r4PPP/3R2K1 w - - 0 1",
     Moves(Cp(0), "d1f1 g8h7 h2h3 a2c2 f1e1 c2a2"),
     {},
     {},
     {},
     "Rf1 guards the pawn on f2"},
    {"a wrong move that gives a piece for a perpetual loses nothing",
     Hunted,
     Moves(Cp(418), "d5e3 e8d7 e1d2 d7e6 d2d3 g7g6 d3d4 b7b6 f2f4 f7f6 b2b4 e6d7"),
     Moves(Cp(0), "d5b6 a7b6 e1d2 e8e7 d2d3 e7d6 d3e4 b6b5 a2a3 d6c5 b2b3 c5d6"),
     {},
     {},
     "Ne3 takes the knight to safety; Nb6 fails to axb6, which takes a knight"},
    {"material the deeper line does not win is not told",
     Fork,
     Moves(Cp(200), "b5c7 e8d7 c7a8 h8a8 h2h4"),
     {},
     {},
     {},
     "Nc7 forks the king and the rook",
     0,
     "",
     Moves(Cp(100), "b5c7 e8d7 c7b5 a8e8 h2h4")},
    {"a pawn the deeper line gives back is not told as won",
     Fork,
     Moves(Cp(100), "b5a7 e8d7 h2h4 h8e8"),
     {},
     {},
     {},
     "Nxa7 keeps the balance",
     0,
     "",
     Moves(Cp(50), "b5a7 e8d7 a7c6 b7c6 h2h4")},
    {"a refutation the two depths do not agree on is not named",
     "rn2k3/8/8/8/8/8/8/3QK3 w - - 0 1",
     Moves(Cp(900), "d1d3 e8f7 e1f2"),
     Moves(Cp(600), "d1d4 b8c6 d4e4 e8f7"),
     {},
     {},
     "Qd3 stays winning",
     0,
     "",
     {},
     Moves(Cp(500), "d1d4 a8a1 e1e2 b8c6")},
};

// The parameterised tests of this fixture run under the name Phrasings/Explanations, apart from
// the plain TEST(Explanations, ...) tests further down. A gtest filter of Explanations.* picks up
// only the plain ones.
class Explanations : public testing::TestWithParam<Case> {};

// The text is compared whole, so a change of wording or of preference between two phrasings fails
// here even where both are true of the position. The length and the forbidden moves are checked on
// top, which guards a row whose expected text was itself edited carelessly.
TEST_P(Explanations, SayWhatTheLinesShowAndFitTheRow) {
  const Case& c = GetParam();
  Author::Explain::Question q;
  q.before = At(c.fen), q.answer = c.answer, q.wrong = c.wrong, q.threat = c.threat;
  q.next = c.next, q.lost = c.lost, q.lostOn = Chess::ParseSquare(c.lostOn);
  // Slot 0 of deeper holds the answer's line and slot 1 the wrong move's. Where the first line
  // wins the exchange by Nxa8 Rxa8 but the deeper one retreats with c7b5, the text falls back on
  // \"forks the king and the rook\", which needs only the board.
  q.nextSquare = c.nextSquare, q.deeper[0] = c.deepAnswer, q.deeper[1] = c.deepWrong;
  q.retook = c.retook;
  const std::string text = Author::Explain::Explanation(q);
  EXPECT_EQ(text, c.expected);
  EXPECT_LE(text.size(), std::size_t(Author::MaxExplanation));
  // Where a row lists no next moves this loop checks nothing. NamesMove is asked about the
  // finished text, so a move that slips in through either half, the answer's or the wrong move's,
  // is caught.
  for (const auto& move : c.next) EXPECT_FALSE(Author::NamesMove(text, move)) << move;
}

// Gtest takes only letters, digits and underscores in these names and wants them unique within the
// suite. Two descriptions that differ only in punctuation would come out the same and clash.
INSTANTIATE_TEST_SUITE_P(Phrasings, Explanations, testing::ValuesIn(Cases), [](const auto& info) {
  std::string name = info.param.what;
  // The name is a copy, so the table keeps its text. \"the exchange won, a piece lost\" becomes
  // the_exchange_won__a_piece_lost, the comma and the space each giving an underscore. The cast
  // matters because isalnum is undefined for a negative char.
  for (auto& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// What a move does on the board, one position for each motif.
struct Motif {
  const char* what;
  const char* fen;
  // In coordinates, such as b5c7, and read against the position above, so it has to be a move of
  // the side to move there.
  const char* move;
  const char* first;  // the first motif told
};

// These are told from the position and the move alone, with no line to help. Bxc6 in Ruy shows the
// difference: here it \"removes the guard of the pawn on e5\", while in the table above the line's
// dxc6 lets the text say that it doubles the c-pawns. Several moves show more than one motif, so a
// row also fixes which one comes first.
const Motif Motifs[] = {
    {"a knight fork", Fork, "b5c7", "forks the king and the rook"},
    {"a fork of two pieces alike", "r3r1k1/8/8/1N6/8/8/8/6K1 w - - 0 1", "b5c7",
     "forks both rooks"},
    {"a pin to the king", "4k3/8/2n5/8/8/8/8/4KB2 w - - 0 1", "f1b5",
     "pins the knight to the king"},
    {"a skewer through the king", "8/8/8/4k2q/8/8/8/R3K3 w - - 0 1", "a1a5",
     "skewers the king and the queen"},
    {"a discovered check", "4k3/8/8/8/4N3/8/8/4R1K1 w - - 0 1", "e4c5",
     "gives a discovered check with the rook"},
    {"a passed pawn that runs", "4k3/8/8/3P4/8/8/8/4K3 w - - 0 1", "d5d6",
     "pushes the passed pawn"},
    {"a guard taken away", Ruy, "b5c6", "removes the guard of the pawn on e5"},
    {"a pawn opening a bishop's diagonal",
     "rn1qkbnr/ppp1pppp/8/3p4/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e3",
     "opens the diagonal of the bishop on f1"},
    {"a rook to the open file", "4k3/pp4pp/8/8/8/8/PP4PP/R3K3 w - - 0 1", "a1d1",
     "takes the open d-file"},
    {"a pawn move that frees a square for the king", BackRank, "h2h4", "gives the king air on h2"},
    {"a piece under attack guarded", "4r1k1/8/8/8/4N3/8/8/K6R w - - 0 1", "h1h4",
     "guards the knight on e4"},
    {"a passed pawn stopped", "4k3/8/8/8/3p4/8/8/2N1K3 w - - 0 1", "c1d3",
     "blockades the passed pawn on d4"},
    {"a piece saved from an attack", "4k3/8/8/8/8/2n5/8/3R3K w - - 0 1", "d1d4",
     "takes the rook to safety"},
    {"a piece left without a square", "N1k5/8/8/8/8/8/8/4K3 b - - 0 1", "c8b7",
     "traps the knight on a8"},
    {"a piece robbed of its squares", "n3k3/8/8/8/8/8/8/K3B3 w - - 0 1", "e1a5",
     "hems in the knight on a8"},
    {"a passed pawn taken", "4k3/8/8/8/3p4/8/8/3RK3 w - - 0 1", "d1d4",
     "removes the passed pawn on d4"},
    {"a king stepping out of a pin", "k3r3/8/8/8/8/8/4N3/4K3 w - - 0 1", "e1f2",
     "unpins the knight on e2"},
};

class MotifsOnTheBoard : public testing::TestWithParam<Motif> {};

// Only the head of the list is compared. A new motif may be added behind it freely, but one that
// ranks before the expected one fails the row.
TEST_P(MotifsOnTheBoard, NameWhatTheMoveDoes) {
  const Motif& c = GetParam();
  Chess::Position pos = At(c.fen);
  Chess::Move m;
  std::string reason;
  // An ASSERT, since without a move read into m there is nothing sensible to ask the motifs of.
  ASSERT_TRUE(Chess::FromCoordinate(pos, c.move, m, reason)) << reason;
  // The position is the one before the move, which is passed beside it and not played first. The
  // full name is needed because plain Motifs is the table above.
  const auto motifs = Author::Explain::Motifs(pos, m);
  // This must stop the test: motifs[0] on an empty vector is undefined.
  ASSERT_FALSE(motifs.empty());
  EXPECT_EQ(motifs[0], c.first);
}

INSTANTIATE_TEST_SUITE_P(Phrasings, MotifsOnTheBoard, testing::ValuesIn(Motifs),
                         AuthorTest::NameOfCase{});

// Looks in the full list of phrasings and not at the single text Explanation returns, because the
// shorter wording is there for rows where the longer one doesn't fit.
TEST(Explanations, OfferAGuardedPieceByItsSquareToo) {
  // ...Kf7 allows Rh4, guarding the knight the rook attacks: told in full, and by its square
  // for where the row is short.
  Author::Explain::Question q;
  q.before = At("4r1k1/8/8/8/4N3/8/8/K6R b - - 0 1");
  // The rook on e8 takes the knight on e4 along the open file, and a1b2 takes nothing back, so the
  // line counts as a knight won. In the wrong line h1h4 guards e4 along the fourth rank before
  // Black has taken.
  q.answer = Moves(Cp(300), "e8e4 a1b2");
  q.wrong = Moves(Cp(0), "g8f7 h1h4 f7e6");
  const auto all = Author::Explain::Phrasings(q);
  // Both texts need only be somewhere in the list; their order is left open.
  for (const char* text : {"Rxe4 wins a knight; Kf7 fails to Rh4, which guards the knight on e4",
                           "Rxe4 wins a knight; Kf7 fails to Rh4, which guards e4"})
    EXPECT_NE(std::find(all.begin(), all.end(), text), all.end()) << text;
}

TEST(Explanations, OfferWhatAReplyTakesBack) {
  // ...dxc6 opens the d-file, and takes back the bishop: said where the row is short.
  Author::Explain::Question q;
  // The field lost stays unset, because the knight and the bishop are traded inside the wrong
  // move's line, after this position, and not before it.
  q.before = At(Ruy);
  q.answer = Moves(Cp(47), "b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8 h2h3 c6a5");
  q.wrong = Moves(Cp(12), "b5c6 d7c6 e1g1 d8d6 c2c3 c8g4 d2d4 e8c8 b1d2 e5d4 c3d4 f7f5");
  const auto all = Author::Explain::Phrasings(q);
  // The first phrasing is the preferred one, so the order counts here: what dxc6 does for the
  // queen on d8 comes before the plainer fact that it takes back a bishop.
  EXPECT_EQ(all.front(),
            "Ba4 takes the bishop to safety; Bxc6 fails to dxc6, which opens the d-file for the "
            "queen");
  // The shorter wording is checked for presence alone, so it may stand anywhere behind the first.
  const char* back =
      "Ba4 takes the bishop to safety; Bxc6 fails to dxc6, which takes back a bishop";
  EXPECT_NE(std::find(all.begin(), all.end(), back), all.end());
}

TEST(Explanations, OfferAPieceActivatedByItsSquares) {
  // Na1-c2 takes the knight from two squares to five; the line then takes it on to b4.
  Author::Explain::Question q;
  // The wrong move's line is left empty, so the phrasings have only the answer's half and no
  // semicolon.
  q.before = At(Corner);
  q.answer = Moves(Cp(511), "a1c2 e8d7 c2b4 d7e6 e1d2 e6d6 d2c3 d6c5 b4c2 c5d5 c3b4 d5e4");
  const auto all = Author::Explain::Phrasings(q);
  // Read from the line's third half-move, c2b4, which is the same knight's next step.
  EXPECT_EQ(all.front(), "Nc2 heads for b4");
  // From a1 the knight has b3 and c2. From c2 it has a1, a3, b4, d4 and e3; the sixth square, e1,
  // is held by its own king and isn't counted.
  EXPECT_NE(std::find(all.begin(), all.end(), "Nc2 activates the knight (5 squares, from 2)"),
            all.end());
}

// A question whose explanation rests on some of its lines: those are searched deeper.
struct Confirming {
  const char* what;
  const char* fen;
  Line answer, wrong, threat;
  // Compared as a whole vector, so the order matters as well as the members: the answer, then the
  // wrong move, then the threat.
  std::vector<Author::Explain::Of> expected;
  int lost = 0;
  Line deepAnswer = {};  // the answer's line searched deeper already
};

using Author::Explain::Of;
// A line is wanted when some claim in the text would fall with it. A fact of the board needs none,
// but a piece lost, a mate or a verdict such as \"stays winning\" does. The two rows on Hunted
// show it for the threat: at 251 centipawns, taking the knight, all three lines are needed; with a
// g7g6 worth 20, only the wrong move's.
const Confirming Confirmings[] = {
    {"a piece saved from a threat: the threat, the answer that meets it, the piece lost",
     Hunted,
     Moves(Cp(418), "d5e3 e8d7"),
     Moves(Cp(-257), "d5b6 a7b6"),
     Moves(Cp(251), "c6d5 e1e2"),
     {Of::OfAnswer, Of::OfWrong, Of::OfThreat}},
    {"a threat that wins nothing is told of nowhere, and a piece taken to safety rests on no line",
     Hunted,
     Moves(Cp(418), "d5e3 e8d7"),
     Moves(Cp(-257), "d5b6 a7b6"),
     Moves(Cp(20), "g7g6 e1e2"),
     {Of::OfWrong}},
    {"an answer told by what it does on the board rests on no line",
     "r1bqkbnr/1ppp1ppp/p1B5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 4",
     Moves(Cp(-20), "d7c6 e1g1 f7f6 d2d4 e5d4 f3d4 c6c5 d4f3"),
     Moves(Cp(-130), "d8e7 c6d7 c8d7 e1g1"),
     {},
     {Of::OfWrong},
     Chess::Knight},
    {"a refutation named by the pin it makes",
     "r1bqkbnr/1pp2ppp/p1p5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 5",
     Moves(Cp(0), "e1g1 f7f6 d2d4"),
     Moves(Cp(-60), "d2d3 c8g4 h2h3 g4h5"),
     {},
     {Of::OfWrong}},
    {"where the piece heads next is read from its line",
     "4k3/8/8/8/8/8/8/1N2K3 w - - 0 1",
     Moves(Cp(0), "b1c3 e8d7 c3e4"),
     {},
     {},
     {Of::OfAnswer}},
    {"a mate told from the line",
     BackRank,
     Moves(Cp(0), "h2h4 f7f6 g1h2"),
     Moves(Mate(-2), "d1d7 a2a1 d7d1 a1d1"),
     {},
     {Of::OfWrong}},
    {"the engine's verdict rests on the score",
     "rn2k3/8/8/8/8/8/8/3QK3 w - - 0 1",
     Moves(Cp(900), "d1d3 e8f7 e1f2"),
     Moves(Cp(600), "d1d4 b8c6 d4e4 e8f7"),
     {},
     {Of::OfAnswer, Of::OfWrong}},
    {"a threat that would be worth preventing, scored deeper",
     "4k3/1p1p4/8/8/8/N7/2P5/6K1 b - - 0 1",
     Moves(Cp(0), "b7b5 a3c2 d7d5"),
     {},
     Moves(Cp(20), "a3c4 e8e7 c4e5 e7e6"),
     {Of::OfAnswer, Of::OfThreat}},
    {"a line searched deeper already is not asked for again",
     "rn2k3/8/8/8/8/8/8/3QK3 w - - 0 1",
     Moves(Cp(900), "d1d3 e8f7 e1f2"),
     Moves(Cp(600), "d1d4 b8c6 d4e4 e8f7"),
     {},
     {Of::OfWrong},
     0,
     Moves(Cp(880), "d1d3 e8f7 e1f2")},
};

class LinesConfirmed : public testing::TestWithParam<Confirming> {};

TEST_P(LinesConfirmed, AreTheOnesTheExplanationRestsOn) {
  const Confirming& c = GetParam();
  Author::Explain::Question q;
  q.before = At(c.fen);
  q.answer = c.answer, q.wrong = c.wrong, q.threat = c.threat, q.lost = c.lost;
  // Only the answer's deeper line can be set from the table. The wrong move's slot stays empty, so
  // that line is still asked for whenever the text rests on it.
  q.deeper[Of::OfAnswer] = c.deepAnswer;
  // The explanation is printed on failure because the list makes sense only beside the text it has
  // to bear out.
  EXPECT_EQ(Author::Explain::ToConfirm(q), c.expected) << Author::Explain::Explanation(q);
}

INSTANTIATE_TEST_SUITE_P(Explanations, LinesConfirmed, testing::ValuesIn(Confirmings),
                         AuthorTest::NameOfCase{});

struct Material {
  // Indexed by piece type in the order of the heading over the table below, with slot 0 unused and
  // the kings at zero. Both are counted from one side: won is what it took, given is what it lost.
  int won[7], given[7];
  const char* words;
};

// The words come from what is left after like is set against like. A rook won for a knight is
// \"the exchange\". Two pawns and a knight won for a pawn and a bishop leave \"a pawn\", since the
// minor pieces cancel and one pawn is over.
TEST(Explanations, TellMaterialInWords) {
  //                   -  P  N  B  R  Q  K
  const Material table[] = {
      {{0, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "a pawn"},
      {{0, 2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "two pawns"},
      {{0, 0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, "the exchange"},
      {{0, 1, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0, 0}, "the exchange and a pawn"},
      {{0, 0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, "a knight for a pawn"},
      {{0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0, 0}, "the queen for a rook"},
      {{0, 0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0}, "a knight and a bishop for a rook"},
      {{0, 2, 1, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 0, 0}, "a pawn"},  // like for like cancels
      {{0, 0, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "both bishops"},
      {{0, 0, 2, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "three pieces"},
      {{0, 0, 0, 0, 0, 1, 0}, {0, -1, 0, 0, 0, 0, 0}, ""},  // a promotion has no plain words
  };
  for (const auto& m : table)
    EXPECT_EQ(Author::Explain::MaterialWords(m.won, m.given), m.words) << m.words;
}

// Covers the reading of a line into gain, words, SAN and length, on which the material phrases
// rest. The gain is in pawns for the side that moves first, with a minor piece as 3, a rook as 5
// and the queen as 9.
TEST(Explanations, ReadTheMaterialWhereTheLineSettles) {
  // Qxe5+ Nxe5 leaves White the queen for two pawns down, and a later trade does not change
  // it; a line that stops mid-exchange (...Nxd5, and Bxd5 can take back) is read where it last
  // settled, not as a third pawn lost.
  for (const char* pv : {"h5e5 c6e5 d2d3 d7d5 e4d5 f8c5 g1f3 e5f3 g2f3",
                         "h5e5 c6e5 d2d3 d7d5 e4d5 f8c5 g1f3 e5f3 g2f3 f6d5"}) {
    const auto read = Author::Explain::Read(At(Scholar), Moves(Cp(-728), pv));
    // Qxe5 gives +1, Nxe5 -9 and exd5 +1, which makes -7. The knights traded on f3 cancel, and the
    // longer line's last capture on d5 would make -8 if it were counted.
    EXPECT_EQ(read.gain, -7) << pv;
    // The words don't say who lost what; the sign of the gain does.
    EXPECT_EQ(read.change, "the queen for two pawns") << pv;
    // The SAN keeps its check sign here, while the explanations name the same move as plain Qxe5.
    EXPECT_EQ(read.san[0], "Qxe5+");
  }
  // Taking back a knight just taken wins nothing: 4...dxc6 after 4.Bxc6.
  const char* const exchange = "r1bqkbnr/1ppp1ppp/p1B5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 4";
  // The third argument is the piece the opponent took just before this position. It starts the
  // count at -3 for the knight, and the bishop taken on c6 brings it back to 0.
  auto o =
      Author::Explain::Read(At(exchange), Moves(Cp(-20), "d7c6 e1g1 f7f6 d2d4"), Chess::Knight);
  EXPECT_EQ(o.gain, 0);
  o = Author::Explain::Read(At(exchange), Moves(Cp(-20), "d7c6 e1g1 f7f6 d2d4"));
  EXPECT_EQ(o.gain, 3);  // counted from the board alone it would be a bishop won
  // A pawn won and then a piece given back: the line ends a pawn down.
  o = Author::Explain::Read(At(Fork), Moves(Cp(-526), "b5a7 e8d7 a7c6 d7c6 h2h4 h8e8"));
  // Nxa7 and Nxc6 win a pawn each and Kxc6 takes the knight: 1 + 1 - 3 = -1.
  EXPECT_EQ(o.gain, -1);
  // Counted up to Kxc6, the last capture. The quiet h4 and Rhe8 that follow are not part of it,
  // which is how the text knows where to stop showing moves.
  EXPECT_EQ(o.plies, 4);
  // The knight walks into a trap: Nc7+ Kd7 Na6 bxa6.
  o = Author::Explain::Read(At(Hunted), Moves(Cp(0), "d5c7 e8d7 c7a6 b7a6"));
  // Nothing is taken until the fourth half-move, so a loss has to be found even when the moves
  // before it are quiet.
  EXPECT_EQ(o.gain, -3);
  EXPECT_EQ(o.change, "a knight");
  // A pawn won and given back before the line ends: no gain.
  o = Author::Explain::Read(At(Fork), Moves(Cp(0), "b5a7 e8d7 a7b5 a8a2"));
  // Nxa7 wins a pawn and Rxa2 takes one, so the sum is 0 although White was ahead for a while.
  EXPECT_EQ(o.gain, 0);
  o = Author::Explain::Read(At(Hunted), Moves(Cp(0), "d5b6 a7b6"));
  EXPECT_EQ(o.plies, 2);
  // Only the half-moves another search plays as well are read: where the two part after
  // Nxe5, the bishop taken later is not counted.
  o = Author::Explain::Read(At(Scholar), Moves(Cp(-728), "h5e5 c6e5 b1c3 e5c4"), 0, 2);
  EXPECT_EQ(o.change, "the queen for a pawn");
  // The same line without the limit goes on to Nxc4, which adds the bishop.
  o = Author::Explain::Read(At(Scholar), Moves(Cp(-728), "h5e5 c6e5 b1c3 e5c4"));
  EXPECT_EQ(o.change, "the queen and a bishop for a pawn");
  // What the line later wins back counts: a rook and a bishop given, and the knight won back
  // after the check (...Qxf4+) make a rook for two pawns.
  o = Author::Explain::Read(At("r5k1/ppp2r1p/2np3b/3Pn3/4PPp1/1P2K1P1/PBB1N2q/R2Q1R2 b - - 0 23"),
                            Moves(Cp(-150), "c6e7 f1h1 f7f4 g3f4 h6f4 e2f4 h2g3 e3d2 g3f4 d2c3"));
  // Black takes a pawn with the rook, loses it to gxf4, takes a second pawn with the bishop, loses
  // that to Nxf4 and wins the knight with Qxf4+: 1 - 5 + 1 - 3 + 3 = -3. Bishop and knight cancel
  // in the words, which leaves the rook against two pawns.
  EXPECT_EQ(o.change, "a rook for two pawns");
  // A pawn won on the seventh half-move lies beyond what the line is read for.
  o = Author::Explain::Read(At(Hunted),
                            Moves(Cp(100), "h2h3 h7h6 g2g3 g7g6 f2f3 f7f6 d5f6 e8f7 e1e2"));
  EXPECT_EQ(o.gain, 0);
  // The pieces as they stand where the line shown stops: Bd5 exd5 exd5 loses a bishop for a
  // pawn, though the knight given for the bishop later leaves the same count.
  const char* const bishop = "4k3/8/p3p3/1b6/4P3/1BN5/8/4K3 w - - 0 1";
  o = Author::Explain::Read(At(bishop), Moves(Cp(-200), "b3d5 e6d5 e4d5 e8d7 c3b5 a6b5 e1d2"));
  // Exd5 takes the bishop and the pawn takes back: -3 + 1 = -2. Nxb5 and axb5 later add 3 and take
  // 3 away, so the sum alone can't tell the two stopping points apart; the words and the length
  // below do.
  EXPECT_EQ(o.gain, -2);
  EXPECT_EQ(o.change, "a bishop for a pawn");
  EXPECT_EQ(o.plies, 3);
  // A mate read as moves to mate, and whether the line ends in it.
  o = Author::Explain::Read(At(BackRank), Moves(Mate(-2), "d1d7 a2a1 d7d1 a1d1"));
  // Negative because the side to move is the one mated, in two moves of the opponent: Ra1+ and
  // Rxd1#.
  EXPECT_EQ(o.mate, -2);
  // Separate from the score: mate says what the engine claims, while this says that the moves
  // given reach the mate on the board, as the # on the last one shows.
  EXPECT_TRUE(o.mates);
  EXPECT_EQ(o.san.back(), "Rxd1#");
}

}  // namespace

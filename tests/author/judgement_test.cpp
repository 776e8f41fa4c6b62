// The review's judgements as pure tables: the win percentage, what makes a wrong candidate
// clear, tempting or a win all the same, the moves an explanation names, and the numbers the
// command line takes.
#include <gtest/gtest.h>

#include "author/analysis.h"
#include "author/options.h"
#include "author/rules.h"

namespace {

using Author::Analysis::Score;

// The first field of a Score says how the second is read: Cp(-100) is a pawn down, while Mate(-3)
// is being mated in three.
Score Cp(int cp) { return {false, cp}; }
Score Mate(int n) { return {true, n}; }

// The curve is mirrored about 50: a pawn up gives 59.10 and a pawn down 40.90, which add up to
// 100. The clamp holds from 1000 centipawns on, so 5000 gives the same 97.54, and a mate alone
// reaches 100 or 0, however many moves away it is.
TEST(WinPercent, FollowsTheFormulaWithinItsClampAndMates) {
  struct Case {
    Score score;
    double percent;
  } cases[] = {
      {Cp(0), 50.0},     {Cp(100), 59.10},  {Cp(-100), 40.90}, {Cp(300), 75.11},
      {Cp(1000), 97.54}, {Cp(5000), 97.54}, {Cp(-1000), 2.46}, {Cp(-5000), 2.46},
      {Mate(1), 100.0},  {Mate(12), 100.0}, {Mate(-1), 0.0},   {Mate(-7), 0.0},
  };
  // The percentages in the table are rounded to two decimals, hence the tolerance of 0.01.
  for (const auto& c : cases)
    EXPECT_NEAR(Author::Analysis::WinPercent(c.score), c.percent, 0.01) << c.score.Text();
}

// A pawn down from level costs 50 - 40.90 = 9.1 points and is not yet clear; a pawn and a half
// costs about 13.5 and is. Temptation looks at the shallow pair instead: from 20 to -80 is a gap
// of 100 and tempts, to -81 is 101 and does not. A move also wins from 400 centipawns on, or with
// a mate.
TEST(JudgeWrong, LossTemptationAndOutrightWins) {
  // All four scores have the same type, so a row with two of them swapped still compiles: first
  // the pair that the loss is taken from, then the shallow pair.
  struct Case {
    const char* what;
    Score answer, move, shallowBest, shallowMove;
    bool clear, tempting, alsoWins;
  } cases[] = {
      {"a pawn down in a level game is clear", Cp(0), Cp(-100), Cp(20), Cp(-80), false, true,
       false},
      {"a pawn and a half down is clear", Cp(0), Cp(-150), Cp(20), Cp(-81), true, false, false},
      {"exactly a pawn behind the shallow best tempts", Cp(300), Cp(-200), Cp(50), Cp(-50), true,
       true, false},
      {"a win beside a bigger win loses little", Cp(600), Cp(400), Cp(0), Cp(0), false, true, true},
      {"three pawns and a half is no win yet", Cp(2000), Cp(399), Cp(0), Cp(0), true, true, false},
      {"a mate beside a mate loses nothing", Mate(2), Mate(5), Mate(2), Cp(0), false, false, true},
      {"being mated is the worst", Cp(0), Mate(-3), Cp(0), Mate(-3), true, false, false},
      {"a slower shallow mate still tempts", Mate(1), Cp(-300), Mate(1), Mate(2), true, true,
       false},
      {"a move better than the answer loses nothing", Cp(0), Cp(50), Cp(0), Cp(0), false, true,
       false},
  };
  for (const auto& c : cases) {
    const auto v = Author::Analysis::JudgeWrong(c.answer, c.move, c.shallowBest, c.shallowMove);
    EXPECT_EQ(v.clear, c.clear) << c.what << ": loss " << v.loss;
    EXPECT_EQ(v.tempting, c.tempting) << c.what;
    EXPECT_EQ(v.alsoWins, c.alsoWins) << c.what;
    // The loss keeps its sign: a move at 50 beside an answer at 0 must give about -4.6, not 0.
    EXPECT_NEAR(v.loss,
                Author::Analysis::WinPercent(c.answer) - Author::Analysis::WinPercent(c.move), 1e-9)
        << c.what;
  }
}

// The capture sign does not count, so "Ne4" names Nxe4 and "ed5" names exd5, but case does: Bxc3
// is a bishop's move and bxc3 a pawn's. The move must be a whole word, so d5 is not found in Nd5,
// nor short castling in O-O-O. Castling may be written with letters or zeros.
TEST(NamesMove, ComparesMovesAsThePlayerReadsThem) {
  struct Case {
    const char* text;
    const char* move;
    bool named;
  } cases[] = {
      {"Qf6+ lures the knight from g8", "Qf6", true},
      {"Nxf6 Be7 mate", "Be7", true},
      {"prepares Nxe4", "Nxe4", true},
      {"prepares Ne4", "Nxe4", true},
      {"then Nxe4+! wins", "Nxe4", true},
      {"Rxb7 follows", "Rxb7", true},
      {"28.Qc3 holds", "Qc3", true},
      {"after 14...Bxe4 the bishop", "Bxe4", true},
      {"Nf3+ forks", "Nf3", true},
      {"Nf35 is no square", "Nf3", false},
      {"aNf3 is no move", "Nf3", false},
      {"readies d5", "d5", true},
      {"the knight on d5, then", "d5", true},
      {"Nd5 jumps in", "d5", false},
      {"exd5 opens the file", "d5", false},
      {"exd5 opens the file", "exd5", true},
      {"ed5 opens the file", "exd5", true},
      {"Bxc3 doubles the pawns", "bxc3", false},
      {"O-O tucks the king away", "0-0", true},
      {"0-0 tucks the king away", "0-0", true},
      {"after O-O-O the king", "0-0", false},
      {"after 0-0-0 the king", "0-0-0", true},
      {"White castles", "0-0", false},
      {"e8=Q queens", "e8=Q", true},
      {"nothing here", "Qh5", false},
      {"", "e4", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Author::NamesMove(c.text, c.move), c.named) << c.text << " / " << c.move;
}

// Looser than NamesMove in front of the square, where a piece, a file or a capture sign may stand,
// so Rd8 names d8. It is as strict behind it: f35 and Kf3s name nothing, and f3f4 does not count
// for f3, where the move starts.
TEST(NamesSquare, FindsTheSquareAloneOrAsAMovesTarget) {
  struct Case {
    const char* text;
    const char* square;
    bool named;
  } cases[] = {
      {"hits e2 and f3", "f3", true},
      {"Nxf3+ wins the queen", "f3", true},
      {"exf3 opens the g-file", "f3", true},
      {"28.Qc3 holds", "c3", true},
      {"after 14...Rd8 the rook", "d8", true},
      {"the f3-knight", "f3", true},
      {"e8=Q queens", "e8", true},
      {"N1f3 brings the knight back", "f3", true},
      {"the f-file and the third rank", "f3", false},
      {"f35 is no square", "f3", false},
      {"f3f4 is a coordinate move to f4", "f3", false},
      {"Kf3s", "f3", false},
      {"Nf3 and e5", "e4", false},
      {"", "e4", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Author::NamesSquare(c.text, c.square), c.named) << c.text << " / " << c.square;
}

// Both ends of the range belong to it: 1 and 40 pass, 0 and 41 fail. 4294967297 is 2 to the 32nd
// plus 1, which would wrap to 1 in 32 bits and look in range, so overflow has to be noticed while
// parsing.
TEST(ParseWhole, TakesOnlyWholeDecimalNumbersInRange) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"1", true, 1},
      {"40", true, 40},
      {"007", true, 7},
      {"0", false, 0},
      {"41", false, 0},
      {"-1", false, 0},
      {"+3", false, 0},
      {"2x", false, 0},
      {"x2", false, 0},
      {"", false, 0},
      {" 3", false, 0},
      {"3.0", false, 0},
      {"99999999999", false, 0},
      {"4294967297", false, 0},
  };
  for (const auto& c : cases) {
    // Zero lies outside 1 to 40, so a call that returns true without storing a number fails the
    // comparison below.
    int value = 0;
    EXPECT_EQ(Author::ParseWhole(c.text, 1, 40, value), c.ok) << '"' << c.text << '"';
    // After a refusal the value is not looked at; the zeros in those rows are fillers and promise
    // nothing about what the call leaves behind.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace

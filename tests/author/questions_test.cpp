// The rules quiz chooses its questions by, on small positions made for each, with the
// engine's scores given as a shallow search and a deep one would give them.
#include "author/questions.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "tool.h"

namespace {

namespace Q = Author::Questions;
using Author::Analysis::Line;
using Author::Analysis::Result;
using Author::Analysis::Score;

// The first member is the mate flag, and the second holds centipawns or the moves to mate.
Score Cp(int cp) { return {false, cp}; }
Score Mate(int n) { return {true, n}; }

Chess::Position At(const std::string& fen) {
  Chess::Position pos;
  std::string reason;
  EXPECT_TRUE(pos.SetFen(fen, reason)) << fen << ": " << reason;
  return pos;
}

// A search of every legal move as the engine gives it, best first: the scores named, every
// other move at `rest`.
Result EveryMove(const std::string& fen, const std::map<std::string, Score>& scores, Score rest) {
  // The loop runs over the legal moves and not over the map, so each legal move gets exactly one
  // line. A key in the map that is not legal here is silently passed over, and a misspelt move
  // would show up only as a wrong verdict.
  Chess::Position pos = At(fen);
  Chess::Move list[Chess::MaxMoves];
  Result result;
  const int n = pos.LegalMoves(list);
  for (int i = 0; i < n; ++i) {
    const std::string move = Chess::ToCoordinate(list[i]);
    result.push_back({scores.count(move) ? scores.at(move) : rest, {move}});
  }
  // Ordered puts mates and centipawns on one scale. The sort is stable, so moves that share the
  // rest score keep the order in which they were generated and a case gives the same list on each
  // run.
  std::stable_sort(result.begin(), result.end(), [](const Line& a, const Line& b) {
    return a.score.Ordered() > b.score.Ordered();
  });
  return result;
}

const char* const Scholar = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4";
// 4.Bxc6 in the Ruy Lopez: Black takes back on c6.
const char* const Exchange = "r1bqkbnr/1ppp1ppp/p1B5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 4";
// 4...b5 hits the bishop, whose only safe square is b3.
const char* const Hit = "r1bqkbnr/2pp1ppp/p1n5/1p2p3/B3P3/5N2/PPPP1PPP/RNBQK2R w KQkq b6 0 5";
// ...c6 hits the knight on d5, which has squares to go to.
const char* const Hunted = "4k3/pp3ppp/2p5/3N4/8/8/PP3PPP/4K3 w - - 0 1";

struct Shallow {
  const char* what;
  const char* fen;
  const char* played;
  std::map<std::string, Score> scores;
  Score rest;
  const char* verdict;
  // The verdict of the last try for a game, where nothing tempting beside the move is allowed.
  const char* untempting;
};

const Shallow ShallowCases[] = {
    {"the only legal move",
     "k7/8/8/8/8/8/1R4PP/r6K w - - 0 1",
     "b2b1",
     {},
     Cp(0),
     "the only legal move",
     "the only legal move"},
    {"nothing tempting beside it",
     Hunted,
     "d5e3",
     {{"d5e3", Cp(400)}},
     Cp(250),
     "no other move tempts",
     ""},
    {"a knight that has choices",
     Hunted,
     "d5e3",
     {{"d5e3", Cp(400)}, {"d5f4", Cp(380)}, {"d5c3", Cp(370)}},
     Cp(250),
     "",
     ""},
    {"queen-side castling does not fit a candidate",
     "r3k2r/pppq1ppp/8/8/8/8/PPPQ1PPP/R3K2R w KQkq - 0 1",
     "e1c1",
     {},
     Cp(0),
     "the quiz cannot show it as a candidate",
     "the quiz cannot show it as a candidate"},
};

class ShallowRules : public testing::TestWithParam<Shallow> {};

TEST_P(ShallowRules, RefuseMovesWithNothingToWeighThemAgainst) {
  const Shallow& c = GetParam();
  const Result shallow = EveryMove(c.fen, c.scores, c.rest);
  EXPECT_EQ(Q::ShallowVerdict(At(c.fen), c.played, shallow), c.verdict);
  EXPECT_EQ(Q::ShallowVerdict(At(c.fen), c.played, shallow, true), c.untempting);
}

INSTANTIATE_TEST_SUITE_P(Questions, ShallowRules, testing::ValuesIn(ShallowCases),
                         AuthorTest::NameOfCase{});

// Forced moves, judged from the search at depth of the answer and of the best other move,
// with the shallow look only to tell whether a glance finds the answer.
struct Forced {
  const char* what;
  const char* fen;
  const char* played;
  const char* capturedOn;
  std::map<std::string, Score> shallow;
  Score answer, bestOther;
  const char* verdict;
};

const Forced ForcedCases[] = {
    {"a plain recapture",
     Exchange,
     "d7c6",
     "c6",
     {{"d7c6", Cp(-20)}},
     Cp(-20),
     Cp(-320),
     "a recapture: anything else gives up material"},
    // At a glance ...Bc5 holds (it hits f2 and the bishop seems to have no way back), but
    // searched deeply the bishop escapes and every move but taking back loses a piece.
    {"a recapture where the piece could escape",
     Exchange,
     "d7c6",
     "c6",
     {{"d7c6", Cp(-20)}, {"f8c5", Cp(-30)}},
     Cp(-20),
     Cp(-300),
     "a recapture: anything else gives up material"},
    {"a recapture beside a move that holds at depth",
     Exchange,
     "d7c6",
     "c6",
     {{"d7c6", Cp(-20)}},
     Cp(-20),
     Cp(-60),
     ""},
    {"an only move a glance finds",
     Hit,
     "a4b3",
     "",
     {{"a4b3", Cp(30)}},
     Cp(30),
     Cp(-250),
     "an only move that a glance finds: every other move is two pawns or more behind it"},
    {"a mate in one",
     Scholar,
     "h5f7",
     "",
     {{"h5f7", Mate(1)}},
     Mate(1),
     Cp(40),
     "an only move that a glance finds: every other move is two pawns or more behind it"},
    {"an only move hidden from a glance",
     Hit,
     "a4b3",
     "",
     {{"a4b3", Cp(30)}, {"a4b5", Cp(60)}},
     Cp(30),
     Cp(-250),
     ""},
};

class ForcedRules : public testing::TestWithParam<Forced> {};

TEST_P(ForcedRules, RefuseForcedAndObviousMoves) {
  const Forced& c = GetParam();
  const int on = *c.capturedOn ? Chess::ParseSquare(c.capturedOn) : Chess::NoSquare;
  const Result shallow = EveryMove(c.fen, c.shallow, Cp(-400));
  const Result others{{c.bestOther, {"x"}}};
  EXPECT_EQ(Q::DeepVerdict(At(c.fen), c.played, on, shallow, c.answer, others), c.verdict);
  // Where being forced cannot refuse it, the others need no search to judge it.
  EXPECT_EQ(Q::ForcedCanRefuse(At(c.fen), c.played, on, shallow),
            !Q::DeepVerdict(At(c.fen), c.played, on, shallow, c.answer, {}).empty());
}

INSTANTIATE_TEST_SUITE_P(Questions, ForcedRules, testing::ValuesIn(ForcedCases),
                         AuthorTest::NameOfCase{});

TEST(ForcedRules, SearchAllButTheAnswerAndTheOtherWaysToTakeBack) {
  // 4...dxc6 and 4...bxc6 both take back on c6: beside either, neither is searched.
  const auto others = Q::Others(At(Exchange), "d7c6", Chess::ParseSquare("c6"));
  EXPECT_EQ(std::count(others.begin(), others.end(), "b7c6"), 0);
  EXPECT_EQ(std::count(others.begin(), others.end(), "d7c6"), 0);
  EXPECT_EQ(std::count(others.begin(), others.end(), "f8c5"), 1);
  const auto all = Q::Others(At(Exchange), "d7c6", Chess::NoSquare);
  EXPECT_EQ(std::count(all.begin(), all.end(), "b7c6"), 1);
}

TEST(Repetition, KeysAPositionWithoutItsMoveCounters) {
  Chess::Position a = At("4k3/8/8/8/8/8/8/4K2R w K - 0 30"),
                  b = At("4k3/8/8/8/8/8/8/4K2R w K - 6 33");
  EXPECT_EQ(Q::PositionKey(a), Q::PositionKey(b));
  EXPECT_NE(Q::PositionKey(a), Q::PositionKey(At("4k3/8/8/8/8/8/8/4K2R w - - 0 30")));
  EXPECT_NE(Q::PositionKey(a), Q::PositionKey(At("4k3/8/8/8/8/8/8/4K2R b K - 0 30")));
}

TEST(DeepRules, AskTheEnginesBestOrNearlyAndTellARealDecision) {
  const Chess::Position pos = At(Hunted);
  const Result best{{Cp(418), {"d5e3"}}};
  EXPECT_EQ(Q::AnswerVerdict(pos, best, Cp(418)), "");
  EXPECT_EQ(Q::AnswerVerdict(pos, best, Cp(400)), "");  // 1.0 points behind
  // 2.1 points behind: within 3 here, but likely more a few plies deeper.
  EXPECT_EQ(Q::AnswerVerdict(pos, best, Cp(380)), "the engine prefers Ne3 (2 points better)");
  EXPECT_EQ(Q::AnswerVerdict(pos, best, Cp(200)), "the engine prefers Ne3 (15 points better)");
  EXPECT_TRUE(Q::RealDecision(Cp(418), {{Cp(100), {"d5c3"}}}));
  EXPECT_FALSE(Q::RealDecision(Cp(418), {{Cp(380), {"d5c3"}}}));
  EXPECT_TRUE(Q::RealDecision(Mate(2), {{Cp(250), {"d5c3"}}}));
  EXPECT_FALSE(Q::RealDecision(Mate(2), {{Mate(4), {"d5c3"}}}));
}

TEST(WrongCandidates, AreSearchedMostTemptingFirstLeavingOutTheAnswerAndTheBest) {
  const Result shallow = EveryMove(
      Hunted, {{"d5e3", Cp(400)}, {"d5c7", Cp(390)}, {"d5f4", Cp(380)}, {"d5b6", Cp(100)}},
      Cp(250));
  // The played answer and the engine's own best are passed separately because they can differ;
  // neither may be offered as wrong. Of the rest Nc7 at 390 comes first, the unnamed moves at 250
  // follow, and Nb6 at 100 closes the list.
  const auto order = Q::WrongOrder(At(Hunted), "d5e3", "d5f4", shallow);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "d5c7");
  EXPECT_EQ(order.back(), "d5b6");
  EXPECT_EQ(std::count(order.begin(), order.end(), "d5e3"), 0);
  EXPECT_EQ(std::count(order.begin(), order.end(), "d5f4"), 0);
}

TEST(WrongCandidates, AreClearMistakesThatTemptAndNeverAlsoWin) {
  // At a glance Nc7+ and Kd2 look as good as the answer; searched deeply Nc7+ loses the
  // knight (the tempting blunder), while Nf4 is nearly as good as the answer and Nb6 loses
  // plainly.
  const Result shallow = EveryMove(Hunted,
                                   {{"d5e3", Cp(400)},
                                    {"d5c7", Cp(390)},
                                    {"e1d2", Cp(350)},
                                    {"d5f4", Cp(380)},
                                    {"d5b6", Cp(100)}},
                                   Cp(250));
  const std::vector<std::pair<std::string, Line>> searched = {
      {"d5c7", {Cp(-144), {"d5c7", "e8d7", "c7a6", "b7a6"}}},
      {"d5f4", {Cp(400), {"d5f4"}}},
      {"e1d2", {Cp(30), {"e1d2", "c6d5"}}},
      {"d5b6", {Cp(-257), {"d5b6", "a7b6"}}},
  };
  const auto wrong = Q::ChooseWrong(Cp(418), shallow, searched);
  ASSERT_EQ(wrong.size(), 3u);
  EXPECT_EQ(wrong[0].move, "d5c7");
  EXPECT_TRUE(wrong[0].tempting);
  EXPECT_GT(wrong[0].loss, 40);
  EXPECT_EQ(wrong[1].move, "e1d2");
  EXPECT_TRUE(wrong[1].tempting);
  EXPECT_EQ(wrong[2].move, "d5b6");
  EXPECT_FALSE(wrong[2].tempting);
  EXPECT_TRUE(Q::Complete(wrong));
  EXPECT_FALSE(Q::Complete({wrong[0], wrong[1]}));
  EXPECT_FALSE(Q::Complete({wrong[2], wrong[2], wrong[2]}));
  // The last try for a game takes three clear mistakes, none of them tempting, but never two.
  EXPECT_TRUE(Q::Complete({wrong[2], wrong[2], wrong[2]}, true));
  EXPECT_FALSE(Q::Complete({wrong[0], wrong[1]}, true));

  // Losing 11 points is too close to the answer to hold deeper; three moves that do not tempt
  // make room for a fourth that does, found later.
  const auto margins = Q::ChooseWrong(Cp(418), shallow,
                                      {{"d5b6", {Cp(-257), {"d5b6"}}},
                                       {"d5c3", {Cp(245), {"d5c3"}}},
                                       {"d5b4", {Cp(-300), {"d5b4"}}},
                                       {"d5e7", {Cp(-300), {"d5e7"}}},
                                       {"e1d2", {Cp(30), {"e1d2"}}}});
  ASSERT_EQ(margins.size(), 3u);
  EXPECT_EQ(margins[0].move, "e1d2");
  for (const auto& w : margins) EXPECT_NE(w.move, "d5c3");  // 418 to 245: 11.2 points
  EXPECT_TRUE(Q::Complete(margins));

  // Beside a mate, a move that keeps four pawns also wins: no wrong candidate.
  const Result mating = EveryMove(Scholar, {{"h5f7", Mate(1)}, {"c4f7", Mate(3)}}, Cp(0));
  const auto beside = Q::ChooseWrong(
      Mate(1), mating, {{"c4f7", {Cp(450), {"c4f7"}}}, {"h5e5", {Cp(-728), {"h5e5"}}}});
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_EQ(beside[0].move, "h5e5");
}

TEST(WrongCandidates, AreSearchedWhileATemptingOneMayStillBeFound) {
  const Q::Wrong tempting{"d5c7", {}, Cp(390), 40, true}, plain{"d5b6", {}, Cp(100), 40, false};
  const struct {
    const char* what;
    std::vector<Q::Wrong> wrong;
    bool nextTempts, untempting, worth;
  } table[] = {
      {"none found yet, the next tempts", {}, true, false, true},
      {"none found, the tempting moves all searched", {}, false, false, false},
      {"a tempting one found: plain ones complete it", {tempting}, false, false, true},
      {"three plain ones: a tempting one may still take a place",
       {plain, plain, plain},
       true,
       false,
       true},
      {"three plain ones and nothing tempting left", {plain, plain, plain}, false, false, false},
      {"complete", {tempting, plain, plain}, true, false, false},
      {"the last try goes on to moves that do not tempt", {plain}, false, true, true},
      {"the last try stops at three plain ones", {plain, plain, plain}, true, true, false},
  };
  for (const auto& c : table)
    EXPECT_EQ(Q::WorthSearching(c.wrong, c.nextTempts, c.untempting), c.worth) << c.what;
}

struct Spreading {
  const char* what;
  // Each choice is the ply of a possible question and its worth, given in ascending order of ply.
  std::vector<Q::Choice> choices;
  // The first question must fall no later than ply firstBy. If no choice is that early the result
  // is empty, as for 30 and 40 with a limit of 28.
  int wanted, firstBy;
  std::vector<int> plies;
};

TEST(Choosing, SpreadsTheQuestionsThroughTheGameTheFirstEarlyEnough) {
  // In the second row the middle of 16 and 60 is 38, and 36 and 40 lie equally far from it, so the
  // worth of 3 decides for 40. In the third row 24 beats 16 as the opening question, and 16 is
  // then lost because questions only go forward. In the last row four are wanted from four, so 16
  // is kept although 18 and 20 are worth more: starting later would leave too few.
  const Spreading table[] = {
      {"even steps",
       {{16, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 1}, {52, 1}, {60, 1}},
       4,
       28,
       {16, 30, 40, 60}},
      {"the worthier near a step", {{16, 1}, {36, 1}, {40, 3}, {60, 1}}, 3, 28, {16, 40, 60}},
      {"the worthiest early one first", {{16, 1}, {24, 2}, {40, 1}, {60, 1}}, 3, 28, {24, 40, 60}},
      {"none early enough", {{30, 1}, {40, 1}}, 2, 28, {}},
      {"fewer choices than wanted", {{16, 1}, {40, 1}}, 5, 28, {16, 40}},
      {"steps without a choice leave room for the rest",
       {{16, 1}, {18, 2}, {20, 3}, {90, 1}},
       4,
       28,
       {16, 18, 20, 90}},
  };
  for (const auto& c : table)
    EXPECT_EQ(Q::Spread(c.choices, c.wanted, c.firstBy), c.plies) << c.what;
}

TEST(Choosing, GivesPointsByDifficultyAddingUpTo50) {
  // With 1 to 9 points a question, 50 can be reached by no fewer than six questions, as five give
  // at most 45. The rows of six equal difficulties try that tight end, where 50 does not divide
  // evenly, and the row of 25 tries the other, where the average is just 2.
  const std::vector<std::vector<double>> table = {
      {0, 0.2, 0.4, 0.6, 0.8, 1, 0.5, 0.3},
      {0, 0, 0, 0, 0, 0},
      {1, 1, 1, 1, 1, 1},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
  };
  for (const auto& difficulty : table) {
    const auto points = Q::Points(difficulty, 50);
    ASSERT_EQ(points.size(), difficulty.size());
    EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 50);
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_GE(points[i], 1);
      EXPECT_LE(points[i], 9);
      // Each pair is compared only when one difficulty is strictly greater. Equal difficulties may
      // differ by the points left over from the division, so demanding equal points for them would
      // fail.
      for (std::size_t j = 0; j < points.size(); ++j)
        if (difficulty[i] > difficulty[j]) {
          EXPECT_GE(points[i], points[j]);
        }
    }
  }
  const auto eight = Q::Points({0, 0.2, 0.4, 0.6, 0.8, 1, 0.5, 0.3}, 50);
  // The pairwise rule would also accept the same points for everyone, so this asks for a real
  // difference between the easiest question and the hardest.
  EXPECT_LT(eight[0], eight[5]);
}

TEST(Choosing, RatesAHiddenAnswerBesideACostlyTemptationHardest) {
  // The scale runs from exactly 0 to exactly 1. An answer that already looks best at a glance,
  // beside a mistake costing 10 points, sits at the bottom; an answer three pawns behind at a
  // glance, beside one costing 60, is at the top.
  EXPECT_DOUBLE_EQ(Q::Difficulty(Cp(100), Cp(100), 10), 0);
  EXPECT_DOUBLE_EQ(Q::Difficulty(Cp(400), Cp(100), 60), 1);
  // One argument is varied at a time. Here the answer looks worse at a glance while the cost stays
  // at 20; in the next line the cost doubles while the glance stays the same, and each change
  // alone must raise the difficulty.
  EXPECT_LT(Q::Difficulty(Cp(100), Cp(50), 20), Q::Difficulty(Cp(100), Cp(-100), 20));
  EXPECT_LT(Q::Difficulty(Cp(100), Cp(50), 20), Q::Difficulty(Cp(100), Cp(50), 40));
}

}  // namespace

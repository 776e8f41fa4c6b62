#include "author/calibrate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "author/fit.h"
#include "tool.h"

namespace {

using namespace Author;
using AuthorTest::Has;

TEST(Bands, OfRatingsAndOfExpectedTotals) {
  const std::pair<int, int> ratings[] = {{999, 1},  {1000, 2}, {1199, 2}, {1350, 3}, {1500, 4},
                                         {1800, 6}, {2100, 7}, {2399, 8}, {2400, 9}, {2850, 9}};
  for (const auto& [rating, band] : ratings) EXPECT_EQ(Fit::RatingBand(rating), band) << rating;
  // A fraction above a band's top counts in the band above, as the next whole total would.
  const std::pair<double, int> totals[] = {{0, 1},    {10, 1},   {10.01, 2}, {16.9, 3}, {20, 3},
                                           {25.5, 5}, {40.0, 7}, {40.1, 8},  {46, 9},   {50, 9}};
  for (const auto& [total, band] : totals) EXPECT_EQ(Fit::TotalBand(total), band) << total;
  EXPECT_EQ(Fit::BandText(1), "0-10");
  EXPECT_EQ(Fit::BandText(3), "16-20");
  EXPECT_EQ(Fit::BandText(9), "46-50");
}

// Rows of a share table: the share of each level's answers that found the question.
Fit::Shares Repeat(const std::vector<double>& row, int times) { return Fit::Shares(times, row); }

Fit::Shares Join(std::initializer_list<Fit::Shares> parts) {
  Fit::Shares all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct FitCase {
  std::string what;
  Fit::Shares shares;
  std::vector<int> levels;
  std::vector<double> totals;       // each level's expected total with the fitted points
  std::vector<std::string> misses;  // a part of each miss's explanation, in level order
};

class Fitting : public testing::TestWithParam<FitCase> {};

TEST_P(Fitting, BringsEachLevelIntoItsBandOrSaysWhyNot) {
  const FitCase& c = GetParam();
  const Fit::Fitted fitted = Fit::FitPoints(c.shares, c.levels);
  ASSERT_EQ(fitted.points.size(), c.shares.size());
  EXPECT_EQ(std::accumulate(fitted.points.begin(), fitted.points.end(), 0), 50);
  for (int p : fitted.points) EXPECT_TRUE(p >= 1 && p <= 9) << p;
  const std::vector<double> hard = Fit::Difficulty(c.shares, c.levels);
  for (std::size_t a = 0; a < hard.size(); ++a)
    for (std::size_t b = 0; b < hard.size(); ++b)
      EXPECT_FALSE(hard[a] < hard[b] && fitted.points[a] > fitted.points[b])
          << "question " << a + 1 << " is easier than " << b + 1 << " but gives more points";
  for (std::size_t l = 0; l < c.totals.size(); ++l)
    EXPECT_NEAR(Fit::Expected(fitted.points, c.shares, l), c.totals[l], 1e-9) << c.levels[l];
  ASSERT_EQ(fitted.misses.size(), c.misses.size()) << testing::PrintToString(fitted.misses);
  for (std::size_t m = 0; m < c.misses.size(); ++m)
    EXPECT_TRUE(Has(fitted.misses[m], c.misses[m])) << fitted.misses[m];
}

const std::vector<double> AllFind = {1, 1, 1}, StrongFind = {0, 1, 1}, TopFinds = {0, 0, 1};

INSTANTIATE_TEST_SUITE_P(
    Tables, Fitting,
    testing::Values(
        // Two questions everyone finds, three only the 2100 and 2850 players find, three only
        // the 2850 player. Points for the bands alone (17 and 37 for 1350 and 2100) would put
        // 17 on the two easy questions, more a question than on the hard ones; the points go
        // to the hard questions instead, the easy ones worth the least (1 1 8 8 8 8 8 8), and
        // both weaker levels say why.
        FitCase{"the bands alone would pay the easy questions most",
                Join({Repeat(AllFind, 2), Repeat(StrongFind, 3), Repeat(TopFinds, 3)}),
                {1350, 2100, 2850},
                {2, 26, 50},
                {"1350 expects 2.0, band 1 not 3 (16-20): with points that never fall as the "
                 "questions get harder it expects at most 12.0, since it misses easy questions "
                 "and finds hard ones",
                 "2100 expects 26.0, band 5 not 7 (36-40): with points that never fall as the "
                 "questions get harder it expects at most 35.0"}},
        // Shares spread by chance: the 1500 player finds a quarter to a half.
        FitCase{"fractional shares",
                {{0.25, 0.75, 1},
                 {0.5, 0.875, 1},
                 {0.25, 1, 1},
                 {0.375, 0.5, 0.875},
                 {0.5, 0.625, 1},
                 {0.125, 0.75, 1},
                 {0.5, 1, 1}},
                {1500, 2100, 2850},
                {},
                {"1500 expects 16.8, band 3 not 4 (21-25): whatever the points it expects at "
                 "most 20.2"}},
        FitCase{"the weak player finds everything",
                Repeat({1, 1}, 6),
                {1350, 2850},
                {50, 50},
                {"1350 expects 50.0, band 9 not 3 (16-20): whatever the points it expects at "
                 "least 50.0",
                 /* nothing for 2850 */}},
        FitCase{"the strong player misses half",
                Repeat({0.35, 0.5}, 6),
                {1350, 2850},
                {17.5, 25},
                {"2850 expects 25.0, band 4 not 9 (46-50): whatever the points it expects at "
                 "most 25.0, since it misses too many of the answers (question 1 in 50 % of "
                 "them); the game needs questions that it finds"}},
        FitCase{"two levels the questions do not separate",
                Join({Repeat({1, 1}, 3), Repeat({0.4, 0.4}, 3)}),
                {1800, 2100},
                {33.8, 33.8},
                {"2100 expects 33.8, band 6 not 7 (36-40): with points that never fall as the "
                 "questions get harder it expects at most 34.4, since it misses easy questions "
                 "and finds hard ones; the game needs questions whose difficulty matches what it "
                 "finds"}}),
    AuthorTest::NameOfCase());

TEST(Fitting, AGameWithTooFewQuestionsGetsNoPoints) {
  const Fit::Fitted fitted = Fit::FitPoints(Repeat({0, 1}, 5), {1350, 2850});
  EXPECT_TRUE(fitted.points.empty());
  ASSERT_EQ(fitted.misses.size(), 1u);
  EXPECT_EQ(fitted.misses[0], "5 questions cannot share 50 points of 1 to 9 each");
}

TEST(Fitting, TheWeakPlayersMissesTakeThePointsItCannotHave) {
  // The 2100 player misses only question 6: 50 minus its points must fall in 36-40, which
  // nine points cannot reach, so question 6 takes the most it can and 2100 stays above.
  Fit::Shares shares = Repeat({1, 1}, 6);
  shares[5] = {0, 1};
  const Fit::Fitted fitted = Fit::FitPoints(shares, {2100, 2850});
  ASSERT_EQ(fitted.points.size(), 6u);
  EXPECT_EQ(fitted.points[5], 9);
  ASSERT_EQ(fitted.misses.size(), 1u);
  EXPECT_TRUE(Has(fitted.misses[0],
                  "2100 expects 41.0, band 8 not 7 (36-40): whatever the "
                  "points it expects at least 41.0"))
      << fitted.misses[0];
}

TEST(RankCorrelation, KnownAnswers) {
  const struct {
    std::vector<double> a, b;
    double r;
  } cases[] = {
      {{1, 2, 3, 4}, {10, 20, 30, 40}, 1},
      {{1, 2, 3, 4}, {4, 3, 2, 1}, -1},
      {{1, 5, 2, 9}, {1, 100, 3, 1000}, 1},                 // ranks, not values
      {{1, 2, 2, 3}, {1, 2, 3, 4}, 4.5 / std::sqrt(22.5)},  // the tie shares rank 1.5
      {{2, 2, 2}, {1, 2, 3}, 0},
      {{1}, {1}, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Fit::RankCorrelation(c.a, c.b), c.r, 1e-9);
}

TEST(Calibration, SharesAndFiguresFromTheAnswers) {
  Calibration::Settings settings;
  settings.levels = {1350, 2850};
  settings.answers = 2;
  // Two questions; each level answers each twice, in question, level, answer order.
  const std::vector<std::vector<std::string>> candidates = {{"e2e4", "d2d4", "c2c4", "g1f3"},
                                                            {"e7e5", "c7c5", "e7e6", "c7c6"}};
  const auto searches = Calibration::PlayerSearches({{}, {"e2e4"}}, candidates, settings);
  ASSERT_EQ(searches.size(), 8u);
  EXPECT_EQ(searches[5].moves, std::vector<std::string>{"e2e4"});
  EXPECT_EQ(searches[5].elo, 1350);
  EXPECT_EQ(searches[5].answer, 2);
  EXPECT_EQ(searches[5].nodes, 100000);
  EXPECT_EQ(searches[5].only, candidates[1]);
  auto played = [](const char* move) { return Analysis::Result{{{}, {move}}}; };
  const std::vector<Analysis::Result> results = {played("d2d4"), played("e2e4"), played("e2e4"),
                                                 played("e2e4"), played("c7c5"), {} /* no move */,
                                                 played("e7e5"), played("e7e5")};
  const Fit::Shares shares = Calibration::SharesOf(candidates, results, settings);
  EXPECT_EQ(shares, (Fit::Shares{{0.5, 1}, {0, 1}}));
  EXPECT_EQ(Fit::Difficulty(shares, settings.levels), (std::vector<double>{0.5, 1}));

  // Two games of the same shares: in band for 1350 with 30 points on question 1 (15: band 2,
  // one off), in band for 2850 always.
  const Calibration::Figures f =
      Calibration::FiguresOf({{36, 14}, {30, 20}}, {shares, shares}, settings.levels);
  EXPECT_EQ(f.games, 2);
  EXPECT_EQ(f.pairs, 4);
  EXPECT_EQ(f.inBand, 3);
  EXPECT_EQ(f.nearBand, 4);
  EXPECT_EQ(f.topGames, 2);
  EXPECT_NEAR(f.average[0], 16.5, 1e-9);
  EXPECT_EQ(f.levelsInBand, 2);
}

// The points digits are rewritten where they were read, and nowhere else.
TEST(Calibration, SetsThePointsInAPgnGameAndInARecord) {
  Calibration::File pgn{"game.pgn", "", true, std::vector<Question>(3)};
  pgn.questions[0].points = 7, pgn.questions[0].explanationLine = 2;
  pgn.questions[1].points = 9, pgn.questions[1].explanationLine = 2;  // two on one line
  pgn.questions[2].points = 5, pgn.questions[2].explanationLine = 4;
  std::string text =
      "1. e4 e5 {Q7 is no question} 2. Nf3\n"
      "{Q7: a b c | x} Nc6 3. Bb5 {  Q9: a b c | Q5 y}\n"
      "3... a6\n"
      "{\nQ5: a b c |\nz}\n";
  std::string reason;
  ASSERT_TRUE(Calibration::SetPoints(text, pgn, {1, 2, 3}, reason)) << reason;
  EXPECT_EQ(text,
            "1. e4 e5 {Q7 is no question} 2. Nf3\n"
            "{Q1: a b c | x} Nc6 3. Bb5 {  Q2: a b c | Q5 y}\n"
            "3... a6\n"
            "{\nQ3: a b c |\nz}\n");

  Calibration::File record{"game.txt", "", false, std::vector<Question>(1)};
  record.questions[0].points = 9, record.questions[0].line = 2;
  text = "e2e4\r\nd7d59d5  e5  c5  Nf6 \r\nA line\r\n";
  ASSERT_TRUE(Calibration::SetPoints(text, record, {4}, reason)) << reason;
  EXPECT_EQ(text, "e2e4\r\nd7d54d5  e5  c5  Nf6 \r\nA line\r\n");

  // A digit not where the question's points were read: the text is left as it was.
  record.questions[0].points = 6;
  EXPECT_FALSE(Calibration::SetPoints(text, record, {4}, reason));
  EXPECT_EQ(reason, "line 2: no points digit 6 where the question was read");
}

// The engine players' answers come back from the cache: a second run, with other threads,
// prints the same figures, and --set-points writes the fitted points into the PGN game.
TEST(Calibrate, SameFiguresWhateverTheThreadsAndPointsWrittenBack) {
  if (!AuthorTest::EngineInstalled()) GTEST_SKIP() << "stockfish is not installed";
  const AuthorTest::ScratchFolder scratch;
  setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
  std::filesystem::copy_file(std::string(FIXTURES) + "/game.pgn", scratch / "game.pgn");
  const std::string levels = "calibrate --levels 1350,2850 --answers 2 ";
  const auto first = AuthorTest::Author(levels + "--threads 3 game.pgn", scratch);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(Has(first.out, "game.pgn: 6 questions\n")) << first.out;
  EXPECT_TRUE(Has(first.out, "  3.dxc6 ")) << first.out;
  EXPECT_TRUE(Has(first.out, "  expected total")) << first.out;
  const auto second = AuthorTest::Author(levels + "--threads 1 game.pgn", scratch);
  EXPECT_EQ(second.out, first.out);
  EXPECT_TRUE(Has(second.err, "24 answers, 24 of them from the cache")) << second.err;

  // Two files: each game, then the figures over both.
  std::filesystem::copy_file(scratch / "game.pgn", scratch / "again.pgn");
  const auto both = AuthorTest::Author(levels + "game.pgn again.pgn", scratch);
  EXPECT_TRUE(Has(both.out,
                  "over 2 games, 12 questions, 2 answers a question and level:\n"
                  "  level                   1350  2850\n"
                  "  band its rating names      3     9\n"))
      << both.out;
  EXPECT_TRUE(Has(both.out, "  the 2850 player reaches 46 or more in ")) << both.out;

  const auto fit = AuthorTest::Author(levels + "--set-points game.pgn", scratch);
  ASSERT_TRUE(fit.status == 0 || Has(fit.out, "cannot fit")) << fit.err;
  EXPECT_TRUE(Has(fit.out, "9>")) << fit.out;
  const auto made = AuthorTest::Author("make game.pgn", scratch);
  EXPECT_TRUE(Has(made.out, "\r\n")) << made.err;
  int total = 0;
  for (const auto& line : AuthorTest::Lines(made.out, "\r\n"))
    if (line.size() > 4 && std::isdigit(static_cast<unsigned char>(line[4])))
      total += line[4] - '0';
  EXPECT_EQ(total, 50);
  unsetenv("XDG_CACHE_HOME");
}

// review --calibrate ends with the engine players' figures for the questions reviewed.
TEST(Calibrate, ReviewAddsTheFiguresOfTheEnginePlayers) {
  if (!AuthorTest::EngineInstalled()) GTEST_SKIP() << "stockfish is not installed";
  const AuthorTest::ScratchFolder scratch;
  setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
  AuthorTest::Write(scratch / "mate.pgn",
                    "[White \"A\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 {Q5: d3 Nf3 Nc3 | The queen aims "
                    "at f7} Nf6 4. Qxf7# {Q5: Qxe5+ Qh4 Qh6 | Mate} 1-0\n");
  const auto run = AuthorTest::Author("review --depth 4 --threads 3 --calibrate mate.pgn", scratch);
  EXPECT_TRUE(Has(run.out,
                  "calibration: engine players of 7 ratings, 8 answers a question and "
                  "level (see calibrate):\n  level                   1350  1500  1800  "
                  "2100  2400  2700  2850\n"))
      << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "  levels in their band on average: ")) << run.out;
  unsetenv("XDG_CACHE_HOME");
}

}  // namespace

/*
 * Checks the parts of a question that need no screen: turning a key or click into a slot, dealing
 * the candidates into four slots, and wording the score. The dealing tests pass the random number
 * in, so each deal is repeatable, and read the result from the shared CorrectSlot and ChoiceTexts.
 */
#include <gtest/gtest.h>

#include "quiz/quiz.h"

namespace {

struct AnswerCase {
  std::string key;
  int x, y, slot;
};

// The band spans x 37 to 155 and y 12 to 123, 28 pixels a slot: y 39 is still slot 1 and y 40 is
// slot 2. Anything else gives 0, while a digit counts wherever the pointer is.
TEST(QuizLoop, DecodeAnswerTakesDigitsAndClicksInTheButtonBand) {
  const AnswerCase cases[] = {
      {"1", 0, 0, 1},     {"4", 0, 0, 4},    {"0", 0, 0, 0},
      {"5", 0, 0, 0},     {"N", 0, 0, 0},    {std::string("\0H", 2), 0, 0, 0},
      {"", 100, 12, 1},   {"", 100, 36, 1},  {"", 100, 38, 1},
      {"", 100, 39, 1},   {"", 100, 40, 2},  {"", 100, 96, 4},
      {"", 100, 123, 4},  {"", 100, 124, 0}, {"", 100, 11, 0},
      {"", 100, 0, 0},    {"", 36, 50, 0},   {"", 37, 50, 2},
      {"", 155, 50, 2},   {"", 156, 50, 0},  {"", 400, 50, 0},
      {"2", 400, 300, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Quiz::DecodeAnswer(c.key, c.x, c.y), c.slot)
        << "key '" << c.key << "' at (" << c.x << "," << c.y << ")";
}

// Move e2e4, 3 points, candidates e4, d4, Nf3, c4.
const std::string Question = "e2e43e4  d4  Nf3 c4";

struct DealCase {
  double r;
  int correct;
  const char* slots[5];
};

TEST(QuizLoop, DealChoicesExchangesTheAnswerWithOneSlot) {
  const DealCase cases[] = {
      {0.0, 1, {"", "e4  ", "d4  ", "Nf3 ", "c4"}},
      {0.2499, 1, {"", "e4  ", "d4  ", "Nf3 ", "c4"}},
      {0.25, 2, {"", "d4  ", "e4  ", "Nf3 ", "c4"}},
      {0.5, 3, {"", "Nf3 ", "d4  ", "e4  ", "c4"}},
      {0.9999, 4, {"", "c4", "d4  ", "Nf3 ", "e4  "}},
      {1.0, 4, {"", "c4", "d4  ", "Nf3 ", "e4  "}},
  };
  for (const auto& c : cases) {
    Quiz::DealChoices(Question, c.r);
    EXPECT_EQ(Quiz::CorrectSlot, c.correct) << "r " << c.r;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Quiz::ChoiceTexts[k], c.slots[k]) << "r " << c.r;
  }
}

// Only two candidates are present, so slots 3 and 4 are dashes before the exchange; the answer
// then swaps with the dash in slot 4.
TEST(QuizLoop, DealChoicesShowsMissingCandidatesAsADash) {
  Quiz::DealChoices("d2d43d4  Nf3 ", 0.75);
  EXPECT_EQ(Quiz::CorrectSlot, 4);
  const char* expected[] = {"", " -", "Nf3 ", " -", "d4  "};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Quiz::ChoiceTexts[k], expected[k]) << k;
}

TEST(QuizLoop, ScoreLineAndPointsUnit) {
  EXPECT_EQ(Quiz::ScoreLine(5, 10), " 5 / 10 ");
  EXPECT_EQ(Quiz::ScoreLine(0, 5), " 0 / 5 ");
  EXPECT_EQ(Quiz::PointsUnit(1), " point)");
  EXPECT_EQ(Quiz::PointsUnit(0), " point)");
  EXPECT_EQ(Quiz::PointsUnit(2), " points)");
  EXPECT_EQ(Quiz::PointsUnit(9), " points)");
}

}  // namespace

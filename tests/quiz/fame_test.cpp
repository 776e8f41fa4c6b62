/*
 * Checks that a score text is read as its leading number, as 0 when it has none, and held within
 * -99999 to 99999.
 */
#include "quiz/fame.h"

#include <gtest/gtest.h>

// Blanks may come before the number, but not between a sign and its digits.
TEST(QuizFame, ScoreValueReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},
               {" ", 0},
               {" 37", 37},
               {"37", 37},
               {"12abc", 12},
               {"abc", 0},
               {"-5", -5},
               {"+7", 7},
               {"- 5", 0},
               {"+", 0},
               {"   8 ", 8},
               {"99999999999", 99999},
               {"-99999999999", -99999}};
  for (const auto& c : cases) EXPECT_EQ(Quiz::ScoreValue(c.text), c.value) << "'" << c.text << "'";
}

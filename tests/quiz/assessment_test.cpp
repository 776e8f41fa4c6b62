/*
 * Checks the band of a total on both sides of several boundaries; totals past 50 stay in band 9.
 */
#include "quiz/assessment.h"

#include <gtest/gtest.h>

TEST(QuizAssessment, BandForPlacesTotalsInTheNineBands) {
  const int cases[][2] = {{0, 1},  {10, 1}, {11, 2}, {15, 2}, {16, 3}, {20, 3}, {21, 4},
                          {35, 6}, {36, 7}, {45, 8}, {46, 9}, {50, 9}, {51, 9}, {200, 9}};
  for (const auto& c : cases) EXPECT_EQ(Quiz::BandFor(c[0]), c[1]) << "total " << c[0];
}

#include "app/program.h"

#include <gtest/gtest.h>

#include "quiz/assessment.h"
#include "quiz/fame.h"
#include "quiz/quiz.h"

namespace {

// A run that follows another in the same process (the browser's restart, the fuzz targets)
// starts from nothing of the game played before it.
TEST(ProgramState, ResetLeavesNothingOfAGamePlayedBefore) {
  Quiz::FameScore[3] = " 12";
  Quiz::FameDate[3] = "07-04-1998";
  Quiz::BandIndex = 5;
  Quiz::RatingName = "category 1 player";
  Quiz::RatingBands[5] = "26-30 category 1 player (1600-1799)";
  Quiz::ChoiceTexts[2] = "Nf3";
  Quiz::ChoiceLabels[2] = "(2) Nf3";
  Quiz::PointsText = "5";
  Quiz::CorrectSlot = Quiz::AnswerSlot = 3;
  App::ResetProgramState();
  EXPECT_EQ(Quiz::FameScore[3], "");
  EXPECT_EQ(Quiz::FameDate[3], "");
  EXPECT_EQ(Quiz::BandIndex, 1);
  EXPECT_EQ(Quiz::RatingName, "");
  EXPECT_EQ(Quiz::RatingBands[5], "");
  EXPECT_EQ(Quiz::ChoiceTexts[2], "");
  EXPECT_EQ(Quiz::ChoiceLabels[2], "");
  EXPECT_EQ(Quiz::PointsText, "");
  EXPECT_EQ(Quiz::CorrectSlot, 1);
  EXPECT_EQ(Quiz::AnswerSlot, 1);
}

}  // namespace

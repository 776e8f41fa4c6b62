// Reading a lines file: its rows split at any blank, its lines counted as an editor shows them.
#include "journal/lines.h"

#include <gtest/gtest.h>

namespace {

using namespace Journal;

const std::string OneQuestion =
    "# Quorvellan lines 1\r\n"
    "[White \"Anderssen\"]\r\n"
    "\r\n"
    "Q 1\r\n"
    "A Qb3   +0.37   53.4 Qf6 e5\r\n"
    "W\tNg5\t-0.64\t44.1\tNh6\r\n"
    "W Bg5 #-2 0\n"
    "W O-O  +1.05 62.1";  // no break after the last row

TEST(LinesFile, RowsSplitAtAnyBlankAndTheLastNeedsNoBreak) {
  LinesFile file;
  std::string reason;
  // Ends the test on failure, since the checks below index into what was read.
  ASSERT_TRUE(ReadLinesFile(OneQuestion, file, reason)) << reason;
  ASSERT_EQ(file.tags.size(), 1u);
  EXPECT_EQ(file.tags[0].second, "Anderssen");
  ASSERT_EQ(file.questions.size(), 1u);
  const QuestionLines& q = file.questions[0];
  EXPECT_EQ(q.at, 4);
  const struct {
    bool answer;
    std::string candidate, score;
    std::vector<std::string> moves;
    int at;
  } rows[] = {{true, "Qb3", "+0.37", {"Qf6", "e5"}, 5},
              {false, "Ng5", "-0.64", {"Nh6"}, 6},
              {false, "Bg5", "#-2", {}, 7},
              {false, "O-O", "+1.05", {}, 8}};
  // The rows read are used from index 1 and the expected ones from 0, so i = 1 compares q.rows[1]
  // with rows[0].
  for (int i = 1; i <= 4; ++i) {
    const auto& want = rows[i - 1];
    EXPECT_EQ(q.rows[i].answer, want.answer) << i;
    EXPECT_EQ(q.rows[i].candidate, want.candidate) << i;
    EXPECT_EQ(q.rows[i].line.score, want.score) << i;
    EXPECT_EQ(q.rows[i].line.moves, want.moves) << i;
    EXPECT_EQ(q.rows[i].at, want.at) << i;
  }
  EXPECT_DOUBLE_EQ(q.rows[1].line.win, 53.4);
}

TEST(LinesFile, AFaultIsReportedAtItsLine) {
  const std::string head = "Q 1\nA Qb3 +0.37 53.4\n";
  const struct {
    std::string text, reason;
  } cases[] = {
      {head + "W Ng5 -0.64\n", "line 3: \"\" is no win-% from 0 to 100"},
      {head + "\n\nW Ng5 0.64 44.1\n", "line 5: \"0.64\" is no score: +0.87, -1.20, #3 or #-2"},
      {head + "X Ng5 -0.64 44.1\n", "line 3: a row begins with A or W"},
      {head + "W Ng5 -0.64 44.1 a b c d e f g h i\n", "line 3: a line of more than 8 half-moves"},
      {head + "W Ng5 -0.64 44.1\n", "line 3: question 1 has 2 rows, not 4"},
      {head + "W Ng5 -0.64 44.1", "line 2: question 1 has 2 rows, not 4"},
  };
  for (const auto& c : cases) {
    LinesFile file;
    std::string reason;
    EXPECT_FALSE(ReadLinesFile(c.text, file, reason)) << c.text;
    // The whole text is compared, so a changed wording fails as a wrong line number does.
    EXPECT_EQ(reason, c.reason) << c.text;
  }
}

}  // namespace

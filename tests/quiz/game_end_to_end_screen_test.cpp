// One whole game played as a person plays it, from the title screen to fame.txt on disk.
#include <gtest/gtest.h>

#include "support/quiz_game.h"

using namespace QuizGame;

// The fame file starts as 80 empty lines, so any text found in it at the end was put there during
// this game.
TEST(GameEndToEnd, ChooseStepAnswerRateAndEnterTheHallOfFame) {
  const RunFolder folder;
  WriteCatalogue(folder, TwoQuestionGame);
  folder.WriteLines("fame.txt", std::vector<std::string>(80, ""));
  Session session(folder);
  // Play begins two seconds before midnight, yet the date expected on the fame screen and on disk
  // is the one set here.
  session.Send("clock 23:59:58.00");
  session.Send("date 11-30-2026");
  session.Send("key n");
  session.Send("key 4");
  // Row 3 by the arrows: down to 4, back up to 3, then Enter.
  for (const char* key : {"key down", "key down", "key down", "key up", "key enter"})
    session.Send(key);

  const Snap board = session.SnapNow("board");
  EXPECT_EQ(Trimmed(board.rows[22]), "CLICK OR PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(Trimmed(board.Cells(17, 1, 25)), "Beta");
  session.Send("key n");
  session.Send("click 420 120");
  EXPECT_EQ(session.SnapNow("opening").Cells(2, 11, 11), " 1.e4    e5");
  session.Send("key space");

  // First question: answered wrongly, by a click on a wrong button.
  const Snap q1 = session.SnapNow("question1");
  const int right1 = SlotOf(q1, "Nf3");
  // A slot of 0 would make wrong1 equal to 1 and the click would go ahead regardless, so the test
  // stops here.
  ASSERT_NE(right1, 0);
  // Steps to the next of the four slots, with 4 wrapping to 1, so the click cannot land on the
  // right answer.
  const int wrong1 = right1 % 4 + 1;
  // The y value falls inside the chosen button: slot 1 gives 24 and slot 4 gives 108.
  session.Send("click 100 " + std::to_string(28 * wrong1 - 4));
  const Snap q2 = session.SnapNow("question2");
  EXPECT_EQ(q2.Cells(11, 8, 10), "Incorrect!");
  // The second figure counts the points offered so far, so a miss adds 5 to it and nothing to the
  // score.
  EXPECT_EQ(q2.Cells(13, 8, 7), " 0 / 5 ");
  EXPECT_EQ(Trimmed(q2.rows[22]), "The correct choice was Nf3  (5 points)");

  // Second question: answered rightly, by its digit.
  const int right2 = SlotOf(q2, "Bb5");
  ASSERT_NE(right2, 0);
  session.Send("key " + std::to_string(right2));
  const Snap finished = session.SnapNow("finished");
  EXPECT_EQ(finished.Cells(11, 8, 8), "Correct!");
  // The second question is worth 7: the score becomes 0 + 7 and the points offered 5 + 7 = 12.
  EXPECT_EQ(finished.Cells(13, 8, 8), " 7 / 12 ");
  EXPECT_EQ(Trimmed(finished.rows[21]), "Your choice was (" + std::to_string(right2) + ") Bb5");
  EXPECT_EQ(Trimmed(finished.rows[23]), "The Spanish opening.");
  EXPECT_EQ(finished.Cells(19, 4, 19), "YOU HAVE FINISHED! ");

  session.Send("key n");
  const Snap rating = session.SnapNow("rating");
  EXPECT_EQ(Trimmed(rating.rows[3]), "Your total score was 7");
  EXPECT_EQ(Trimmed(rating.rows[20]), "You achieved a category 5 player");
  EXPECT_GT(rating.CountInRow(9, 14, 66, 5), 0) << "band 1 is highlighted";
  EXPECT_EQ(rating.CountInRow(10, 14, 66, 5), 0);

  session.Send("key n");
  const Snap fame = session.SnapNow("famescreen");
  EXPECT_EQ(Trimmed(fame.rows[23]), "7 was the highest score for game 3");
  EXPECT_EQ(fame.Cells(5, 12, 25), "game 3     7   11-30-2026");
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);

  const std::vector<std::string> lines = folder.ReadLines("fame.txt");
  ASSERT_EQ(lines.size(), 80u);
  // Game 3 has its score at index 4 and its date at index 5, which fits two lines per game: 2 * (3
  // - 1) = 4.
  EXPECT_EQ(lines[4], " 7");
  EXPECT_EQ(lines[5], "11-30-2026");
  // The other 78 lines must stay empty, since a stray write would land in another game's entry.
  for (int i = 0; i < 80; ++i) {
    if (i == 4 || i == 5) continue;
    EXPECT_EQ(lines[i], "") << "line " << i + 1;
  }
}

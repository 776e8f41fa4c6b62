// What the live region reads besides the screen: the verdict on each answer with the lines
// behind it, and the moves the replay plays by itself after the first question.
#include <gtest/gtest.h>
#include <unistd.h>

#include "journal/journal.h"
#include "panel/panel.h"
#include "support/quiz_game.h"

namespace {

TEST(PanelNarration, EachVerdictComesWithItsLinesAndTheMovesPlayedByThemselves) {
  QuizGame::RunFolder folder;
  folder.Write("game.lines", QuizGame::TwoQuestionLines);
  char home[4096];
  // The test runs inside the folder that holds game.lines, and the old working directory is kept
  // so that the last line can go back to it.
  ASSERT_EQ(getcwd(home, sizeof home), home);
  ASSERT_EQ(chdir(folder.path.c_str()), 0);
  Journal::ResetJournal();
  Journal::GameChosen({3, "03 Alpha-Beta Town 1990  1-0", "game.txt", false});
  for (const char* line : {"e2e4", "e7e5"}) Journal::MovePlayed(line);
  EXPECT_EQ(Panel::Narration(), "") << "before the first question the screen lists the moves";

  // Slot 0 stays empty so that the candidates count from 1: answer 4 below is d4, which the
  // verdict names as the player's move.
  const std::string first[5] = {"", "Nc3 ", "Nf3 ", "Bc4 ", "d4  "};
  Journal::QuestionAsked(first, 5);
  Journal::Answered(4, false, 0, "Develops the knight");
  // The first replayed move is told within the verdict as the game's move Nf3, so of the two only
  // b8c6 is left to read as a move, 2...Nc6.
  for (const char* line : {"g1f35Nf3 Nc3 Bc4 d4", "b8c6"}) Journal::MovePlayed(line);
  EXPECT_EQ(Panel::Narration(),
            "Question 1: wrong, 0 of 5. The game's move was Nf3.\n"
            "Your move: d4? exd4 Qxd4 Nc6 Qe3: slightly worse, -12.8.\n"
            "The game's: Nf3! Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1: level, +0.30.\n"
            "2...Nc6");
  EXPECT_EQ(Panel::Narration(), "") << "each is told once";

  const std::string second[5] = {"", "Bb5 ", "Bc4 ", "Be2 ", "d4  "};
  Journal::QuestionAsked(second, 7);
  // A right answer leaves no separate line of the player's to tell, so the game's line stands
  // alone.
  Journal::Answered(1, true, 7, "The Spanish opening");
  EXPECT_EQ(Panel::Narration(),
            "Question 2: right, 7 of 7.\n"
            "The game's: Bb5! a6 Ba4 Nf6 O-O: level, +0.35.");

  Journal::ResetJournal();
  EXPECT_EQ(Panel::Narration(), "");
  ASSERT_EQ(chdir(home), 0);
}

}  // namespace

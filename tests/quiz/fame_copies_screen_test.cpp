// Two copies of the game in one play folder reaching the hall of fame at the same moment: each
// copy's best must be in fame.txt afterwards, and the file must always be one whole table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/quiz_game.h"

using namespace QuizGame;

namespace {

// Plays game `row` of the first page up to the rating screen, so that the next key saves.
void PlayToRating(Session& session, int row, bool firstRight, bool secondRight) {
  OpenGame(session, 1, row);
  StepToFirstQuestion(session);
  AnswerByDigit(session, "question1-" + std::to_string(row), FirstCandidates, firstRight);
  AnswerByDigit(session, "question2-" + std::to_string(row), SecondCandidates, secondRight);
  session.Send("key n");  // past "YOU HAVE FINISHED! "
  session.SnapNow("rating-" + std::to_string(row));
}

bool WholeTable(const std::string& bytes) {
  return std::count(bytes.begin(), bytes.end(), '\r') == 80 &&
         std::count(bytes.begin(), bytes.end(), '\n') == 80 && bytes.size() >= 2 &&
         bytes.substr(bytes.size() - 2) == "\r\n";
}

TEST(FameCopies, TwoCopiesFinishingAtOnceKeepBothBests) {
  constexpr int Trials = 60;
  int bothKept = 0, whole = 0;
  for (int trial = 1; trial <= Trials; ++trial) {
    RunFolder folder;
    WriteCatalogue(folder, TwoQuestionGame);
    folder.WriteLines("fame.txt", std::vector<std::string>(80, ""));
    Session first(folder), second(folder);
    PlayToRating(first, 1, true, true);    // 12 for game 1
    PlayToRating(second, 2, false, true);  // 7 for game 2
    // Both copies wait on the rating screen: the two keys reach them a few microseconds apart.
    first.Send("key n");
    second.Send("key n");
    const Snap firstFame = first.SnapNow("fame-1"), secondFame = second.SnapNow("fame-2");
    first.Send("key x");
    second.Send("key x");
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_EQ(second.Finish(), 0);
    for (const Snap* fame : {&firstFame, &secondFame})
      EXPECT_EQ(fame->rows[24].find("NOT SAVED"), std::string::npos) << fame->rows[24];
    EXPECT_EQ(Trimmed(firstFame.rows[23]), "12 was the highest score for game 1");
    EXPECT_EQ(Trimmed(secondFame.rows[23]), "7 was the highest score for game 2");
    const std::string bytes = folder.Read("fame.txt");
    whole += WholeTable(bytes);
    const std::vector<std::string> lines = folder.ReadLines("fame.txt");
    // The copy that saves second reads the other's best back, and so without its leading blank.
    const bool kept = lines.size() == 80 && Trimmed(lines[0]) == "12" && Trimmed(lines[2]) == "7";
    bothKept += kept;
    EXPECT_TRUE(kept) << "trial " << trial << ":\n" << bytes;
    EXPECT_FALSE(folder.Exists("fame.txt.new")) << "trial " << trial;
  }
  std::cout << "both bests kept in " << bothKept << " of " << Trials << " trials, " << whole
            << " whole files\n";
  EXPECT_EQ(bothKept, Trials);
  EXPECT_EQ(whole, Trials);
}

}  // namespace

// The quiz screen through the headless runner: stepping, questions, answers and the heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/quiz_game.h"

using namespace QuizGame;

namespace {

class QuizScreen : public ::testing::Test {
 protected:
  RunFolder folder;
};

// The choices are shuffled over the four buttons, so they are read from rows 2, 4, 6 and 8 into a
// set and compared without regard to place. Two equal choices would merge and leave the set too
// small.
std::set<std::string> ChoicesShown(const Snap& snap) {
  std::set<std::string> shown;
  for (int k = 1; k <= 4; ++k) shown.insert(Trimmed(snap.Cells(2 * k, 12, 10)));
  return shown;
}

TEST_F(QuizScreen, EveryKeyBeforeTheFirstQuestionPlaysOneLine) {
  WriteCatalogue(folder, TwoQuestionGame);
  Session session(folder);
  OpenGame(session, 1, 1);
  const Snap start = session.SnapNow("start");
  EXPECT_EQ(Trimmed(start.rows[22]), "CLICK OR PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(Trimmed(start.Cells(2, 1, 25)), "");
  session.Send("key n");
  const Snap first = session.SnapNow("first");
  EXPECT_EQ(first.Cells(2, 11, 5), " 1.e4");
  // One key plays one side's move: e4 is listed while Black's cells from column 20 stay blank
  // until the next key.
  EXPECT_EQ(Trimmed(first.Cells(2, 20, 5)), "");
  session.Send("key up");
  const Snap second = session.SnapNow("second");
  EXPECT_EQ(second.Cells(2, 20, 2), "e5");
  EXPECT_EQ(Trimmed(second.rows[22]), "CLICK OR PRESS ANY KEY TO CONTINUE");
  session.Send("key 7");
  const Snap question = session.SnapNow("question");
  EXPECT_EQ(ChoicesShown(question),
            std::set<std::string>(FirstCandidates.begin(), FirstCandidates.end()));
  EXPECT_EQ(question.Cells(19, 6, 15), "CLICK ON CHOICE");
  EXPECT_EQ(Trimmed(question.rows[22]), "") << "panel D is drawn afresh at the first question";
  EXPECT_EQ(Trimmed(question.Cells(2, 20, 6)), "") << "the move list is covered";
}

TEST_F(QuizScreen, FirstQuestionLayout) {
  WriteCatalogue(folder, TwoQuestionGame);
  Session session(folder);
  OpenGame(session, 1, 1);
  StepToFirstQuestion(session);
  const Snap snap = session.SnapNow("question");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(snap.Cells(2 * k, 8, 4), "(" + std::to_string(k) + ") ") << "label " << k;
    // Button k spans y 28k - 16 to 28k + 8: a raised box with its light top edge.
    EXPECT_EQ(snap.At(100, 28 * k - 16), 15) << "button " << k;
    // The lower edge is grey. Button 1 is sampled at y 12 and 36, button 4 at y 96 and 120.
    EXPECT_EQ(snap.At(100, 28 * k + 8), 8) << "button " << k;
  }
  EXPECT_EQ(snap.Cells(19, 6, 15), "CLICK ON CHOICE");
  EXPECT_GT(snap.CountInRow(19, 6, 20, 6), 0) << "the prompt is brown";
  // The heading is written again under the buttons: the players, the place, the year.
  EXPECT_EQ(Trimmed(snap.Cells(16, 1, 25)), "Alpha");
  EXPECT_EQ(Trimmed(snap.Cells(17, 1, 25)), "Beta");
  EXPECT_EQ(Trimmed(snap.Cells(18, 1, 25)), "Town");
}

TEST_F(QuizScreen, WrongAnswerScoresNothingButCountsItsPoints) {
  WriteCatalogue(folder, TwoQuestionGame);
  Session session(folder);
  OpenGame(session, 1, 1);
  StepToFirstQuestion(session);
  const int chosen = AnswerByDigit(session, "question1", FirstCandidates, false);
  const Snap q1 = folder.Snap("question1");
  const std::string choice = Trimmed(q1.Cells(2 * chosen, 12, 10));
  // The game runs on by itself to the second question, leaving the first one's verdict standing.
  const Snap snap = session.SnapNow("question2");
  EXPECT_EQ(ChoicesShown(snap),
            std::set<std::string>(SecondCandidates.begin(), SecondCandidates.end()));
  EXPECT_EQ(snap.Cells(11, 8, 10), "Incorrect!");
  EXPECT_EQ(snap.Cells(12, 3, 21), "Your current score is");
  // The points of a missed question still join the total after the slash: 0 scored out of 5
  // offered.
  EXPECT_EQ(snap.Cells(13, 8, 7), " 0 / 5 ");
  EXPECT_EQ(Trimmed(snap.rows[21]), "Your choice was (" + std::to_string(chosen) + ") " + choice);
  EXPECT_EQ(Trimmed(snap.rows[22]), "The correct choice was Nf3  (5 points)");
  EXPECT_EQ(Trimmed(snap.rows[23]), "Develops the knight.");
  EXPECT_EQ(snap.Cells(19, 6, 15), "CLICK ON CHOICE");
}

TEST_F(QuizScreen, RightAnswersAddUpAndTheLastOneLeadsToTheEnd) {
  WriteCatalogue(folder, TwoQuestionGame);
  Session session(folder);
  OpenGame(session, 1, 1);
  StepToFirstQuestion(session);
  AnswerByDigit(session, "question1", FirstCandidates, true);
  EXPECT_EQ(session.SnapNow("question2").Cells(13, 8, 7), " 5 / 5 ");
  AnswerByDigit(session, "question2b", SecondCandidates, true);
  const Snap end = session.SnapNow("end");
  EXPECT_EQ(end.Cells(11, 8, 8), "Correct!");
  // The questions offer 5 and 7 points, so two right answers give 12 of 12. Eight cells are read
  // here, one more than for the one-digit scores.
  EXPECT_EQ(end.Cells(13, 8, 8), " 12 / 12");
  EXPECT_EQ(Trimmed(end.rows[22]), "The correct choice was Bb5  (7 points)");
  EXPECT_EQ(Trimmed(end.rows[23]), "The Spanish opening.");
  EXPECT_EQ(end.Cells(19, 4, 18), "YOU HAVE FINISHED!");
}

TEST_F(QuizScreen, OnePointQuestionSaysPoint) {
  // The second item packs the move e7e5, its 1 point and four candidates in cells of four
  // characters. The first candidate, e5, is the right one.
  WriteCatalogue(folder, {"e2e4", "e7e51e5  c5  e6  d5", "Symmetry"});
  Session session(folder);
  OpenGame(session, 1, 1);
  // The first key plays e2e4 and the second reaches the line with points, which brings up its
  // question.
  session.Send("key space");
  session.Send("key space");
  AnswerByDigit(session, "question", {"e5", "c5", "e6", "d5"}, true);
  const Snap end = session.SnapNow("end");
  // Three blanks stand before the bracket: e5 fills two of its four characters, and one more blank
  // follows the cell. Nf3 and Bb5 fill three, which leaves two blanks.
  EXPECT_EQ(Trimmed(end.rows[22]), "The correct choice was e5   (1 point)");
  EXPECT_EQ(end.Cells(13, 8, 7), " 1 / 1 ");
}

TEST_F(QuizScreen, MissingCandidateShowsADashAndIsWrong) {
  // Three candidates are given where a question has four buttons, so the fourth cell is empty and
  // shows as a dash.
  WriteCatalogue(folder, {"e2e4", "e7e53e5  c5  e6", "Open game"});
  Session session(folder);
  OpenGame(session, 1, 1);
  session.Send("key space");
  session.Send("key space");
  const Snap question = session.SnapNow("question");
  const int dash = SlotOf(question, " -");
  // Buttons count from 1. Going on with 0 would send a key that names no button, so the test stops
  // here.
  ASSERT_NE(dash, 0);
  EXPECT_NE(SlotOf(question, "e5"), dash);
  session.Send("key " + std::to_string(dash));
  const Snap end = session.SnapNow("end");
  EXPECT_EQ(end.Cells(11, 8, 10), "Incorrect!");
  EXPECT_EQ(end.Cells(13, 8, 7), " 0 / 3 ");
  EXPECT_EQ(Trimmed(end.rows[21]), "Your choice was (" + std::to_string(dash) + ")  -");
}

TEST_F(QuizScreen, ClicksOutsideTheButtonBandAreIgnored) {
  WriteCatalogue(folder, {"e2e4", "e7e51e5  c5  e6  d5", "Symmetry"});
  Session session(folder);
  OpenGame(session, 1, 1);
  session.Send("click 400 150");  // a click on the board steps like a key
  session.Send("key space");
  const Snap question = session.SnapNow("question");
  const std::string first = Trimmed(question.Cells(2, 12, 10));
  int tries = 0;
  // Button 4 ends at y 120 and button 1 begins at y 12, so y 124 and y 5 fall below and above the
  // band; x 36 and 156 fall to its left and right. The keys 9, n and r name no choice either.
  for (const char* ignored :
       {"click 100 124", "click 36 50", "click 156 50", "click 100 5", "key 9", "key n", "key r"}) {
    session.Send(ignored);
    const Snap after = session.SnapNow("ignored" + std::to_string(++tries));
    EXPECT_EQ(after.Cells(19, 6, 15), "CLICK ON CHOICE") << ignored << " must not answer";
    EXPECT_EQ(Trimmed(after.rows[21]), "") << ignored << " must not answer";
  }
  // Button 1 ends at y 36 and button 2 begins at y 40, so this point touches neither, yet it
  // counts as choice 1.
  session.Send("click 100 38");  // the gap under button 1
  const Snap end = session.SnapNow("end");
  EXPECT_EQ(Trimmed(end.rows[21]), "Your choice was (1) " + first);
  // The chosen button gets a sunken outline: grey above it, bright white along its right side.
  EXPECT_EQ(end.At(100, 11), 8);
  EXPECT_EQ(end.At(157, 30), 15);
}

TEST_F(QuizScreen, StartingClockSeedsTheShuffle) {
  WriteCatalogue(folder, TwoQuestionGame);
  // Plays a whole run from the given clock and returns the slot where Nf3, the right answer, was
  // shown. The session is finished before returning, so the next call starts anew from its own
  // clock.
  auto rightSlot = [&](const std::string& clock) {
    Session session(folder);
    OpenGame(session, 1, 1, "07-04-1998", clock);
    StepToFirstQuestion(session);
    const int slot = SlotOf(session.SnapNow("question"), "Nf3");
    session.Send("key x");
    session.Finish();
    return slot;
  };
  std::set<int> slots;
  for (const char* clock :
       {"08:00:00", "09:13:27.50", "12:00:00", "17:45:01", "21:30:30", "23:59:59"}) {
    const int slot = rightSlot(clock);
    EXPECT_NE(slot, 0) << clock;
    EXPECT_EQ(rightSlot(clock), slot) << "a run is repeatable from its clock " << clock;
    slots.insert(slot);
  }
  // A shuffle that ignored the clock would pass the repeat check above but leave a single slot in
  // the set.
  EXPECT_GT(slots.size(), 1u) << "the right answer lands in more than one slot";
}

TEST_F(QuizScreen, ExitAndMainActWhileTheQuizWaits) {
  WriteCatalogue(folder, TwoQuestionGame);
  const std::string start = "clock 10:00:00\nkey n\nkey 4\nkey enter\n";
  // If x ends the program, the snap line after it is not run, so the missing never.txt is the
  // proof that x took effect.
  EXPECT_EQ(folder.RunScript(start + "key x\nsnap never\n").status, 0);
  EXPECT_FALSE(folder.Exists("never.txt"));
  EXPECT_EQ(folder.RunScript(start + "key m\nsnap menu\n").status, 0);
  EXPECT_EQ(Trimmed(folder.Snap("menu").rows[2]), "CLICK ON YOUR CHOICE");
  // Three more keys play up to the first question, so m, and x below, are tried while an answer is
  // awaited.
  EXPECT_EQ(folder.RunScript(start + "key a\nkey b\nkey c\nkey m\nsnap menu2\n").status, 0);
  EXPECT_EQ(Trimmed(folder.Snap("menu2").rows[2]), "CLICK ON YOUR CHOICE");
  EXPECT_EQ(folder.RunScript(start + "key a\nkey b\nkey c\nkey x\nsnap never2\n").status, 0);
  EXPECT_FALSE(folder.Exists("never2.txt"));
}

TEST_F(QuizScreen, AnotherGameAfterMainStartsAfresh) {
  WriteCatalogue(folder, TwoQuestionGame);
  folder.WriteLines("fame.txt", std::vector<std::string>(80, ""));
  Session session(folder);
  OpenGame(session, 1, 1);
  PlayToHallOfFame(session, true, true);
  session.Send("key m");
  session.Send("key 4");
  session.Send("key enter");
  EXPECT_EQ(Trimmed(session.SnapNow("again").rows[22]), "CLICK OR PRESS ANY KEY TO CONTINUE");
  session.Send("key space");
  EXPECT_EQ(session.SnapNow("listed").Cells(2, 11, 5), " 1.e4") << "the move list is back";
  session.Send("key space");
  session.Send("key space");
  AnswerByDigit(session, "question", FirstCandidates, false);
  // The finished game offered 12 points, so a total carried over would read 17 after the slash.
  EXPECT_EQ(session.SnapNow("scored").Cells(13, 8, 7), " 0 / 5 ") << "both totals start again";
  // Main in the middle of a question leaves nothing behind either.
  session.Send("key m");
  session.Send("key 4");
  session.Send("key enter");
  for (int line = 1; line <= 3; ++line) session.Send("key space");
  AnswerByDigit(session, "question2", FirstCandidates, true);
  // Points kept from the interrupted game would show as 5 / 10.
  EXPECT_EQ(session.SnapNow("scored2").Cells(13, 8, 7), " 5 / 5 ");
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
}

struct HeadingCase {
  int page, row;
  // rows[0] is unused: screen row r is kept at index r - 14, which gives 1 to 6 for rows 15 to 20.
  const char* rows[7];  // screen rows 15 to 20 of the left-hand pane
};

TEST_F(QuizScreen, GameHeadingNamesPlayersPlaceAndYear) {
  std::vector<std::string> catalogue;
  for (int g = 1; g <= 20; ++g) {
    catalogue.push_back("game.txt");
    // Game 3 is quoted because its title holds a comma, which would otherwise split it into two
    // items.
    catalogue.push_back(g == 3 ? "\"03 North, South Here 1990  1-0\""
                               : "01 Alpha-Beta Town 1990  1-0");
  }
  for (int g = 1; g <= 20; ++g) {
    catalogue.push_back("ogame.txt");
    catalogue.push_back("21 Red-Blue Land 1956  1-0");
  }
  // In the second case the blank after the comma takes a heading slot of its own, so row 17 is
  // empty and the year moves down from row 19 to row 20.
  const HeadingCase cases[] = {
      {1, 1, {"", "", "Alpha", "Beta", "Town", "1990", ""}},
      {1, 3, {"", "", "North,", "", "South", "Here", "1990"}},
      {2, 1, {"", "OLYMPIAD MATCH 1956", "Red", "Blue", "Land", "1956", ""}},
  };
  for (const auto& c : cases) {
    WriteCatalogue(folder, TwoQuestionGame);
    folder.WriteLines("rategame.txt", catalogue);
    Session session(folder);
    OpenGame(session, c.page, c.row);
    const Snap snap = session.SnapNow("heading");
    for (int r = 15; r <= 20; ++r)
      EXPECT_EQ(Trimmed(snap.Cells(r, 1, 25)), c.rows[r - 14])
          << "page " << c.page << " row " << c.row << " screen row " << r;
    // The loop trims what it reads, so the start of the line at column 3 needs a check of its own.
    if (c.page == 2) {
      EXPECT_EQ(snap.Cells(15, 3, 19), "OLYMPIAD MATCH 1956");
    }
    session.Send("key x");
    session.Finish();
  }
}

}  // namespace

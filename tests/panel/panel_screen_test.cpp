// The companion panel through the headless runner: shown beside the screen by `panel on`, read
// back from the snapshots like every screen, during a game and with a history of games.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/quiz_game.h"

using namespace QuizGame;

namespace {

constexpr int Grey = 8, Magenta = 5, Brown = 6, Blue = 1, Red = 4, Green = 2;
constexpr int PanelLeft = 640;

// A row of the panel, from its column 1 (column 81 of the snapshot).
std::string PanelRow(const Snap& snap, int row) { return Trimmed(snap.Text(row, 81)); }

// Pixels of the colour in panel columns first to last of a row.
int PanelColour(const Snap& snap, int row, int first, int last, int colour) {
  return snap.CountInRow(row, 80 + first, 80 + last, colour);
}

class PanelScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteCatalogue(folder, TwoQuestionGame);
    folder.WriteLines("fame.txt", std::vector<std::string>(80, ""));
  }
  RunFolder folder;
};

TEST_F(PanelScreen, DuringAGameItShowsTheMovesTheSideToMoveAndTheQuestions) {
  Session session(folder);
  session.Send("panel on");
  OpenGame(session, 1, 3);
  const Snap start = session.SnapNow("start");
  ASSERT_EQ(start.width, 960);
  EXPECT_EQ(PanelRow(start, 2), "GAME 3");
  EXPECT_EQ(PanelRow(start, 3), "Alpha-Beta Town 1990");
  EXPECT_EQ(start.Cells(5, 103, 17), std::string(17, ' ')) << "no move yet";
  EXPECT_EQ(PanelRow(start, 15), "White to move               Won 0 of 0");
  EXPECT_EQ(PanelRow(start, 16), "Stepping to the first question");

  session.Send("key space");
  const Snap first = session.SnapNow("first");
  EXPECT_EQ(first.Cells(5, 103, 12), "  1.e4      ");
  EXPECT_GT(PanelColour(first, 5, 27, 28, Magenta), 0) << "e4 is the last move";
  EXPECT_EQ(PanelRow(first, 15).substr(0, 13), "Black to move");

  session.Send("key space");
  session.Send("key space");
  const Snap question1 = session.SnapNow("question1");
  EXPECT_EQ(question1.Cells(5, 103, 15), "  1.e4     e5  ");
  EXPECT_EQ(PanelColour(question1, 5, 27, 28, Magenta), 0) << "e4 is no longer the last move";
  EXPECT_GT(PanelColour(question1, 5, 27, 28, Grey), 0);
  EXPECT_GT(PanelColour(question1, 5, 34, 35, Magenta), 0);
  EXPECT_EQ(PanelRow(question1, 15), "White to move               Won 0 of 0");
  EXPECT_EQ(PanelRow(question1, 16), "Question 1: 5 points at stake");
  EXPECT_GT(PanelColour(question1, 16, 2, 30, Brown), 0);

  const int right = SlotOf(question1, "Nf3");
  session.Send("key " + std::to_string(right % 4 + 1));
  const Snap question2 = session.SnapNow("question2");
  EXPECT_EQ(question2.Cells(6, 103, 16), "  2.Nf3    Nc6  ");
  EXPECT_GT(PanelColour(question2, 6, 34, 36, Magenta), 0) << "Nc6 is the last move";
  EXPECT_EQ(PanelColour(question2, 6, 27, 29, Magenta), 0);
  EXPECT_EQ(PanelRow(question2, 15), "White to move               Won 0 of 5");
  EXPECT_EQ(PanelRow(question2, 16), "Question 2: 7 points at stake");
  EXPECT_EQ(PanelRow(question2, 23), "1 wrong 0/5");
  EXPECT_GT(PanelColour(question2, 23, 5, 9, Red), 0);

  session.Send("key " + std::to_string(SlotOf(question2, "Bb5")));
  session.Send("key m");
  const Snap menu = session.SnapNow("menu");
  EXPECT_EQ(PanelRow(menu, 2), "HISTORY");
  EXPECT_EQ(PanelRow(menu, 3), "1 game played") << "the record ran out: the game was finished";
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
}

// The panel only looks on: the same game with the panel hidden shows the same screen, pixel for
// pixel, and the same answers are right.
TEST_F(PanelScreen, TheScreenBesideItIsTheScreenWithoutIt) {
  Snap shots[2];
  for (int shown = 0; shown < 2; ++shown) {
    Session session(folder);
    if (shown) session.Send("panel on");
    OpenGame(session, 1, 2);
    StepToFirstQuestion(session);
    const Snap question1 = session.SnapNow("question1");
    session.Send("key " + std::to_string(SlotOf(question1, "Nf3")));
    shots[shown] = session.SnapNow("question2");
    session.Send("key x");
    EXPECT_EQ(session.Finish(), 0);
  }
  ASSERT_EQ(shots[0].width, 640);
  ASSERT_EQ(shots[1].width, 960);
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < PanelLeft; ++x)
      ASSERT_EQ(shots[1].At(x, y), shots[0].At(x, y)) << x << "," << y;
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(shots[1].Cells(row, 1, 80), shots[0].Cells(row, 1, 80)) << "row " << row;
  EXPECT_EQ(shots[1].palette, shots[0].palette);
}

// The pixel row of the top of a score's bar, and the left edge of bar i (from 0).
int BarTop(int score) { return 167 - int(score * 1.8 + 0.5); }
int BarLeft(int i) { return PanelLeft + 32 + 14 * i; }

TEST_F(PanelScreen, OnTheMenuAfterThreeGamesItShowsTheHistory) {
  Session session(folder);
  session.Send("panel on");
  OpenGame(session, 1, 1);
  PlayToHallOfFame(session, true, true);  // game 1: 12
  session.Send("key m");
  session.Send("key 4");
  session.Send("key enter");
  PlayToHallOfFame(session, false, false);  // game 1 again: 0
  session.Send("key m");
  session.Send("key 4");
  session.Send("key down");
  session.Send("key enter");
  PlayToHallOfFame(session, true, false);  // game 2: 5
  session.Send("key m");
  const Snap menu = session.SnapNow("menu");
  EXPECT_TRUE(menu.Shows("CLICK ON YOUR CHOICE"));
  EXPECT_EQ(PanelRow(menu, 2), "HISTORY");
  EXPECT_EQ(PanelRow(menu, 3), "3 games played");
  EXPECT_EQ(PanelRow(menu, 5), "LAST 20 SCORES, OUT OF 50");
  EXPECT_EQ(PanelRow(menu, 6), "50");
  EXPECT_EQ(PanelRow(menu, 12), "0");
  EXPECT_EQ(PanelRow(menu, 14), "Average of the last 3: 5.7");
  EXPECT_EQ(PanelRow(menu, 15), "category 5 player");
  EXPECT_EQ(PanelRow(menu, 17), "GAME                       BEST LATEST");
  EXPECT_EQ(PanelRow(menu, 18), "2 Alpha-Beta Town 1990       5      5");
  EXPECT_EQ(PanelRow(menu, 19), "1 Alpha-Beta Town 1990      12      0");
  EXPECT_EQ(PanelRow(menu, 20), "");
  // The bars: 12, then 0 (a sliver on the base line), then the latest, 5, in magenta.
  const int scores[] = {12, 0, 5};
  for (int i = 0; i < 3; ++i) {
    const int colour = i == 2 ? Magenta : Blue, x = BarLeft(i) + 4;
    const int top = std::min(BarTop(scores[i]), 166);
    EXPECT_EQ(menu.At(x, top), colour) << "bar " << i;
    EXPECT_EQ(menu.At(x, 167), colour) << "bar " << i;
    EXPECT_NE(menu.At(x, top - 1), colour) << "bar " << i;
  }
  EXPECT_NE(menu.At(BarLeft(3) + 4, 166), Blue) << "no fourth bar";
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
}

// A longer history from history.csv: the last 20 games are drawn and the last 10 averaged; the
// games list keeps the most recently played.
TEST_F(PanelScreen, TheChartShowsTheLastTwentyAndTheAverageTheLastTen) {
  std::string history = "date,game,title,score,possible,band\r\n";
  for (int i = 1; i <= 25; ++i)
    history += "2026-01-01T10:00:00," + std::to_string(i) + ",Game " + std::to_string(i) + "," +
               std::to_string(2 * i) + ",50,x\r\n";
  folder.Write("history.csv", history);
  Session session(folder);
  session.Send("panel on");
  const Snap title = session.SnapNow("title");
  EXPECT_EQ(PanelRow(title, 3), "25 games played");
  EXPECT_EQ(PanelRow(title, 14), "Average of the last 10: 41.0");
  EXPECT_EQ(PanelRow(title, 15), "national master");
  EXPECT_EQ(PanelRow(title, 18), "25 Game 25                   50     50");
  EXPECT_EQ(PanelRow(title, 22), "21 Game 21                   42     42");
  EXPECT_EQ(PanelRow(title, 23), "and 20 more games played");
  for (int i = 0; i < 20; ++i) {
    const int score = 2 * (i + 6), colour = i == 19 ? Magenta : Blue;
    EXPECT_EQ(title.At(BarLeft(i) + 4, BarTop(score)), colour) << "bar " << i;
    EXPECT_NE(title.At(BarLeft(i) + 4, BarTop(score) - 1), colour) << "bar " << i;
  }
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
}

TEST_F(PanelScreen, ShownOrHiddenIsRememberedInThePlayFolder) {
  EXPECT_EQ(folder.RunScript("snap plain\nkey x\n").status, 0);
  EXPECT_EQ(folder.Snap("plain").width, 640) << "hidden at first";
  EXPECT_FALSE(folder.Exists("panel.txt"));
  EXPECT_EQ(folder.RunScript("panel on\nkey x\n").status, 0);
  EXPECT_EQ(folder.Read("panel.txt"), "on\r\n");
  EXPECT_EQ(folder.RunScript("snap again\nkey x\n").status, 0);
  EXPECT_EQ(folder.Snap("again").width, 960);
  EXPECT_EQ(PanelRow(folder.Snap("again"), 2), "HISTORY");
  EXPECT_EQ(folder.RunScript("panel off\nsnap off\nkey x\n").status, 0);
  EXPECT_EQ(folder.Snap("off").width, 640);
  EXPECT_EQ(folder.Read("panel.txt"), "off\r\n");
  const Support::RunResult bad = folder.RunScript("panel maybe\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.errors.find("panel expects on or off"), std::string::npos) << bad.errors;
}

TEST_F(PanelScreen, WhatCouldNotBeSavedIsShownInRed) {
  std::filesystem::create_directory(folder.path + "/history.csv");
  Session session(folder);
  session.Send("panel on");
  OpenGame(session, 1, 1);
  PlayToHallOfFame(session, true, true);
  const Snap fame = session.SnapNow("famescreen");
  EXPECT_EQ(PanelRow(fame, 23), "NOT SAVED: history.csv");
  EXPECT_EQ(PanelRow(fame, 24), "it is a directory, not a file");
  EXPECT_GT(PanelColour(fame, 23, 2, 39, Red), 0);
  EXPECT_EQ(PanelRow(fame, 3), "1 game played") << "the game counts for this run";
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
}

}  // namespace

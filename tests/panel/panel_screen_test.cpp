// The companion panel through the headless runner: shown beside the screen by `panel on`, read
// back from the snapshots like every screen, during a game and with a history of games.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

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
  for (const bool lines : {false, true}) {
    SCOPED_TRACE(lines ? "with the lines file" : "without a lines file");
    if (lines) folder.Write("game.lines", TwoQuestionLines);
    Snap shots[2];
    for (int shown = 0; shown < 2; ++shown) {
      Session session(folder);
      session.Send(shown ? "panel on" : "panel off");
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
}

// The small board: squares of 18 x 14 pixels from (24, 56) of the panel, White at the foot in
// the games of odd rows; the squares of the move just played framed in light magenta.
constexpr int LightMagenta = 13, DarkSquare = 9, LightSquare = 11;

int SquareX(const std::string& square) { return PanelLeft + 24 + (square[0] - 'a') * 18; }
int SquareY(const std::string& square) { return 56 + ('8' - square[1]) * 14; }

bool Framed(const Snap& snap, const std::string& square) {
  const int x = SquareX(square), y = SquareY(square);
  return snap.At(x, y) == LightMagenta && snap.At(x + 17, y + 13) == LightMagenta;
}

// Pixels of a piece on the square: neither square colour nor the frame.
int PiecePixels(const Snap& snap, const std::string& square) {
  int count = 0;
  for (int y = SquareY(square) + 1; y < SquareY(square) + 13; ++y)
    for (int x = SquareX(square) + 1; x < SquareX(square) + 17; ++x) {
      const int c = snap.At(x, y);
      count += c != DarkSquare && c != LightSquare && c != LightMagenta;
    }
  return count;
}

// A move the board shows as just played: both its squares framed, the piece on its target
// and none left where it came from.
void ExpectPlayed(const Snap& snap, const std::string& move, const std::string& where) {
  const std::string from = move.substr(0, 2), to = move.substr(2, 2);
  EXPECT_TRUE(Framed(snap, from) && Framed(snap, to)) << where << ": " << move << " framed";
  EXPECT_GT(PiecePixels(snap, to), 20) << where << ": a piece on " << to;
  EXPECT_EQ(PiecePixels(snap, from), 0) << where << ": " << from << " empty";
}

// At a question the board shows its position, the opponent's last move framed; after a wrong
// answer F4 steps through the player's move and its refutation in order, F3 steps back and,
// from the question's position, back to the game now; F5 and the panel's buttons show the
// game's line.
TEST_F(PanelScreen, TheSmallBoardStepsThroughTheLineAfterAWrongAnswer) {
  folder.Write("game.lines", TwoQuestionLines);
  Session session(folder);
  session.Send("panel on");
  OpenGame(session, 1, 1);
  StepToFirstQuestion(session);
  const Snap question1 = session.SnapNow("question1");
  ExpectPlayed(question1, "e7e5", "at the question");
  EXPECT_EQ(PanelRow(question1, 13), "THE GAME NOW");
  const int right = SlotOf(question1, "Nf3"), wrong = right % 4 + 1;
  const std::string chosen = Trimmed(question1.Cells(2 * wrong, 12, 4));
  // Each wrong candidate's line in coordinates, the candidate first, and as the panel writes it.
  struct Refuted {
    std::vector<std::string> moves;
    std::string rows[2];  // the panel's rows 17 and 18
  };
  const std::map<std::string, Refuted> lines = {
      {"Nc3", {{"b1c3", "g8f6", "f2f4", "d7d5"}, {"You  Nc3? Nf6 f4 d5: level, -2.3", ""}}},
      {"Bc4", {{"f1c4", "g8f6", "d2d3", "f8c5"}, {"You  Bc4? Nf6 d3 Bc5: level, -4.6", ""}}},
      {"d4",
       {{"d2d4", "e5d4", "d1d4", "b8c6", "d4e3"},
        {"You  d4? exd4 Qxd4 Nc6 Qe3:", "slightly worse, -12.8"}}}};
  ASSERT_TRUE(lines.count(chosen)) << chosen;
  const auto& [moves, rows] = lines.at(chosen);
  session.Send("key " + std::to_string(wrong));

  const Snap question2 = session.SnapNow("question2");
  EXPECT_EQ(PanelRow(question2, 13), "THE GAME NOW") << "a new question: the game";
  ExpectPlayed(question2, "b8c6", "at the next question");
  EXPECT_EQ(PanelRow(question2, 17), rows[0]);
  EXPECT_EQ(PanelRow(question2, 18), rows[1]);
  EXPECT_EQ(PanelRow(question2, 19), "Game Nf3! Nc6 Bb5 a6 Ba4 Nf6 O-O Be7");
  EXPECT_EQ(PanelRow(question2, 20), "Re1: level, +0.30");
  const int plies = int(moves.size());
  session.Send("key f4");
  const Snap start = session.SnapNow("step0");
  EXPECT_EQ(PanelRow(start, 13), "Q1 YOURS 0/" + std::to_string(plies));
  ExpectPlayed(start, "e7e5", "the question's position");
  for (int ply = 1; ply <= plies; ++ply) {
    session.Send("key f4");
    const Snap step = session.SnapNow("step" + std::to_string(ply));
    const std::string where = "step " + std::to_string(ply);
    EXPECT_EQ(PanelRow(step, 13), "Q1 YOURS " + std::to_string(ply) + "/" + std::to_string(plies));
    ExpectPlayed(step, moves[std::size_t(ply - 1)], where);
    EXPECT_GT(PanelColour(step, 17, 7, 39, Magenta), 0) << where << ": its move marked";
  }
  session.Send("key f4");
  EXPECT_EQ(PanelRow(session.SnapNow("past"), 13),
            "Q1 YOURS " + std::to_string(plies) + "/" + std::to_string(plies))
      << "the line's end holds";
  session.Send("key f3");
  ExpectPlayed(session.SnapNow("back"), moves[std::size_t(plies - 2)], "one step back");
  for (int ply = plies - 1; ply >= 0; --ply) session.Send("key f3");
  const Snap now = session.SnapNow("now");
  EXPECT_EQ(PanelRow(now, 13), "THE GAME NOW");
  ExpectPlayed(now, "b8c6", "the game now again");
  session.Send("key f5");
  EXPECT_EQ(PanelRow(session.SnapNow("yours"), 13), "Q1 YOURS 1/" + std::to_string(plies));
  session.Send("key f5");
  const Snap games = session.SnapNow("games");
  EXPECT_EQ(PanelRow(games, 13), "Q1 GAME'S 1/9");
  ExpectPlayed(games, "g1f3", "the game's move");
  session.Send("panel click 150 300");  // the >| button: the line's end
  const Snap end = session.SnapNow("end");
  EXPECT_EQ(PanelRow(end, 13), "Q1 GAME'S 9/9");
  ExpectPlayed(end, "f1e1", "the game's line's last move");
  // None of it reached the program: the question still waits for its answer.
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(end.Cells(row, 1, 80), question2.Cells(row, 1, 80)) << "row " << row;
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
}

// Without a lines file the panel shows the board and no lines, and its keys move nothing; a
// file it cannot read is named in red, and the game plays on as without one.
TEST_F(PanelScreen, WithoutLinesTheBoardShowsTheGameAndABadFileIsNamed) {
  for (const std::string lines : {"", "Q 1\nA Nf3 +0.30 52.8\n"}) {
    SCOPED_TRACE(lines.empty() ? "no lines file" : "a lines file of one row");
    if (!lines.empty()) folder.Write("game.lines", lines);
    Session session(folder);
    session.Send("panel on");
    OpenGame(session, 1, 1);
    StepToFirstQuestion(session);
    const Snap question1 = session.SnapNow("question1");
    session.Send("key " + std::to_string(SlotOf(question1, "Nf3") % 4 + 1));
    session.Send("key f4");
    const Snap question2 = session.SnapNow("question2");
    EXPECT_EQ(PanelRow(question2, 13), "THE GAME NOW");
    ExpectPlayed(question2, "b8c6", "the game now");
    EXPECT_EQ(PanelRow(question2, 17), "");
    EXPECT_EQ(PanelRow(question2, 19), "");
    EXPECT_EQ(PanelRow(question2, 23), "1 wrong 0/5");
    EXPECT_EQ(PanelRow(question2, 24), lines.empty() ? "" : "LINES IGNORED: game.lines");
    if (!lines.empty()) {
      EXPECT_GT(PanelColour(question2, 24, 2, 39, Red), 0);
    }
    session.Send("key x");
    EXPECT_EQ(session.Finish(), 0);
  }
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

// history.csv and reviews/ after whole games played through the headless runner: one line and
// one PGN per finished game, read by pgn-extract without a warning; nothing for a game left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "support/quiz_game.h"

using namespace QuizGame;
namespace fs = std::filesystem;

namespace {

// What a command writes on its standard output and standard error.
std::string Output(const std::string& command) {
  std::string text;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  char buffer[4096];
  for (std::size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, n);
  return text;
}

std::vector<std::string> Reviews(const RunFolder& folder) {
  std::vector<std::string> names;
  if (!folder.Exists("reviews")) return names;
  for (const auto& entry : fs::directory_iterator(folder.path + "/reviews"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The text with its line ends as blanks, as comments wrapped over lines read.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

class Records : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteCatalogue(folder, TwoQuestionGame);
    folder.WriteLines("fame.txt", std::vector<std::string>(80, ""));
  }
  RunFolder folder;
};

TEST_F(Records, EachFinishedGameAddsAHistoryLineAndAReviewThatPgnExtractReads) {
  Session session(folder);
  OpenGame(session, 1, 3, "11-30-2026", "23:00:00");
  StepToFirstQuestion(session);
  const int wrong = AnswerByDigit(session, "question1", FirstCandidates, false);
  AnswerByDigit(session, "question2", SecondCandidates, true);
  session.Send("key m");  // straight from "YOU HAVE FINISHED! " to the menu: already recorded
  session.Send("key 4");
  session.Send("key n");  // the Olympiad page: its first game is game 21
  session.Send("key enter");
  StepToFirstQuestion(session);
  AnswerByDigit(session, "question3", FirstCandidates, true);
  AnswerByDigit(session, "question4", SecondCandidates, true);
  session.Send("key n");
  session.Send("key n");
  session.Send("key x");
  ASSERT_EQ(session.Finish(), 0) << session.Errors();

  const std::vector<std::string> history = folder.ReadLines("history.csv");
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[0], "date,game,title,score,possible,band");
  EXPECT_EQ(history[1], "2026-11-30T23:00:03,3,Alpha-Beta Town 1990,7,12,category 5 player");
  EXPECT_EQ(history[2], "2026-11-30T23:00:06,21,Red-Blue Land 1956,12,12,category 4 player");

  const std::vector<std::string> reviews = Reviews(folder);
  ASSERT_EQ(reviews.size(), 2u);
  EXPECT_EQ(reviews[0], "2026-11-30_23-00-03_game03.pgn");
  EXPECT_EQ(reviews[1], "2026-11-30_23-00-06_game21.pgn");
  for (const std::string& name : reviews) {
    const std::string path = folder.path + "/reviews/" + name;
    EXPECT_EQ(Output("'" PGN_EXTRACT "' -r -s '" + path + "'"), "") << name;
    const std::string exported = OneLine(Output("'" PGN_EXTRACT "' -s '" + path + "'"));
    EXPECT_NE(exported.find("[Result \"1-0\"]"), std::string::npos) << exported;
    // pgn-extract writes the comments back with a blank inside each brace.
    EXPECT_NE(exported.find("1. e4 e5 2. Nf3 { Question 1, 5 points. Offered"), std::string::npos)
        << exported;
    EXPECT_NE(exported.find("Develops the knight. } 2... Nc6 3. Bb5 { Question 2, 7 points."),
              std::string::npos)
        << exported;
    EXPECT_NE(exported.find(": right, 7 of 7. The Spanish opening. } 3... Nf6 1-0"),
              std::string::npos)
        << exported;
  }
  const std::string first = OneLine(folder.Read("reviews/" + reviews[0]));
  EXPECT_NE(first.find("[Site \"Town\"] [Date \"1990.??.??\"] [Round \"?\"] [White \"Alpha\"] "
                       "[Black \"Beta\"]"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("{Played in the quiz on 2026-11-30 at 23:00:03: 7 of 12 points, "
                       "category 5 player.}"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("; chosen (" + std::to_string(wrong) + ") "), std::string::npos) << first;
  EXPECT_NE(first.find(": wrong, 0 of 5. The game's move was Nf3. Develops the knight.}"),
            std::string::npos)
      << first;
  const std::string second = OneLine(folder.Read("reviews/" + reviews[1]));
  EXPECT_NE(second.find("[Event \"Olympiad 1956\"] [Site \"?\"] [Date \"1956.??.??\"]"),
            std::string::npos)
      << second;
}

// With the lines file beside the record, the review carries the engine's line after the game's
// move at every question and the line after the player's move where it was wrong, as
// variations; and the source game's own tags.
TEST_F(Records, TheReviewHoldsTheLinesAsVariationsAndTheSourceTags) {
  folder.Write("game.lines", TwoQuestionLines);
  Session session(folder);
  OpenGame(session, 1, 3, "11-30-2026", "23:00:00");
  StepToFirstQuestion(session);
  const Snap question1 = session.SnapNow("question1");
  const int right = SlotOf(question1, "Nf3"), wrong = right % 4 + 1;
  const std::string chosen = question1.Cells(2 * wrong, 12, 4);
  session.Send("key " + std::to_string(wrong));
  AnswerByDigit(session, "question2", SecondCandidates, true);
  session.Send("key m");
  session.Send("key 5");
  ASSERT_EQ(session.Finish(), 0) << session.Errors();
  const std::vector<std::string> reviews = Reviews(folder);
  ASSERT_EQ(reviews.size(), 1u);
  const std::string path = folder.path + "/reviews/" + reviews[0];
  EXPECT_EQ(Output("'" PGN_EXTRACT "' -r -s '" + path + "'"), "");
  const std::string review = OneLine(folder.Read("reviews/" + reviews[0]));
  EXPECT_NE(review.find("[Event \"Club Cup\"] [Site \"Town\"] [Date \"1990.05.01\"] [Round \"3\"] "
                        "[White \"Alpha, Ann\"] [Black \"Beta, Bob\"] [Result \"1-0\"] "
                        "[ECO \"C60\"] [Annotator \"Quorvellan\"]"),
            std::string::npos)
      << review;
  EXPECT_NE(review.find("Develops the knight.} (2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. "
                        "Re1 {The engine: +0.30 for White, an expected score of 52.8 %.})"),
            std::string::npos)
      << review;
  const std::map<std::string, std::string> yours = {
      {"Nc3 ", "(2. Nc3 Nf6 3. f4 d5 {Your move: +0.05 for White"},
      {"Bc4 ", "(2. Bc4 Nf6 3. d3 Bc5 {Your move: -0.20 for White"},
      {"d4  ", "(2. d4 exd4 3. Qxd4 Nc6 4. Qe3 {Your move: -1.10 for White"}};
  ASSERT_TRUE(yours.count(chosen)) << chosen;
  EXPECT_NE(review.find(yours.at(chosen)), std::string::npos) << review;
  EXPECT_NE(review.find("The Spanish opening.} (3. Bb5 a6 4. Ba4 Nf6 5. O-O {The engine:"),
            std::string::npos)
      << review;
  std::size_t variations = 0;
  for (std::size_t at = 0; (at = review.find("{Your move:", at)) != std::string::npos; ++at)
    ++variations;
  EXPECT_EQ(variations, 1u) << "one line of the player's, for the one wrong answer";
}

TEST_F(Records, AGameLeftBeforeItsEndWritesNothing) {
  for (const char* leave : {"key m", "key x"}) {
    Session session(folder);
    OpenGame(session, 1, 1);
    StepToFirstQuestion(session);
    AnswerByDigit(session, "question1", FirstCandidates, true);
    session.SnapNow("question2");
    session.Send(leave);
    session.Send("key 5");  // QUIT, when Main has led to the menu
    EXPECT_EQ(session.Finish(), 0) << leave;
    EXPECT_FALSE(folder.Exists("history.csv")) << leave;
    EXPECT_FALSE(folder.Exists("reviews")) << leave;
  }
}

// A history.csv written elsewhere keeps its lines; a last line without its line end is ended.
TEST_F(Records, ANewGameIsAddedAfterTheLinesAlreadyThere) {
  const std::string before =
      "date,game,title,score,possible,band\r\n"
      "2026-01-01T10:00:00,5,\"A, B\",40,50,candidate master";
  folder.Write("history.csv", before);
  Session session(folder);
  OpenGame(session, 1, 1);
  PlayToHallOfFame(session, true, true);
  session.Send("key x");
  ASSERT_EQ(session.Finish(), 0);
  const std::string after = folder.Read("history.csv");
  EXPECT_EQ(after.substr(0, before.size() + 2), before + "\r\n");
  EXPECT_EQ(folder.ReadLines("history.csv").size(), 3u);
}

// Records that cannot be written never stop the quiz: the rating screen says what was not saved
// and why, and the hall of fame is saved as ever. A reviews folder that is a link is not written
// in, wherever it leads.
TEST_F(Records, AFailedWriteIsSaidAndNeverStopsTheQuiz) {
  const RunFolder elsewhere;
  const struct {
    const char* name;
    std::function<void()> plant;
    const char *what, *why;
  } cases[] = {
      {"history.csv a folder", [&] { fs::create_directory(folder.path + "/history.csv"); },
       "NOT SAVED: history.csv", "it is a directory, not a file"},
      {"reviews a file", [&] { folder.Write("reviews", "not a folder"); }, "NOT SAVED: the review",
       "reviews is there, but not as a folder"},
      {"reviews a link",
       [&] { fs::create_directory_symlink(elsewhere.path, folder.path + "/reviews"); },
       "NOT SAVED: the review", "reviews is a symbolic link, not a folder"},
  };
  for (const auto& c : cases) {
    for (const char* name : {"history.csv", "reviews"}) fs::remove_all(folder.path + "/" + name);
    folder.WriteLines("fame.txt", std::vector<std::string>(80, ""));
    c.plant();
    Session session(folder);
    OpenGame(session, 1, 1);
    PlayToRating(session, true, true);
    const Snap rating = session.SnapNow("rating");
    EXPECT_EQ(Trimmed(rating.rows[22]), c.what) << c.name;
    EXPECT_EQ(Trimmed(rating.rows[23]), c.why) << c.name;
    EXPECT_GT(rating.CountInRow(22, 1, 80, 4), 0) << c.name << ": the report is red";
    EXPECT_EQ(rating.CountInRow(22, 1, 13, 4) + rating.CountInRow(23, 1, 13, 4), 0)
        << c.name << ": within the box";
    session.Send("key n");
    const Snap fame = session.SnapNow("famescreen");
    EXPECT_EQ(Trimmed(fame.rows[23]), "12 was the highest score for game 1") << c.name;
    session.Send("key x");
    EXPECT_EQ(session.Finish(), 0) << c.name;
    EXPECT_EQ(folder.ReadLines("fame.txt")[0], " 12") << c.name;
  }
  EXPECT_TRUE(fs::is_empty(elsewhere.path));
}

// A copy stopped while it holds the history's lock keeps this one from adding its line: after a
// few seconds' wait the rating screen says so, and the review is saved all the same.
TEST_F(Records, AHistoryLockHeldByAStoppedCopyIsSaid) {
  int held[2];
  ASSERT_EQ(pipe(held), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const int lock = open((folder.path + "/history.csv.lock").c_str(), O_RDWR | O_CREAT, 0644);
    const bool taken = lock >= 0 && flock(lock, LOCK_EX) == 0;
    if (write(held[1], taken ? "y" : "n", 1) != 1) _exit(1);
    for (;;) pause();
  }
  char taken = 0;
  ASSERT_EQ(read(held[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  Session session(folder);
  OpenGame(session, 1, 1);
  PlayToRating(session, true, true);
  const Snap rating = session.SnapNow("rating");
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(Trimmed(rating.rows[22]), "NOT SAVED: history.csv");
  EXPECT_EQ(Trimmed(rating.rows[23]), "another copy is saving it");
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
  EXPECT_EQ(Reviews(folder).size(), 1u);
  for (int fd : held) close(fd);
}

// A game saved as all is well says nothing more on the rating screen.
TEST_F(Records, ASavedGameSaysNothingMore) {
  Session session(folder);
  OpenGame(session, 1, 1);
  PlayToRating(session, true, true);
  const Snap rating = session.SnapNow("rating");
  EXPECT_EQ(Trimmed(rating.rows[22]) + Trimmed(rating.rows[23]), "");
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0);
}

}  // namespace

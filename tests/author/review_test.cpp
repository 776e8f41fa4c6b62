#include <unistd.h>

#include "tool.h"

namespace {

using AuthorTest::Author;

const std::string Fixtures = FIXTURES;

bool EngineInstalled() {
  return access("/usr/games/stockfish", X_OK) == 0 ||
         std::system("command -v stockfish > /dev/null 2>&1") == 0;
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST(Review, ScoresEveryCandidateTheSameWayEachTime) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  const auto first = Author("review --depth 8 " + Fixtures + "/game.pgn", scratch);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(Count(first.out, " points\n"), 6) << first.out;
  EXPECT_EQ(Count(first.out, "  best "), 6);
  EXPECT_EQ(Count(first.out, "  answer "), 6);
  EXPECT_EQ(Count(first.out, "  other "), 18);
  EXPECT_NE(first.out.find("/game.pgn:11: move 6 Black, 9 points\n"), std::string::npos)
      << first.out;
  EXPECT_EQ(Author("review --depth 8 " + Fixtures + "/game.pgn", scratch).out, first.out);
}

TEST(Review, ReadsARecordThroughTheProgramsLoader) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  const auto run = Author("review --depth 4 " + Fixtures + "/game.txt", scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Count(run.out, "  answer "), 6);
  EXPECT_NE(run.out.find("game.txt:5: move 3 White, 9 points\n  best "), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("game.txt:14: move 6 Black"), std::string::npos) << run.out;
}

TEST(Review, ShowsMateAsMovesToMate) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "mate.pgn",
                    "[White \"A\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# {Q9: Qxe5+ Qh4 "
                    "Qh6 | Mate on f7} 1-0\n");
  const auto run = Author("review --depth 6 mate.pgn", scratch);
  EXPECT_NE(run.out.find("  best    Qxf7         #1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  answer  Qxf7         #1\n"), std::string::npos) << run.out;
  EXPECT_EQ(Count(run.out, "warning"), 0) << run.out;
}

TEST(Review, WarnsWhenADistractorBeatsAWeakAnswer) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "weak.pgn",
                    "[White \"A\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qh4 {Q9: Qxf7 Qd1 Qh3 | "
                    "The queen steps back} 1-0\n");
  const auto run = Author("review --depth 6 weak.pgn", scratch);
  EXPECT_NE(run.out.find("  best    Qxf7         #1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  other   Qxf7         #1  warning: better than the answer\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("  warning: the answer is more than 1 pawn worse than the best move\n"),
            std::string::npos)
      << run.out;
}

TEST(Review, SaysWhenTheEngineCannotRun) {
  const AuthorTest::ScratchFolder scratch;
  const auto run = Author("review --engine /nonexistent/engine " + Fixtures + "/game.pgn", scratch);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot start the engine /nonexistent/engine"), std::string::npos)
      << run.err;
}

}  // namespace

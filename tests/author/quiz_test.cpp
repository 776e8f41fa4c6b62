// quiz made to run as an author does: a collection with games it cannot use, a folder that
// check passes, and a second run that the cache spares the engine's work.
#include <unistd.h>

#include <regex>

#include "tool.h"

namespace {

using AuthorTest::Author;

const std::string Fixtures = FIXTURES;

using AuthorTest::EngineInstalled;

using AuthorTest::Has;

// quiz with its cache in the test's folder, at a depth that keeps the test short.
AuthorTest::Run Quiz(const std::string& arguments, const AuthorTest::ScratchFolder& scratch) {
  setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
  return Author("quiz --depth 6 --threads 4 " + arguments, scratch);
}

TEST(Quiz, MakesAFolderCheckPassesAndTellsWhyGamesAreLeftOut) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: quiz not tried";
  const AuthorTest::ScratchFolder scratch;
  const std::string pgn = Fixtures + "/collection.pgn";
  const auto run = Quiz("--out quiz " + pgn, scratch);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line : {
           ":19: A-B: left out: it starts from a set-up position (FEN), not the initial one\n",
           ":30: C-D: left out: not standard chess (Variant \"Chess960\")\n",
           ":47: E-F: left out: illegal move 7.Bxf7: ",
           ":56: comment never closed: left out: the PGN cannot be read\n",
       })
    EXPECT_TRUE(Has(run.err, pgn + line)) << line << "\n" << run.err;
  EXPECT_TRUE(Has(run.err,
                  "game 1 of 2: Kasparov-Topalov (Wijk aan Zee NED 1999): 8 questions for White\n"))
      << run.err;
  const auto check = Author("check quiz", scratch);
  EXPECT_EQ(check.out, "no problems found\n") << check.out;
  EXPECT_TRUE(Has(AuthorTest::Slurp(scratch / "quiz" / "rategame.txt"),
                  "01kastop.txt\r\n01   Kasparov-Topalov        Wijk\xa0"
                  "aan\xa0Zee  1999     1-0\r\n"));

  // Made again with other settings: what was searched before comes from the cache.
  const auto again = Quiz("--questions 7 --out quiz " + pgn, scratch);
  ASSERT_EQ(again.status, 0) << again.err;
  const std::regex all("every move at a glance \\(depth 2\\): (\\d+) searches, (\\d+) of them");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(again.err, m, all)) << again.err;
  EXPECT_EQ(m[1], m[2]);
  EXPECT_EQ(Author("check quiz", scratch).out, "no problems found\n");
}

TEST(Quiz, LeavesAFolderWithThePlayersFilesAlone) {
  const AuthorTest::ScratchFolder scratch;
  std::filesystem::create_directories(scratch / "played");
  AuthorTest::Write(scratch / "played" / "history.csv", "when,game\r\n");
  const auto run = Quiz("--out played " + Fixtures + "/collection.pgn", scratch);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.err, "played holds history.csv, which quiz did not write there")) << run.err;
  EXPECT_EQ(AuthorTest::Slurp(scratch / "played" / "history.csv"), "when,game\r\n");
}

}  // namespace

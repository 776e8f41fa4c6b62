// quiz made to run as an author does: a collection with games it cannot use, a folder that
// check passes, and a second run that the cache spares the engine's work.
#include <unistd.h>

#include <regex>
#include <sstream>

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
  // At this low depth too few of White's moves make questions: Black's are asked instead.
  EXPECT_TRUE(Has(run.err,
                  "game 2 of 2: Kasparov-Topalov (Wijk aan Zee NED 1999): 8 questions "
                  "for Black (the other side, too few for White alone)\n"))
      << run.err;
  EXPECT_TRUE(std::regex_search(
      run.err, std::regex("\nengine work: Kasparov-Topalov \\(Wijk aan Zee NED 1999\\): \\d+ "
                          "searches, [0-9.]+ s\nengine work: Anderssen-Dufresne .*\nengine "
                          "work: all games: \\d+ searches, [0-9.]+ s\n")))
      << run.err;
  const auto check = Author("check quiz", scratch);
  EXPECT_EQ(check.out, "no problems found\n") << check.out;
  EXPECT_TRUE(Has(AuthorTest::Slurp(scratch / "quiz" / "rategame.txt"),
                  "02kastop.txt\r\n02   Kasparov-Topalov        Wijk\xa0"
                  "aan\xa0Zee  1999     1-0\r\n"));

  // Made again with other settings: what was searched before comes from the cache.
  const auto again = Quiz("--questions 7 --out quiz " + pgn, scratch);
  ASSERT_EQ(again.status, 0) << again.err;
  const std::regex all("moves looked at \\(depth 6\\): (\\d+) searches, (\\d+) of them");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(again.err, m, all)) << again.err;
  EXPECT_EQ(m[1], m[2]);
  EXPECT_EQ(Author("check quiz", scratch).out, "no problems found\n");
  // Why a game is left out does not change with the number of questions wanted.
  auto leftOut = [](const std::string& err) {
    std::string lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
      if (line.find(": left out: ") != std::string::npos) lines += line + "\n";
    return lines;
  };
  EXPECT_EQ(leftOut(again.err), leftOut(run.err));
}

// Every search starts from a cleared hash: the folder is the same byte for byte whatever the
// number of engines and whatever the cache holds (empty, everything, or every other result, so
// that searches it lacks follow searches it holds in the same position).
TEST(Quiz, WritesTheSameFolderWhateverTheEnginesAndTheCache) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: quiz not tried";
  const AuthorTest::ScratchFolder scratch;
  const std::string pgn = Fixtures + "/collection.pgn";
  auto quiz = [&](const std::string& threads, const std::string& cache, const std::string& out) {
    setenv("XDG_CACHE_HOME", (scratch / cache).c_str(), 1);
    const auto run = Author(
        "quiz --difficulty-points --depth 6 --threads " + threads + " --out " + out + " " + pgn,
        scratch);
    EXPECT_EQ(run.status, 0) << out << ": " << run.err;
  };
  quiz("1", "cold1", "quiz1");
  quiz("3", "cold3", "quiz3");
  const std::string kept = AuthorTest::Slurp(scratch / "cold3" / "quorvellan" / "analysis.txt");
  std::string half;
  int line = 0;
  for (const auto& l : AuthorTest::Lines(kept, "\n"))
    if (++line % 2) half += l + "\n";
  std::filesystem::create_directories(scratch / "halfcache" / "quorvellan");
  AuthorTest::Write(scratch / "halfcache" / "quorvellan" / "analysis.txt", half);
  quiz("2", "cold1", "warm");
  quiz("1", "halfcache", "half");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scratch / "quiz1"))
    names.push_back(entry.path().filename().string());
  ASSERT_GE(names.size(), 6u);
  for (const char* other : {"quiz3", "warm", "half"})
    for (const auto& name : names)
      EXPECT_EQ(AuthorTest::Slurp(scratch / "quiz1" / name),
                AuthorTest::Slurp(scratch / other / name))
          << other << "/" << name;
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

// Games read as an author's files come: a byte order mark before the first tag, a move in
// coordinates, a null move late in a game; an engine that finds nothing keeps the test short.
TEST(Quiz, ReadsGamesAsWrittenAndTellsWhatItCannotPlay) {
  const AuthorTest::ScratchFolder scratch;
  setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
  const std::string long40 =
      "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O "
      "9. h3 Nb8 10. d4 Nbd7 11. Nbd2 Bb7 12. Bc2 Re8 13. Nf1 Bf8 14. Ng3 g6 15. a4 c5 "
      "16. d5 c4 17. Bg5 h6 18. Be3 Nc5 19. Qd2 h5 20. Bg5 Be7 ";
  AuthorTest::Write(scratch / "games.pgn",
                    "\xEF\xBB\xBF[Event \"A\"]\n[Site \"?\"]\n[Date \"2017\"]\n"
                    "[White \"Deep Blue (Computer)\"]\n[Black \"Kasparov, Garry\"]\n"
                    "[Result \"1-0\"]\n\n1. e4 e5 2. g1f3 Nc6 1-0\n\n"
                    "[Event \"B\"]\n[Site \"Leeds\"]\n[Date \"2018\"]\n[White \"C\"]\n"
                    "[Black \"D\"]\n[Result \"0-1\"]\n\n" +
                        long40 + "21. Z0 Nxe4 0-1\n");
  const auto run =
      Author("quiz --depth 6 --threads 2 --engine " + Fixtures + "/eof-engine --out quiz games.pgn",
             scratch);
  EXPECT_EQ(run.status, 1);
  for (const char* line : {
           "games.pgn:8: Deep Blue-Kasparov: left out: unreadable move 2.g1f3: written in "
           "coordinates, not SAN (Nf3)\n",
           "games.pgn:17: C-D: cut at 21.Z0 (a null move, which no player can play): its moves "
           "before it are used\n",
           "games.pgn:10: C-D (Leeds 2018): left out: ",
       })
    EXPECT_TRUE(Has(run.err, line)) << line << "\n" << run.err;
  EXPECT_FALSE(Has(run.err, "cannot be read")) << run.err;
}

// An engine that only ends when its input closes: each engine's pipes must be closed for it
// to end, whichever engine was started after it.
TEST(Quiz, EndsWithEnginesThatStopAtTheEndOfTheirInput) {
  const AuthorTest::ScratchFolder scratch;
  setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
  const std::string command = "cd '" + scratch.path.string() + "' && timeout 60 " +
                              QUORVELLAN_AUTHOR + " quiz --depth 6 --threads 4 --engine " +
                              Fixtures + "/eof-engine --out quiz " + Fixtures +
                              "/game.pgn > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << AuthorTest::Slurp(scratch / "err.txt");
  EXPECT_TRUE(Has(AuthorTest::Slurp(scratch / "err.txt"), "no game makes a quiz"));
}

// A 17-move game whose winner has too few questions with a tempting mistake beside them, and
// whose loser has fewer: only the last try, which lets a question do without a tempting wrong
// candidate, makes its quiz, and says so.
TEST(Quiz, MakesAShortGameAQuizWhereNothingTemptsBesideSomeAnswers) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: quiz not tried";
  const AuthorTest::ScratchFolder scratch;
  const auto run = Quiz("--out quiz " + Fixtures + "/short-game.pgn", scratch);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::regex_search(
      run.err, std::regex("\ngame 1: [1-9] of its questions have no tempting wrong candidate: "
                          "the game makes no quiz otherwise\n")))
      << run.err;
  EXPECT_TRUE(Has(run.err, "quiz: 1 game written to quiz")) << run.err;
  EXPECT_EQ(Author("check quiz", scratch).out, "no problems found\n");
}

}  // namespace

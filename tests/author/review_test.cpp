/*
 * Runs the authoring tool as a command and holds its exit status, output and error text to what
 * review, line and the option parser should give. Author returns one run's status, out and err;
 * Count and Has then look for exact text, so the spaces and newlines in the expected strings are
 * part of the check. Tests that need real searches skip without stockfish, while those on refused
 * input or an engine that cannot start run regardless. Files a test writes into its scratch folder
 * are named by relative path, as the tool works from there. One test reads the documents instead
 * of running the tool.
 */
#include <unistd.h>

#include <regex>

#include "author/options.h"
#include "author/rules.h"
#include "tool.h"

namespace {

using AuthorTest::Author;

const std::string Fixtures = FIXTURES;

using AuthorTest::EngineInstalled;

// Steps one character past each hit, so overlapping hits count too. Callers put a newline before a
// row's label to count rows and not the same word inside a line.
int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

using AuthorTest::Has;

// 3.Qh5 is a weaker move than the quiet developing ones offered beside it, and its explanation,
// too long for a row, names the next answer; at 4.Qxf7# every other queen move loses at once.
const char* const Scholar =
    "[White \"A\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 {Q5: d3 Nf3 Nc3 | The queen and bishop both aim "
    "at f7, and Qxf7 will mate unless Black defends it} Nf6 4. Qxf7# {Q5: Qxe5+ Qh4 Qh6 | "
    "Mate} 1-0\n";

// The manual page and the authoring guide tell review's default depth and the explanation's
// length limit as the tool has them.
TEST(Review, DocumentsTellTheToolsOwnDefaults) {
  const std::string root = Fixtures + "/../../..";
  // Author before :: is looked up only as a namespace or a type, so the constants below do not
  // clash with the function Author that runs the tool.
  struct Told {
    const char* file;
    const char* pattern;  // its first group a number the tool has
    int value;
  };
  // One constant stands under several wordings, each with its own pattern, so a change of default
  // must reach every sentence listed. Some patterns hold a line break, because the manual page's
  // source puts the macro and the number on separate lines.
  const Told told[] = {
      {"/docs/authoring.md", "at most (\\d+) characters", Author::MaxExplanation},
      {"/docs/authoring.md", "longer than (\\d+) characters", Author::MaxExplanation},
      {"/docs/authoring.md", "run over (\\d+) characters", Author::MaxExplanation},
      {"/docs/authoring.md", "depth D \\(default (\\d+), deep", Author::ReviewDepth},
      {"/docs/authoring.md", "at depth D \\(default (\\d+)\\) over", Author::QuizDepth},
      {"/packaging/quorvellan-author.6", "most (\\d+) characters", Author::MaxExplanation},
      {"/packaging/quorvellan-author.6", "\\.I n\\n\\((\\d+) by default\\)", Author::ReviewDepth},
      {"/packaging/quorvellan-author.6", "\\.B review\\n\\((\\d+) by default\\)",
       Author::ReviewDepth},
      {"/packaging/quorvellan-author.6", "\\.B quiz\\n\\((\\d+) by default\\)", Author::QuizDepth},
  };
  for (const Told& t : told) {
    const std::string text = AuthorTest::Slurp(root + t.file);
    const std::regex pattern(t.pattern);
    int found = 0;
    // Goes through all matches, not just the first: a number told twice in a document must be
    // right both times.
    for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m, ++found)
      EXPECT_EQ(std::stoi((*m)[1]), t.value) << t.file << ": " << (*m)[0];
    // Without this a reworded sentence would match nothing and the loop above would pass without
    // comparing a number.
    EXPECT_GT(found, 0) << t.file << " never says " << t.pattern;
  }
}

TEST(Review, ScoresEveryCandidateTheSameWayWhateverTheEngines) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  const auto first = Author("review --depth 8 --threads 1 " + Fixtures + "/game.pgn", scratch);
  EXPECT_EQ(first.status, 0) << first.err;
  // The fixture has 6 questions, and each block has one heading ending in "points", one best, one
  // depth2, one answer and one explain row. With three wrong candidates to a question, the other
  // rows come to 6 x 3 = 18.
  EXPECT_EQ(Count(first.out, " points\n"), 6) << first.out;
  EXPECT_EQ(Count(first.out, "\n  best "), 6);
  EXPECT_EQ(Count(first.out, "\n  depth2 "), 6);
  EXPECT_EQ(Count(first.out, "\n  answer "), 6);
  EXPECT_EQ(Count(first.out, "\n  other "), 18);
  EXPECT_EQ(Count(first.out, "\n  explain \""), 6);
  EXPECT_TRUE(Has(first.out, "/game.pgn:11: move 6 Black, 9 points\n")) << first.out;
  // The length is that of the text between the quotes, spaces included and the quotes left out: 30
  // here.
  EXPECT_TRUE(Has(first.out, "  explain \"Take the pawn and go on taking\" (30 characters)\n"));
  // Whole outputs are compared, so the number of engines may change neither a score nor the order
  // of the rows. The depth has to be the same in both runs, as another depth may score
  // differently.
  EXPECT_EQ(Author("review --depth 8 --threads 3 " + Fixtures + "/game.pgn", scratch).out,
            first.out);
}

TEST(Review, ReadsARecordThroughTheProgramsLoader) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  const auto run = Author("review --depth 4 --threads 2 " + Fixtures + "/game.txt", scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  // The record holds the same number of questions as the PGN fixture. The line numbers expected
  // below are those of the record file itself, 5 and 14.
  EXPECT_EQ(Count(run.out, "  answer "), 6);
  EXPECT_TRUE(Has(run.out, "game.txt:5: move 3 White, 9 points\n  best ")) << run.out;
  EXPECT_TRUE(Has(run.out, "game.txt:14: move 6 Black")) << run.out;
  EXPECT_FALSE(Has(run.out, "summary")) << "one file reviewed: no summary unless asked";
}

// The lines file beside the record is held to the search: a row whose reply or win-% the search
// does not bear out is named, with both.
TEST(Review, WarnsWhereTheLinesFileDisagreesWithTheSearch) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  // Both files are copied so that they lie side by side under the same stem, game, and the lines
  // file can be altered without touching the fixture.
  AuthorTest::Write(scratch / "game.txt", AuthorTest::Slurp(Fixtures + "/game.txt"));
  std::string lines = AuthorTest::Slurp(Fixtures + "/game.lines");
  // The 24 is the length of the row text searched for, and the new text is as long, so the columns
  // stay in place. Only the reply changes, from cxd5 to Qa5+; the win-% stays 48.2. If the
  // fixture's row were reworded, find would give npos and replace would throw, which fails the
  // test.
  lines.replace(lines.find("W d4   -0.20   48.2 cxd5"), 24, "W d4   -0.20   48.2 Qa5+");
  AuthorTest::Write(scratch / "game.lines", lines);
  const auto run = Author("review --depth 6 --threads 2 game.txt", scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  // The message gives the altered reply first and the search's own second, so an author sees which
  // of the two to look into.
  EXPECT_TRUE(Has(run.out,
                  "  lines:   the lines file answers d4 with Qa5+ (win 48.2), the search "
                  "with cxd5"))
      << run.out;
  // The test did not touch this row: the warning comes from the fixture as it stands.
  EXPECT_TRUE(Has(run.out, "  lines:   the lines file answers Nf3 with cxd5 (win 0.0)")) << run.out;
}

TEST(Review, ShowsMateAsMovesToMateAndTheLinesInSan) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "mate.pgn", Scholar);
  const auto run = Author("review --depth 6 mate.pgn", scratch);
  // Rows name the move without its check or mate sign, so Qxf7# is Qxf7 here, and the score #1
  // tells the mate in one.
  EXPECT_TRUE(Has(run.out, "  best    Qxf7       #1  win 100.0")) << run.out;
  // The answer is also the best move, so its loss is 0.0, and the shallow search in the d2 column
  // sees the mate as well.
  EXPECT_TRUE(Has(run.out, "  answer  Qxf7       #1  win 100.0  loss   0.0  d2      #1"))
      << run.out;
  // Unlike the row above it, the line of moves keeps the sign, with the move number in front.
  EXPECT_TRUE(Has(run.out, "  4.Qxf7#\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "  other   Qh6 ")) << run.out;
  // A wrong candidate's line begins with the candidate itself and goes on with the reply, here the
  // pawn taking the queen.
  EXPECT_TRUE(Has(run.out, "  4.Qh6 gxh6 ")) << run.out;
}

TEST(Review, WarnsOfEachFaultOfAQuestion) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "scholar.pgn", Scholar);
  const auto run = Author("review --depth 8 scholar.pgn", scratch);
  const auto second = run.out.find("move 4 White");
  // Has to stop the test here: with npos the second substr below would throw.
  ASSERT_NE(second, std::string::npos) << run.out;
  // Cuts the output at the second question's heading, so that a warning is credited to the
  // question it belongs to.
  const std::string first = run.out.substr(0, second), last = run.out.substr(second);
  EXPECT_TRUE(Has(first, "  warning: the answer is ")) << first;
  EXPECT_TRUE(Has(first, " points worse than the best move ")) << first;
  EXPECT_TRUE(Has(first, "  warning: Nf3 is better than the answer\n")) << first;
  // The explanation writes Qxf7 and the game Qxf7#: the two are matched although the mate sign is
  // missing.
  EXPECT_TRUE(Has(first, "  warning: the explanation names Qxf7, a move of the next question\n"))
      << first;
  // 79 is the length of the whole explanation in Scholar, three more than the 76 that fit.
  EXPECT_TRUE(Has(first,
                  "  warning: the explanation has 79 characters: at most 76 fit one row with "
                  "the full stop\n"))
      << first;
  // The answer mates and the other three queen moves lose at once, so none of them would draw a
  // player.
  EXPECT_TRUE(Has(last, "  warning: no wrong candidate is tempting\n")) << last;
  // One warning in all: the last question has no next one to give away, and its explanation,
  // "Mate", is short.
  EXPECT_EQ(Count(last, "warning"), 1) << last;
}

// "aim at f7" names the square the next answer, Qxf7#, lands on: a give-away as plain as its
// move, while that question is asked.
TEST(Review, WarnsOfAnExplanationNamingWhereTheNextAnswerLands) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "aim.pgn",
                    "[White \"A\"]\n\n1. e4 e5 2. Bc4 Nc6 3. Qh5 {Q5: d3 Nf3 Nc3 | The queen and "
                    "bishop both aim at f7} Nf6 4. Qxf7# {Q5: Qxe5+ Qh4 Qh6 | Mate} 1-0\n");
  // The option asks for the summary, which a single file does not get otherwise.
  const auto run = Author("review --depth 4 --summary aim.pgn", scratch);
  // This explanation names the square but not the move, so the warning cannot come from the check
  // on the next question's moves.
  EXPECT_TRUE(Has(run.out,
                  "  warning: the explanation names f7, the square the next question's "
                  "answer Qxf7 lands on\n"))
      << run.out;
  // Counted out of 1 although the file has 2 questions, because the last one has no next answer to
  // give away.
  EXPECT_TRUE(Has(run.out, "  explanations naming where the next answer lands:        1 of 1"))
      << run.out;
  // The same finding also goes to the error output, worded "captures on" since Qxf7 takes a pawn.
  EXPECT_TRUE(Has(run.err,
                  "the explanation names f7, the square the next question's answer Qxf7 "
                  "captures on"))
      << run.err;
}

TEST(Review, WarnsOfAWrongCandidateThatLosesLittleOrAlsoWins) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  // 1.d4 or 1.Nf3 against 1.e4; taking the knight or the c-pawn when Nf3 mates.
  AuthorTest::Write(scratch / "close.pgn",
                    "[White \"A\"]\n\n1. e4 {Q9: d4 Nf3 g4 | The king's pawn} e5 2. Nf3 Nc6 3. Bc4 "
                    "Nd4 4. Nxe5 Qg5 5. Nxf7 Qxg2 6. Rf1 Qxe4+ 7. Be2 Nf3# {Q9: Kxf7 Nxc2+ Qe3 | "
                    "Mate} 0-1\n");
  const auto run = Author("review --depth 8 close.pgn", scratch);
  // Only the start of the warning is checked: whether d4 comes out a little worse or a little
  // better than e4 at this depth is left open.
  EXPECT_TRUE(Has(run.out, "  warning: d4 ")) << run.out;
  // Nf3 is a wrong candidate only in the first question; in the second it is the answer, so this
  // warning can only be about White's first move.
  EXPECT_TRUE(Has(run.out, "  warning: Nf3 loses only ")) << run.out;
  EXPECT_FALSE(Has(run.out, "  warning: g4 ")) << run.out;
  // Black is to move and winning, yet the score has a plus: it is counted from the side of the
  // player who is asked.
  EXPECT_TRUE(Has(run.out, "  warning: Kxf7 also wins (+")) << run.out;
  EXPECT_TRUE(Has(run.out, "  warning: Nxc2 also wins (+")) << run.out;
  // A candidate that wins as well gets that warning alone, not a second one about how little it
  // loses.
  EXPECT_FALSE(Has(run.out, "  warning: Nxc2 loses only")) << run.out;
  // Qe3 puts the queen where the d2 or the f2 pawn takes it, so it is a proper wrong candidate and
  // draws no warning.
  EXPECT_FALSE(Has(run.out, "  warning: Qe3 ")) << run.out;
}

TEST(Review, SuggestsTemptingMovesThatLoseAndShowsTheTopThree) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "scholar.pgn", Scholar);
  const auto run = Author("review --depth 8 --suggest scholar.pgn", scratch);
  const std::string last = run.out.substr(run.out.find("move 4 White"));
  EXPECT_EQ(Count(last, "\n  top "), 3) << last;
  EXPECT_TRUE(Has(last, "\n  top 1   Qxf7       #1")) << last;
  // Where nothing qualifies, one row says so in place of the suggestions, so an author can tell it
  // from a run without --suggest.
  EXPECT_TRUE(Has(last, "  suggest (no tempting move loses 10 points)\n")) << last;
  const std::string first = run.out.substr(0, run.out.find("move 4 White"));
  EXPECT_EQ(Count(first, "\n  top "), 3) << first;
  // How many moves are suggested at this depth is left open; whatever rows there are must speak of
  // tempting. The row that says there is none has that word too, so it passes as well.
  for (std::size_t at = first.find("\n  suggest "); at != std::string::npos;
       at = first.find("\n  suggest ", at + 1)) {
    // Takes the row without its newlines: with one at 100 and the next at 140 it copies 39
    // characters from 101.
    const std::string row = first.substr(at + 1, first.find('\n', at + 1) - at - 1);
    EXPECT_TRUE(Has(row, " tempting ")) << row;
  }
  const auto game = Author("review --depth 8 --suggest " + Fixtures + "/game.pgn", scratch);
  EXPECT_TRUE(Has(game.out, ":9: move 3 White, 9 points\n")) << game.out;
  // A candidate already in the file that does its work is shown as one to keep, not suggested
  // anew.
  EXPECT_TRUE(Has(game.out, "\n  keep    Nf3 ")) << "a wrong candidate that tempts and loses";
}

TEST(Review, SumsUpAFolderOrSeveralFiles) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "scholar.pgn", Scholar);
  AuthorTest::Write(scratch / "second.pgn", Scholar);
  const auto files = Author("review --depth 4 scholar.pgn second.pgn", scratch);
  // Two files of 2 questions make 4, with 3 wrong candidates each 12. Naming several files brings
  // the summary unasked.
  EXPECT_TRUE(Has(files.out, "summary: 2 files, 4 questions, 12 wrong candidates\n")) << files.out;
  // Only the first question of each file has a next one, hence 2 of 2 and not 2 of 4.
  EXPECT_TRUE(Has(files.out,
                  "  explanations naming a move of the next question:        2 of 2 (100.0 %), "
                  "its answer in 2, target 0\n"))
      << files.out;
  // The 79-character explanation occurs once in each file, and the other is just "Mate": 2 of the
  // 4 are too long.
  EXPECT_TRUE(Has(files.out, "  explanations over 76 characters:                        2 of 4"))
      << files.out;
  const auto folder = Author("review --depth 4 .", scratch);
  EXPECT_TRUE(Has(folder.out, "./scholar.pgn:3: move 3 White")) << folder.out;
  // A folder without a catalogue is read in the order of its file names.
  EXPECT_LT(folder.out.find("./scholar.pgn:3:"), folder.out.find("./second.pgn:3:"));
  EXPECT_TRUE(Has(folder.out, "summary: 2 files, 4 questions")) << folder.out;
  const auto one = Author("review --depth 4 --summary scholar.pgn", scratch);
  EXPECT_TRUE(Has(one.out, "summary: 1 file, 2 questions, 6 wrong candidates\n")) << one.out;
}

TEST(Review, ReadsTheRecordsOfACataloguesFolderInItsOrder) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: review not tried";
  const AuthorTest::ScratchFolder scratch;
  const std::string record = AuthorTest::Slurp(Fixtures + "/game.txt");
  AuthorTest::Write(scratch / "zeta.txt", record);
  AuthorTest::Write(scratch / "alpha.txt", record);
  // The catalogue pairs a file name with a title line and puts zeta first, against the alphabet,
  // so reading by name would fail the order check.
  AuthorTest::Write(scratch / "rategame.txt", "zeta.txt\r\nOne\r\nalpha.txt\r\nTwo\r\n");
  const auto run = Author("review --depth 2 .", scratch);
  // If alpha were not read at all, its find would give npos, the largest value, and this would
  // still hold. The summary's 2 files and 12 questions below rule that out.
  EXPECT_LT(run.out.find("zeta.txt:5: move 3"), run.out.find("alpha.txt:5: move 3")) << run.out;
  EXPECT_TRUE(Has(run.out, "summary: 2 files, 12 questions")) << run.out;
}

TEST(Review, SaysWhenTheEngineCannotRun) {
  const AuthorTest::ScratchFolder scratch;
  // No skip here: the engine's path leads nowhere on purpose. Status 1 marks a run that failed, as
  // against 2 for wrong usage.
  const auto run = Author("review --engine /nonexistent/engine " + Fixtures + "/game.pgn", scratch);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.err, "cannot start the engine /nonexistent/engine")) << run.err;
}

TEST(Line, PlaysTheGameAndTheMovesGivenThenShowsTheEnginesLines) {
  if (!EngineInstalled()) GTEST_SKIP() << "stockfish is not installed: line not tried";
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "scholar.pgn", Scholar);
  const auto run =
      Author("line --ply 4 --moves \"Qh5 Nf6\" --depth 6 --multipv 2 scholar.pgn", scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "after 4 half-moves of scholar.pgn and 3.Qh5 Nf6\n")) << run.out;
  // The last two numbers check the counters: four half-moves since the pawn move 1...e5 (Bc4, Nc6,
  // Qh5, Nf6), and move 4 to come.
  EXPECT_TRUE(Has(run.out, "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4\n"))
      << run.out;
  EXPECT_TRUE(Has(run.out, "  8 r . b q k b . r\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "  4 . . B . P . . .\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "    a b c d e f g h\nWhite to move\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "\n  1  #1  win 100.0  4.Qxf7#\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "\n  2  ")) << run.out;
  // With --multipv 2 the list must end after the second line.
  EXPECT_FALSE(Has(run.out, "\n  3  ")) << run.out;

  // Scholar has 7 half-moves, the last one mate, so --ply 7 gives the final position, where there
  // is no move left to search.
  const auto mated = Author("line --ply 7 scholar.pgn", scratch);
  EXPECT_TRUE(Has(mated.out, "Black to move\ncheckmate\n")) << mated.out;
}

TEST(Line, RefusesAMoveThatIsNotLegalOrAPlyBeyondTheGame) {
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "scholar.pgn", Scholar);
  // After Qh5 it is Black's turn, and neither black knight reaches f3. White could play Nf3, so
  // the test also shows that the given moves change sides. The message counts within --moves, from
  // 1.
  const auto illegal = Author("line --ply 4 --moves \"Qh5 Nf3\" scholar.pgn", scratch);
  EXPECT_EQ(illegal.status, 1);
  EXPECT_TRUE(Has(illegal.err, "move 2 of --moves, \"Nf3\": ")) << illegal.err;
  const auto beyond = Author("line --ply 8 scholar.pgn", scratch);
  EXPECT_EQ(beyond.status, 1);
  EXPECT_TRUE(Has(beyond.err, "scholar.pgn: the game has 7 half-moves, not 8")) << beyond.err;
}

TEST(Options, NumbersAreWholeDecimalsInRangeOrAUsageError) {
  const AuthorTest::ScratchFolder scratch;
  struct Case {
    const char* arguments;
    // Looked for as a part of the error text, so some cases stop before the "not ..." that quotes
    // the value.
    const char* message;
  } cases[] = {
      {"make --game -1 x.pgn", "--game takes a whole number from 1 to 100000, not \"-1\""},
      {"make --game 99999999999 x.pgn", "--game takes a whole number from 1 to 100000"},
      {"make --number 4 x.pgn", "--number takes two digits from 01 to 40, not \"4\""},
      {"make --number 41 x.pgn", "--number takes two digits from 01 to 40"},
      {"review --depth 2x x.pgn", "--depth takes a whole number from 1 to 200, not \"2x\""},
      {"review --depth 0 x.pgn", "--depth takes a whole number from 1 to 200, not \"0\""},
      {"review --threads 0 x.pgn", "--threads takes a whole number from 1 to 256"},
      {"review --hash 1e3 x.pgn", "--hash takes a whole number from 1 to 65536"},
      {"line --ply -2 x.pgn", "--ply takes a whole number from 0 to 10000, not \"-2\""},
      {"line --multipv 501 x.pgn", "--multipv takes a whole number from 1 to 500"},
      {"review --depth", "--depth needs a value"},
      {"check --depth 3 data", "check takes no option --depth"},
      {"make a.pgn b.pgn", "make takes one file or folder"},
      {"review", "review needs a file or folder"},
      {"judge x.pgn", "no command \"judge\""},
      {"quiz --out q --side left x.pgn", "--side takes white, black or winner, not \"left\""},
      {"quiz --out q --questions 5 x.pgn", "--questions takes a whole number from 6 to 25"},
      {"quiz --out q --games 41 x.pgn", "--games takes a whole number from 1 to 40"},
      {"quiz x.pgn", "quiz needs --out FOLDER"},
      {"quiz --out q --suggest x.pgn", "quiz takes no option --suggest"},
      {"calibrate --levels 1350,x data",
       "--levels takes ratings from 100 to 4000 separated by "
       "commas, not \"1350,x\""},
      {"calibrate --levels 99 data", "--levels takes ratings from 100 to 4000"},
      {"calibrate --levels , data", "--levels needs at least one rating"},
      {"calibrate --answers 0 data", "--answers takes a whole number from 1 to 1000"},
      {"calibrate --depth 8 data", "calibrate takes no option --depth"},
      {"calibrate", "calibrate needs a file or folder"},
      {"check --set-points data", "check takes no option --set-points"},
  };
  // The test writes no x.pgn and no data folder, so each case must be refused for its arguments
  // before a file is opened. Several values lie one step outside their range, such as 41 for 40
  // and 501 for 500; 99999999999 does not fit a 32-bit int and must get the range message too.
  for (const auto& c : cases) {
    const auto run = Author(c.arguments, scratch);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(Has(run.err, std::string("quorvellan-author: ") + c.message)) << run.err;
    EXPECT_TRUE(Has(run.err, "usage: quorvellan-author make")) << c.arguments;
  }
}

}  // namespace

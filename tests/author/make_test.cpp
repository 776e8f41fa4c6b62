/*
 * Runs the author tool's make command on PGN games and checks what comes back: the exit status,
 * the game's record on the output, and the catalogue description and any problems on the error
 * stream. Each test makes its own scratch folder, writes its PGN there unless it uses the stored
 * fixture, and passes the folder to the run, so that bare file names are found in it. Games that
 * must be refused sit in a table that feeds one parameterised test, which looks for each message
 * at its file and line.
 */
#include "tool.h"

namespace {

using AuthorTest::Author;
using AuthorTest::Lines;

// A std::string rather than the bare macro, so that + can join it to the literals on either side.
const std::string Fixtures = FIXTURES;

// The fixture plays both castlings, an en passant capture and two promotions, and marks six
// questions, one with a comma in its explanation.
TEST(Make, WritesTheRecordLineByLine) {
  const AuthorTest::ScratchFolder scratch;
  const auto run = Author("make --number 07 " + Fixtures + "/game.pgn", scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  // Both texts are split at CR LF, so a record written with bare line feeds would come out as a
  // different number of lines. The size is asserted first because the loop indexes both lists by
  // the length of one.
  const auto expected = Lines(AuthorTest::Slurp(Fixtures + "/game.txt"), "\r\n");
  const auto made = Lines(run.out, "\r\n");
  ASSERT_EQ(made.size(), expected.size());
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
  // The whole error text is compared, not searched, so a single warning beside the description
  // would fail the test. The number keeps the leading zero it was given.
  EXPECT_EQ(run.err, "07   Tester-Probe            Leeds         1999     1-0\n");
}

// With team tags each surname is joined to its country. Twenty characters stand before Kolarov:
// two digits, three blanks, the 14 of Barcza-Hungary and one blank, so the 20 in the message
// counts from zero.
TEST(Make, LaysOutOlympiadDescriptionsWithCountries) {
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "o.pgn",
                    "[White \"Barcza, Gedeon\"]\n[Black \"Kolarov, Atanas\"]\n[WhiteTeam "
                    "\"Hungary\"]\n[BlackTeam \"Bulgaria\"]\n[Result \"0-1\"]\n\n1. e4 "
                    "{Q9: d4 c4 Nf3 | The king's pawn} e5 0-1\n");
  // The status is left unchecked: the one question is worth 9 points, and a total other than 50 is
  // a problem in the table of refused games. The description must still come first. Here the
  // option follows the file name, elsewhere it goes before it.
  const auto run = Author("make o.pgn --number 23", scratch);
  const auto err = Lines(run.err, "\n");
  ASSERT_FALSE(err.empty());
  EXPECT_EQ(err[0], "23   Barcza-Hungary Kolarov-Bulgaria                0-1");
  EXPECT_NE(run.err.find("black and country begin at character 20"), std::string::npos);
}

// The heading shows one word a row, the year on row 19 under the place: a place of two words
// pushes it onto the frame unless a no-break space joins them, written in UTF-8 in the PGN and
// as the one byte 160 in the catalogue.
TEST(Make, KeepsAPlaceJoinedByANoBreakSpaceInOneHeadingWord) {
  const AuthorTest::ScratchFolder scratch;
  // The text breaks off inside the Site tag, after "New"; the rest begins with "York", so the two
  // files differ in nothing but the character put between the words.
  const std::string game =
      "[White \"Byrne, Donald\"]\n[Black \"Fischer, Robert\"]\n[Date "
      "\"1956.10.17\"]\n[Result \"0-1\"]\n[Site \"New";
  const std::string moves = "York\"]\n\n1. e4 {Q9: d4 c4 Nf3 | The king's pawn} e5 0-1\n";
  AuthorTest::Write(scratch / "blank.pgn", game + " " + moves);
  AuthorTest::Write(scratch / "joined.pgn", game + "\xc2\xa0" + moves);
  const auto blank = Author("make --number 12 blank.pgn", scratch);
  // With a blank the heading takes the rows from 16 on for Byrne, Fischer, New and York, which
  // leaves row 20 for the year.
  EXPECT_NE(blank.err.find("the game heading shows the year on row 20"), std::string::npos)
      << blank.err;
  const auto joined = Author("make --number 12 joined.pgn", scratch);
  // The escape \xa0 ends at the Y, which is no hexadecimal digit; before a place whose second word
  // starts with A to F the literal would have to be split.
  EXPECT_EQ(Lines(joined.err, "\n")[0],
            "12   Byrne-Fischer           New\xa0York      1956     0-1");
  // The error text is not empty, since it holds the description, so only the absence of the
  // heading warning is checked.
  EXPECT_EQ(joined.err.find("heading"), std::string::npos) << joined.err;
}

// One refused game. The problem may be just the beginning of the message, since it is searched for
// and not compared whole.
struct Broken {
  const char* what;
  const char* movetext;
  const char* problem;  // "LINE: message", the PGN's line as the fixture below numbers it
};

// Each game's moves stand on line 4 of its file, after two tags and a blank line; the
// explanation problems are reported at the comment, here on the same line.
const Broken BrokenGames[] = {
    {"candidates all the legal moves",
     "1. Na3 c6 2. d3 Qa5+ 3. c3 {Q9: Bd2 Qd2 b4 | The pawn blocks the check} 1-0",
     "4: the candidates are all the legal moves of the position"},
    {"illegal move", "1. e4 e5 2. Ke3 1-0", "4: \"Ke3\" is not a legal move here"},
    {"illegal distractor", "1. e4 {Q9: d4 Nf6 c4 | A good start} 1-0", "4: \"Nf6\" is not a legal"},
    {"queen-side castling answer",
     "1. d4 d5 2. Nc3 Nc6 3. Bf4 Bf5 4. Qd2 Qd7 5. O-O-O {Q9: e3 e4 f3 | Long castling} 1-0",
     "4: \"0-0-0\" does not fit the four characters of a candidate"},
    {"long distractor", "1. Nc3 e5 2. Nf3 d5 3. Ng5 e4 4. d3 {Q9: Ncxe4 h3 a3 | Hm, no} 1-0",
     "4: \"Ncxe4\" does not fit"},
    {"repeated distractor", "1. e4 {Q9: d4 Nf3 Ng1f3 | The king's pawn} 1-0",
     "4: candidate 4 \"Nf3\" is the same move as candidate 3"},
    {"not SAN", "1. e4 {Q9: d4 Nf3 P-K4 | The king's pawn} 1-0",
     "4: \"P-K4\" is not a move in SAN"},
    {"distractor equal to answer", "1. e4 {Q9: d4 e4 c4 | The king's pawn} 1-0",
     "4: candidate 3 \"e4\" is the same move as candidate 1"},
    {"no bar", "1. e4 {Q9: d4 Nf3 c4 The king's pawn} 1-0", "4: a question comment reads"},
    {"two distractors", "1. e4 {Q9: d4 Nf3 | The king's pawn} 1-0",
     "4: a question needs exactly three"},
    {"quote in explanation", "1. e4 {Q9: d4 Nf3 c4 | The \"best\" pawn} 1-0",
     "4: an explanation cannot hold a double quote"},
    {"end-of-file mark in explanation", "1. e4 {Q9: d4 Nf3 c4 | The king's\x1a pawn} 1-0",
     "4: an explanation cannot hold the end-of-file mark Ctrl-Z"},
    {"short explanation", "1. e4 {Q9: d4 Nf3 c4 | Ok} 1-0",
     "4: an explanation shorter than 3 characters ends the game"},
    {"long explanation",
     "1. e4 {Q9: d4 Nf3 c4 | A pawn in the centre frees the queen and the bishop"
     " and then the knight goes on to f3} 1-0",
     "4: explanation of 85 characters"},
    {"explanation a character too long",
     "1. e4 {Q9: d4 Nf3 c4 | A pawn in the centre frees the queen and the bishop, and the knight"
     " goes next} 1-0",
     "4: explanation of 77 characters: at most 76 fit the message panel's row with the full "
     "stop"},
    {"explanation naming the next answer",
     "1. e4 {Q5: d4 Nf3 c4 | The king's pawn, and Nf3+ next} e5 2. Nf3 {Q5: Nc3 d4 Bc4 | "
     "Develops} 1-0",
     "4: the explanation names Nf3, the answer of the next question (line 4), which is asked "
     "while it is shown"},
    {"explanation naming a candidate of the next question",
     "1. e4 {Q5: d4 Nf3 c4 | The king's pawn frees the bishop for Bxc4} e5 2. Nf3 {Q5: Nc3 d4 Bc4 "
     "| Develops} 1-0",
     "4: the explanation names Bc4, a candidate of the next question (line 4)"},
    {"points short of 50", "1. e4 {Q9: d4 Nf3 c4 | The king's pawn} e5 1-0",
     "4: the points add up to 9, not 50"},
    {"underpromotion answer",
     "1. h4 g5 2. hxg5 h5 3. g6 Rh6 4. g7 Nf6 5. g8=N {Q9: g8=Q Rxh5 d4 | The knight forks} 1-0",
     "4: a question line promotes to a queen: its answer cannot underpromote"},
    {"no result", "1. e4 e5", "1: game has no result"},
};

class MakeRefuses : public testing::TestWithParam<Broken> {};

TEST_P(MakeRefuses, ReportsTheProblemAtItsLine) {
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "g.pgn",
                    std::string("[White \"A\"]\n[Black \"B\"]\n\n") + GetParam().movetext + "\n");
  const auto run = Author("make g.pgn", scratch);
  EXPECT_EQ(run.status, 1);
  // A search lets other problems stand beside the expected one: many of these games have a single
  // question of 9 points and so miss the total of 50 as well.
  EXPECT_NE(run.err.find(std::string("g.pgn:") + GetParam().problem), std::string::npos) << run.err;
}

// A new row in the table becomes a test of its own. GoogleTest demands a different name for each,
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, MakeRefuses, testing::ValuesIn(BrokenGames),
                         AuthorTest::NameOfCase());

// A file of two games is refused until --game picks one. It counts from 1, so 2 takes the game
// that opens with d4, and its record is that one move in coordinates.
TEST(Make, ChoosesOneGameOfMany) {
  const AuthorTest::ScratchFolder scratch;
  AuthorTest::Write(scratch / "two.pgn",
                    "[White \"A\"]\n\n1. e4 1-0\n\n[White \"B\"]\n\n1. d4 0-1\n");
  EXPECT_EQ(Author("make two.pgn", scratch).status, 1);
  const auto run = Author("make --game 2 two.pgn", scratch);
  EXPECT_EQ(run.out, "d2d4\r\n");
}

}  // namespace

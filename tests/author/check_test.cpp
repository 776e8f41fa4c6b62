/*
 * Runs the author tool's check command on scratch quiz folders and compares its exit status and
 * printed text with what each case expects. The helpers first build a folder that passes. A test
 * then changes as little as it can, by rewriting a file, replacing a line or deleting something,
 * and runs the check. The broken cases form a table that feeds one parameterised test, so a new
 * rule needs only a new entry. The helpers share the catalogue's layout of columns and line
 * numbers, so a change to a width or a line count there also shifts the numbers written into the
 * expected messages.
 */
#include <functional>

#include "tool.h"

namespace {

namespace fs = std::filesystem;
using AuthorTest::Author;
using AuthorTest::Slurp;
using AuthorTest::Write;

const std::string Fixtures = FIXTURES;

// Pads with blanks on the right but never cuts: resizing to the larger of the two widths leaves an
// overlong text whole, and the columns after it then move right. Pad("Leeds", 14) adds nine
// blanks.
std::string Pad(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// Zero or negative times give an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Two digits for 1 to 99, so 3 gives "03" and 40 gives "40"; the description columns count on this
// fixed width.
std::string Number(int g) { return (g < 10 ? "0" : "") + std::to_string(g); }

// Page one ends at game 20: 20 gives "game20.txt" and 21 gives "o21.txt".
std::string RecordName(int g) { return (g > 20 ? "o" : "game") + Number(g) + ".txt"; }

// Both forms come to the 55 characters the check asks for: 2 + 3 + 24 + 14 + 12 on page one and 2
// + 3 + 14 + 32 + 4 on page two. The last four characters hold the result, with a blank before
// "1-0" or "0-1".
std::string Description(int g) {
  if (g <= 20)
    return Number(g) + "   " + Pad("Tester-Probe", 24) + Pad("Leeds", 14) + "1999     1-0";
  return Number(g) + "   " + Pad("Ivkov-Yugo", 14) + Pad("Kolarov-Bulgaria", 32) + " 0-1";
}

std::string Catalogue(int games) {
  std::string text;
  for (int g = 1; g <= games; ++g) text += RecordName(g) + "\r\n" + Description(g) + "\r\n";
  return text;
}

// A folder the program can play: 40 games with the fixture's record, the documents and an
// empty hall of fame.
fs::path GoodFolder(const AuthorTest::ScratchFolder& scratch) {
  const fs::path dir = scratch / "games";
  // The folder must exist before the writes below put files into it.
  fs::create_directories(dir);
  Write(dir / "rategame.txt", Catalogue(40));
  const std::string record = Slurp(Fixtures + "/game.txt");
  // The games share one record, so a case can spoil a single game's file and leave the others as
  // they were.
  for (int g = 1; g <= 40; ++g) Write(dir / RecordName(g), record);
  // Only game 1 gets a lines file here, which is why the cases about rows all edit game01.lines.
  Write(dir / "game01.lines", Slurp(Fixtures + "/game.lines"));
  for (const char* document : {"rateintr.txt", "notation.txt", "hints.txt"})
    Write(dir / document, "A page of text.\r\n\r\nAnother line.\r\n");
  // Eighty empty lines are a hall of fame without entries; the case with 79 shows that the count
  // matters.
  Write(dir / "fame.txt", Repeat("\r\n", 80));
  return dir;
}

// Replaces line n (from 1) of a CR LF file.
void SetLine(const fs::path& file, int n, const std::string& text) {
  // There is no range check: n must lie between 1 and the number of lines, or the write below goes
  // outside the vector.
  auto lines = AuthorTest::Lines(Slurp(file), "\r\n");
  lines[n - 1] = text;
  std::string joined;
  // The last line gets its CR LF too, so an edit does not itself leave a line without its ending.
  for (const auto& line : lines) joined += line + "\r\n";
  Write(file, joined);
}

// Replaces line n (from 1) of game01.lines, or removes it when the text is "".
void SetRow(const fs::path& dir, int n, const std::string& text) {
  // This file is split and joined with a bare LF, unlike the CR LF text files, so SetLine would
  // not do here. Removing a row moves the later ones up by one: without row 7, the old row 8
  // becomes row 7.
  auto lines = AuthorTest::Lines(Slurp(dir / "game01.lines"), "\n");
  if (text.empty())
    lines.erase(lines.begin() + (n - 1));
  else
    lines[n - 1] = text;
  std::string joined;
  for (const auto& line : lines) joined += line + "\n";
  Write(dir / "game01.lines", joined);
}

// Four half-moves bring both knights home, so the cycle can repeat for as long as needed with
// legal moves. The remainder of the count by 4 tells the position afterwards: 28 lines end in the
// starting position with White to move, 29 end after g1f3 with Black to move.
std::string KnightShuffles(int lines) {
  const char* moves[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  std::string text;
  for (int i = 0; i < lines; ++i) text += std::string(moves[i % 4]) + "\r\n";
  return text;
}

TEST(Check, PassesAPlayableFolder) {
  const AuthorTest::ScratchFolder scratch;
  const auto dir = GoodFolder(scratch);
  const auto run = Author("check " + dir.string(), dir.parent_path());
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  // The whole output is compared, so even a harmless extra message fails the test.
  EXPECT_EQ(run.out, "no problems found\n");
}

TEST(Check, PassesACollectionOfFewerGames) {
  // The program shows a short last page as it stands, on page one or on page two.
  const AuthorTest::ScratchFolder scratch;
  const auto dir = GoodFolder(scratch);
  // One game is the smallest catalogue, 20 fill page one exactly, and 27 leave seven on page two.
  // Only the catalogue is rewritten, so the records of the games it no longer lists stay in the
  // folder and must not count as a problem.
  for (int games : {1, 20, 27}) {
    Write(dir / "rategame.txt", Catalogue(games));
    const auto run = Author("check " + dir.string(), dir.parent_path());
    EXPECT_EQ(run.status, 0) << games << " games: " << run.out << run.err;
  }
}

// One way to spoil a good folder. The edit receives the folder's path and changes the files in it,
// while the problem is a piece of the expected output and may stop short of the full message.
struct Broken {
  const char* what;
  std::function<void(const fs::path&)> breakIt;
  const char* problem;
};

// Replacement lines keep to the layout, so that the intended rule is the one broken. A question
// line such as "d5c69dxc6d4  Nf3 Ke3" is a move of four characters, one digit of points and
// candidates four characters wide; turning the 9 into 8 makes the total 49. Cutting a description
// to 51 characters leaves the year and four blanks, yet 47 is reported, because trailing blanks
// are not counted. In the bare line feed case, substr(12) drops "game01.txt" and its CR LF, 10 + 2
// characters.
const Broken BrokenFolders[] = {
    {"document missing", [](auto& d) { fs::remove(d / "hints.txt"); }, "hints.txt:0: file missing"},
    {"catalogue missing", [](auto& d) { fs::remove(d / "rategame.txt"); },
     "rategame.txt:0: file missing"},
    {"bare line feed",
     [](auto& d) { Write(d / "rategame.txt", "game01.txt\n" + Catalogue(40).substr(12)); },
     "rategame.txt:1: line ends without CR LF"},
    {"page two name without o", [](auto& d) { SetLine(d / "rategame.txt", 41, "x21.txt"); },
     "rategame.txt:41: \"x21.txt\": record names begin with \"o\" on page two and only there"},
    {"page one name with o", [](auto& d) { SetLine(d / "rategame.txt", 3, "o02.txt"); },
     "rategame.txt:3: \"o02.txt\": record names begin"},
    {"41 games", [](auto& d) { Write(d / "rategame.txt", Catalogue(41)); },
     "rategame.txt:81: more than 40 games"},
    {"no game", [](auto& d) { Write(d / "rategame.txt", ""); },
     "rategame.txt:1: the catalogue lists no game"},
    {"result cut off",
     [](auto& d) { SetLine(d / "rategame.txt", 6, Description(3).substr(0, 51)); },
     "rategame.txt:6: 47 characters: a description has 55"},
    {"result not in last four",
     [](auto& d) { SetLine(d / "rategame.txt", 6, Description(3).substr(0, 51) + "won!"); },
     "rategame.txt:6: the last four characters \"won!\" are not a result"},
    {"wrong number",
     [](auto& d) { SetLine(d / "rategame.txt", 6, "04" + Description(3).substr(2)); },
     "rategame.txt:6: the description must begin with its number 03"},
    {"place out of column",
     [](auto& d) {
       // One more blank after the number and one less in the players' padding keep the length at
       // 55, so only the starting column is wrong.
       SetLine(d / "rategame.txt", 2,
               "01    " + Pad("Tester-Probe", 23) + Pad("Leeds", 14) + "1999     1-0");
     },
     "rategame.txt:2: the players begin at character 6"},
    {"heading word too wide",
     [](auto& d) {
       // The word has 26 letters and still fits its 32-character column, so the description stays
       // 55 long and only the width of the heading is at fault.
       SetLine(d / "rategame.txt", 42,
               "21   " + Pad("Ivkov-Yugo", 14) + Pad("Abcdefghijklmnopqrstuvwxyz", 32) + " 0-1");
     },
     "rategame.txt:42: heading word \"Abcdefghijklmnopqrstuvwxyz\" is wider than the left pane"},
    {"heading word never shown",
     [](auto& d) {
       // Hyphens split the name into heading words, here Ko, la, ro, v and Bulgaria; the fourth is
       // the one reported.
       SetLine(d / "rategame.txt", 42,
               "21   " + Pad("Ivkov-Yugo", 14) + Pad("Ko-la-ro-v-Bulgaria", 32) + " 0-1");
     },
     "rategame.txt:42: heading word \"v\" is never shown"},
    {"record missing", [](auto& d) { fs::remove(d / "game05.txt"); },
     "rategame.txt:9: the record \"game05.txt\" is missing"},
    {"illegal move", [](auto& d) { SetLine(d / "game01.txt", 3, "e4d6"); },
     "game01.txt:3: \"e4d6\" is not a legal move of White here"},
    {"castling as king move", [](auto& d) { SetLine(d / "game01.txt", 25, "e1c1"); },
     "game01.txt:25: castling written as the king move e1c1 moves the king alone: write 000"},
    {"long castling written 0-0-0", [](auto& d) { SetLine(d / "game01.txt", 25, "0-0-0"); },
     "game01.txt:25: \"0-0-0\" is played as king-side castling"},
    {"promotion without piece", [](auto& d) { SetLine(d / "game01.txt", 11, "b7a8"); },
     "game01.txt:11: a promotion needs its piece as character 5"},
    {"answer not the move", [](auto& d) { SetLine(d / "game01.txt", 5, "d5c69Nc3 d4  Nf3 dxc6"); },
     "game01.txt:5: the first candidate \"Nc3\" is not the move the line plays, \"dxc6\""},
    {"illegal distractor", [](auto& d) { SetLine(d / "game01.txt", 5, "d5c69dxc6d4  Nf3 Ke3"); },
     "game01.txt:5: candidate 4 \"Ke3\": \"Ke3\" is not a legal move here"},
    {"distractor twice", [](auto& d) { SetLine(d / "game01.txt", 5, "d5c69dxc6d4  Nf3 d4"); },
     "game01.txt:5: candidate 4 \"d4\" is the same move as candidate 2"},
    {"candidate missing", [](auto& d) { SetLine(d / "game01.txt", 5, "d5c69dxc6d4  Nf3"); },
     "game01.txt:5: candidate 4 is missing"},
    {"candidate not as listed",
     [](auto& d) { SetLine(d / "game01.txt", 8, "c6b79cxb7Nbc3d4  Bb5"); },
     "game01.txt:8: candidate 2 \"Nbc3\" is written \"Nc3\" in the move list"},
    {"points short", [](auto& d) { SetLine(d / "game01.txt", 5, "d5c68dxc6d4  Nf3 Nc3"); },
     "game01.txt:30: the points add up to 49, not 50"},
    {"explanation too long", [](auto& d) { SetLine(d / "game01.txt", 6, std::string(77, 'x')); },
     "game01.txt:6: explanation of 77 characters: at most 76 fit the message panel's row"},
    {"explanation naming the square the next answer captures on",
     [](auto& d) { SetLine(d / "game01.txt", 6, "Take the pawn and b7 falls next"); },
     "game01.txt:6: the explanation names b7, the square the next question's answer cxb7 "
     "captures on (line 8)"},
    {"explanation naming the square the next answer moves to",
     [](auto& d) { SetLine(d / "game01.txt", 27, "The pawn eyes f3 and h1"); },
     "game01.txt:27: the explanation names f3, the square the next question's answer Nf3 moves "
     "to (line 28)"},
    {"year on the heading's frame row",
     [](auto& d) {
       // The blank makes two heading words of the place, which pushes the year from row 19 down to
       // row 20.
       SetLine(d / "rategame.txt", 2,
               "01   " + Pad("Tester-Probe", 24) + Pad("New York", 14) + "1999     1-0");
     },
     "rategame.txt:2: the game heading shows the year on row 20, across the score panel's frame"},
    {"year pushed out of the heading",
     [](auto& d) {
       // Three heading words, split at the hyphen and at the blank, push the year further still,
       // so that it is not shown at all.
       SetLine(d / "rategame.txt", 2,
               "01   " + Pad("Tester-Probe", 24) + Pad("Bad-Ems Ost", 14) + "1999     1-0");
     },
     "rategame.txt:2: the game heading shows the year nowhere, not on row 19"},
    {"explanation naming the next answer",
     [](auto& d) { SetLine(d / "game01.txt", 6, "Take the pawn then cxb7 and bxa8"); },
     "game01.txt:6: the explanation names cxb7, the answer of the next question (line 8)"},
    {"explanation naming a candidate of the next question",
     [](auto& d) { SetLine(d / "game01.txt", 6, "Take the pawn before Nc3 can defend it"); },
     "game01.txt:6: the explanation names Nc3, a candidate of the next question (line 8)"},
    {"unquoted comma",
     [](auto& d) { SetLine(d / "game01.txt", 15, "Castle now, before the queen comes back"); },
     "game01.txt:15: a comma outside double quotes splits this line in two"},
    {"short line ends the game", [](auto& d) { SetLine(d / "game01.txt", 10, "e6"); },
     "game01.txt:10: a line shorter than 3 characters ends the game here"},
    {"first question under the heading",
     [](auto& d) {
       Write(d / "game01.txt", KnightShuffles(29) + "g8f65Nf6 d5  c5  e5\r\nOk.\r\n");
     },
     "game01.txt:31: the first question is on line 30"},
    {"Olympiad first question under its heading",
     [](auto& d) { Write(d / "o21.txt", KnightShuffles(27) + "f6g85Ng8 d5  c5  e5\r\nOk.\r\n"); },
     "o21.txt:29: the first question is on line 28"},
    {"record too long", [](auto& d) { Write(d / "game01.txt", KnightShuffles(201)); },
     "game01.txt:201: a record holds at most 200 lines"},
    {"line with an illegal move", [](auto& d) { SetRow(d, 5, "A dxc6 +0.35   53.2 Nxc6 Ke3"); },
     "game01.lines:5: dxc6 Ke3: \"Ke3\" is not a legal move here"},
    {"line move written otherwise", [](auto& d) { SetRow(d, 5, "A dxc6 +0.35 53.2 Nbxc6"); },
     "game01.lines:5: Nbxc6 is written Nxc6 by the rules"},
    {"line with a candidate missing", [](auto& d) { SetRow(d, 7, ""); },
     "game01.lines:8: question 1 has 3 rows, not 4"},
    {"line of another candidate", [](auto& d) { SetRow(d, 6, "W Nc3  -0.20   48.2 cxd5"); },
     "game01.lines:6: \"Nc3\" is not the record's candidate 2, d4"},
    {"line of the answer not first",
     [](auto& d) { SetRow(d, 5, "W dxc6 +0.35   53.2"), SetRow(d, 6, "A d4   -0.20   48.2"); },
     "game01.lines:5: the answer's row (A) comes first"},
    {"line's win not its score's", [](auto& d) { SetRow(d, 6, "W d4   -0.20   58.2 cxd5"); },
     "game01.lines:6: the win-% 58.20 is not the score -0.20's"},
    {"lines of a question too few",
     [](auto& d) {
       const std::string lines = Slurp(Fixtures + "/game.lines");
       // Keeps everything before "Q 3", that is questions 1 and 2. If the fixture lost that text,
       // find would return npos and the file would stay whole.
       Write(d / "game01.lines", lines.substr(0, lines.find("Q 3")));
     },
     "game01.lines:0: 2 questions, the record has 6"},
    {"document line too long",
     [](auto& d) { Write(d / "notation.txt", "Short.\r\n" + std::string(79, 'n') + "\r\n"); },
     "notation.txt:2: 79 characters: at most 78 fit the page"},
    {"fame short", [](auto& d) { Write(d / "fame.txt", Repeat("\r\n", 79)); },
     "fame.txt:79: 79 lines, not 80"},
    {"fame date", [](auto& d) { SetLine(d / "fame.txt", 2, "1998-07-04"); },
     "fame.txt:2: a date reads MM-DD-YYYY or is empty"},
};

// A no-break space (Latin-1 160, drawn blank) keeps a place of two words in one heading word,
// and a game that leaves out the place shows its year higher: neither is refused.
TEST(Check, AcceptsAHeadingWhoseYearStandsOnItsRow) {
  const AuthorTest::ScratchFolder scratch;
  const auto dir = GoodFolder(scratch);
  // Differs from the refused "New York" case in one byte, so the columns stay put. The escape ends
  // at the Y, which is not a hexadecimal digit; a place going on with a letter from a to f would
  // need the literal split there.
  SetLine(dir / "rategame.txt", 2,
          "01   " + Pad("Tester-Probe", 24) + Pad("New\xa0York", 14) + "1999     1-0");
  const auto run = Author("check " + dir.string(), dir.parent_path());
  EXPECT_EQ(run.out, "no problems found\n") << run.out;
}

// The last lines a first question may stand on: the list then ends on row 15 (14 for Olympiad
// games, whose row 15 holds their heading).
TEST(Check, FirstQuestionJustAboveTheHeadingIsFine) {
  const AuthorTest::ScratchFolder scratch;
  const auto dir = GoodFolder(scratch);
  Write(dir / "game01.txt", KnightShuffles(28) + "e2e45e4  d4  c4  Nf3\r\nOk.\r\n");
  Write(dir / "o21.txt", KnightShuffles(26) + "f3g15Ng1 d4  c4  e4\r\nOk.\r\n");
  const auto run = Author("check " + dir.string(), dir.parent_path());
  // Only this message must be absent. The short records break other rules, such as the total of 50
  // points, so neither the status nor the rest of the output is tested.
  EXPECT_EQ(run.out.find("first question"), std::string::npos) << run.out;
}

class CheckFinds : public testing::TestWithParam<Broken> {};

// Each case builds its own folder, so no edit reaches another case. The search is for a substring
// because one edit can bring further messages with it; a wrong status does not stop the second
// comparison, which prints the output on failure.
TEST_P(CheckFinds, TheProblemWithItsFileAndLine) {
  const AuthorTest::ScratchFolder scratch;
  const auto dir = GoodFolder(scratch);
  GetParam().breakIt(dir);
  const auto run = Author("check " + dir.string(), dir.parent_path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find(GetParam().problem), std::string::npos) << run.out << run.err;
}

// Makes one test of each table entry. GoogleTest requires the names made by the last argument to
// be unique within the suite, so give a new entry its own label.
INSTANTIATE_TEST_SUITE_P(Folders, CheckFinds, testing::ValuesIn(BrokenFolders),
                         AuthorTest::NameOfCase());

}  // namespace

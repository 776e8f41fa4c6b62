// Game selection: pages, headings, the highlight, clicks, Next and the choice of a game.
#include <gtest/gtest.h>

#include "screen.h"

using namespace QuizScreen;

namespace {

constexpr int Magenta = 5, Grey = 8, Yellow = 14;

// Names for the games of a fixture catalogue: game k is played by Wk and Bk.
std::string Catalogue(int games, int first = 1) {
  std::string text;
  for (int k = first; k < first + games; ++k) {
    const std::string name = (k > 20 ? "o" : "g") + std::to_string(k) + ".txt";
    text += Game(name, k, "W" + std::to_string(k), "B" + std::to_string(k));
  }
  return text;
}

// A catalogue of games whose records each hold one move.
struct Selection : ::testing::Test {
  GameRun run;
  // The record names follow the same rule as in Catalogue. A name that differed would leave the
  // catalogue pointing at a missing record, which is fatal once chosen.
  void Fixture(int games) {
    run.File("rategame.txt", Catalogue(games));
    for (int k = 1; k <= games; ++k)
      run.File((k > 20 ? "o" : "g") + std::to_string(k) + ".txt", "e2e4\n");
  }
  // The game whose quiz screen the run ended on, by the white player in its heading.
  Shot Chosen(const std::string& script) {
    // One test may call this several times in the same folder. Emptying the snapshot files first
    // keeps a run that takes no snapshot from being judged by the one before.
    run.Raw("end.txt", "");
    run.Raw("end.png", "");
    EXPECT_EQ(run.Play(script + "snap end\n").status, 0) << script;
    return run.Snap("end");
  }
};

std::string PlayerIn(const Shot& shot) { return shot.Word(16); }

TEST_F(Selection, FirstPageListsTheGamesUnderItsHeadings) {
  Fixture(3);
  const Shot shot = Chosen("");
  // rows is indexed from 0 while Text counts columns from 1, so index 11 and column 12 are the
  // same cell.
  EXPECT_EQ(shot.rows[1].substr(11, 16), "NO   WHITE/BLACK");
  EXPECT_EQ(shot.rows[1].substr(40, 5), "PLACE");
  EXPECT_EQ(shot.rows[1].substr(54, 4), "YEAR");
  EXPECT_EQ(shot.rows[1].substr(62, 6), "RESULT");
  // The columns follow from the widths in Game: 11 blanks, 5 characters for the number and 24 for
  // the players put the town at index 40, 14 more the year at 54 and 8 more the result at 62.
  EXPECT_EQ(shot.Text(2),
            std::string(11, ' ') + "01   W1-B1                   Oslo          1950     1-0");
  EXPECT_EQ(shot.Text(4, 12).substr(0, 8), "03   W3-");
  EXPECT_EQ(shot.Text(5), "");
  EXPECT_EQ(shot.Text(23, 1).find("SELECT A GAME OR SELECT NEXT FOR NEXT PAGE)"), 17u);
  EXPECT_EQ(shot.CountInRow(1, 12, Magenta) > 0, true);
  EXPECT_EQ(shot.CountInRow(2, 12, Magenta), 0);  // no row is highlighted yet
}

TEST_F(Selection, KeysMoveTheHighlightAndPrintTheRowLeftPlainly) {
  Fixture(5);
  // From row 1 the keys lead to rows 2, 3, 2, 3 and 4.
  const Shot shot = Chosen("key down\nkey down\nkey up\nkey down\nkey down\n");
  EXPECT_EQ(shot.CountInRow(4, 12, Magenta), 0);
  EXPECT_GT(shot.CountInRow(5, 12, Magenta), 0);  // row 4 of the page, on screen row 5
  for (int row : {2, 3, 4, 6}) EXPECT_EQ(shot.CountInRow(row, 12, Magenta), 0) << row;
  // Having no magenta would also be true of a wiped row, so the grey text is counted as well.
  for (int row : {2, 3, 4, 6}) EXPECT_GT(shot.CountInRow(row, 12, Grey), 0) << row;
}

TEST_F(Selection, LettersHAndPMoveTheHighlightToo) {
  Fixture(5);
  EXPECT_EQ(PlayerIn(Chosen("key p\nkey P\nkey p\nkey h\nkey enter\n")), "W3");
}

TEST_F(Selection, AKeyChoosesAndAClickChoosesAtOnce) {
  Fixture(20);
  // Row r of the list spans y 14r to 14r + 13, so row 2 starts at 28 and row 20 ends at 293. A
  // click beside or under the list takes the highlighted row instead of the row at its height: y
  // 100 is level with row 7, yet two downs and a click at x 40 choose W3.
  struct Case {
    const char* name;
    const char* script;
    const char* player;
  } cases[] = {
      {"Enter before any arrow", "key enter\n", "W1"},
      {"a click left of the list", "click 80 100\n", "W1"},
      {"a click right of the list", "click 560 100\n", "W1"},
      {"a click under the list", "click 300 300\n", "W1"},
      {"a click after arrows", "key down\nkey down\nclick 40 100\n", "W3"},
      {"up on row 1 stays", "key up\nkey up\nkey enter\n", "W1"},
      {"row 1 top", "click 100 14\n", "W1"},
      {"row 1 bottom", "click 100 27\n", "W1"},
      {"row 2 top", "click 100 28\n", "W2"},
      {"row 20 top", "click 100 280\n", "W20"},
      {"row 20 bottom", "click 559 293\n", "W20"},
      {"other keys are ignored", "key z\nkey left\nkey 7\nkey down\nkey enter\n", "W2"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerIn(Chosen(c.script)), c.player) << c.name;
}

// The row of the chosen game on the page decides the side the board is seen from: row 3 puts
// White's pieces at the bottom, row 2 at the top.
TEST_F(Selection, RowParityDecidesTheBoardSide) {
  Fixture(4);
  // White's pieces are yellow: on the lowest rank of the board drawn from White's side.
  const Shot odd = Chosen("click 100 42\n");  // row 3
  EXPECT_GT(odd.CountInSquare(1, 1, Yellow), 0);
  EXPECT_EQ(odd.CountInSquare(1, 8, Yellow), 0);
  const Shot even = Chosen("click 100 28\n");  // row 2
  EXPECT_EQ(even.CountInSquare(1, 1, Yellow), 0);
  EXPECT_GT(even.CountInSquare(1, 8, Yellow), 0);
}

TEST_F(Selection, NextPageAndBack) {
  Fixture(22);
  const std::string later = "NO   WHITE/COUNTRY BLACK/COUNTRY";
  // From row 1, 19 downs reach row 20 and the twentieth turns the page. Row 20 ends at y 293, and
  // a click at y 296 just under it acts as Next. On the later page n and r are ignored, but that
  // click leads back to the first page once the catalogue has ended.
  struct Case {
    const char* name;
    const char* script;
    bool laterPage;
    const char* firstRow;
  } cases[] = {
      {"N", "key n\n", true, "21   W21-B21"},
      {"R", "key r\n", true, "21   W21-B21"},
      {"the Next button", "click 360 342\n", true, "21   W21-B21"},
      {"a click under row 20", "click 300 296\n", true, "21   W21-B21"},
      {"down past row 20",
       "key down\nkey down\nkey down\nkey down\nkey down\nkey down\nkey down\nkey down\n"
       "key down\nkey down\nkey down\nkey down\nkey down\nkey down\nkey down\nkey down\n"
       "key down\nkey down\nkey down\nkey down\n",
       true, "21   W21-B21"},
      {"N on the later page does nothing", "key n\nkey n\nkey r\n", true, "21   W21-B21"},
      {"Next at the catalogue's end brings back the first page", "key n\nclick 300 296\n", false,
       "01   W1-B1"},
  };
  for (const Case& c : cases) {
    const Shot shot = Chosen(c.script);
    EXPECT_EQ(shot.Text(1, 12).substr(0, later.size()) == later, c.laterPage) << c.name;
    EXPECT_EQ(shot.Text(2, 12).substr(0, 12).find(c.firstRow), 0u) << c.name;
    EXPECT_EQ(shot.Shows("SELECT NEXT"), !c.laterPage) << c.name;
  }
  const Shot page2 = Chosen("key n\n");
  EXPECT_EQ(page2.Text(1, 12).substr(0, later.size()), later);
  EXPECT_EQ(page2.rows[1].substr(62, 6), "RESULT");
  EXPECT_EQ(page2.Text(3, 12).substr(0, 12), "22   W22-B22");
  EXPECT_EQ(page2.Text(4), "");
  EXPECT_EQ(page2.Text(23).find("SELECT A GAME"), 33u);
}

TEST_F(Selection, LaterPageGamesAreOlympiadGames) {
  Fixture(22);
  const Shot olympiad = Chosen("key n\nkey down\nkey enter\n");
  EXPECT_EQ(olympiad.Text(15), "  OLYMPIAD MATCH 1956");
  EXPECT_EQ(PlayerIn(olympiad), "W22");
  const Shot ordinary = Chosen("key enter\n");
  EXPECT_EQ(ordinary.Text(15), "");
}

TEST_F(Selection, OnlyASmallOMarksAnOlympiadGame) {
  // Both games stand on the first page, so the record's first letter decides here and not the
  // page.
  run.File("rategame.txt", Game("Oa.txt", 1, "Ann", "Bob") + Game("ob.txt", 2, "Cy", "Di"));
  run.File("Oa.txt", "e2e4\n");
  run.File("ob.txt", "e2e4\n");
  EXPECT_EQ(Chosen("key enter\n").Text(15), "");
  EXPECT_EQ(Chosen("key down\nkey enter\n").Text(15), "  OLYMPIAD MATCH 1956");
}

// A catalogue saved with bare line feeds, ended by the end-of-file mark Ctrl-Z as DOS editors
// wrote it: twenty games on the first page, and Next finds the catalogue at its end.
TEST_F(Selection, CatalogueWithBareLineFeedsAndAnEndMark) {
  Fixture(20);
  // File would turn the line feeds into CR LF, so the catalogue is written with Raw.
  run.Raw("rategame.txt", Catalogue(20) + "\x1a");
  const Shot first = Chosen("");
  EXPECT_EQ(first.Text(2, 12).substr(0, 10), "01   W1-B1");
  EXPECT_EQ(first.Text(21, 12).substr(0, 12), "20   W20-B20");
  const Shot next = Chosen("key n\n");
  // The catalogue ends right after its twentieth game. If the mark were read as one more item, the
  // later page would appear, whose prompt lacks SELECT NEXT.
  EXPECT_TRUE(next.Shows("SELECT NEXT")) << "back on the first page";
  EXPECT_EQ(next.Text(2, 12).substr(0, 10), "01   W1-B1");
  EXPECT_EQ(PlayerIn(Chosen("key down\nkey enter\n")), "W2");
}

TEST_F(Selection, ShortPageOffersOnlyTheRowsRead) {
  // Three games leave rows 4 to 20 empty. y 5 is the heading line and y 100 falls on row 7.
  Fixture(3);
  struct Case {
    const char* name;
    const char* script;
  } cases[] = {
      {"a click on the headings", "click 300 5\n"},
      {"a click on an empty row", "click 300 100\n"},
      {"Enter on an empty row", "key down\nkey down\nkey down\nkey enter\n"},
      {"arrows over empty rows", "key down\nkey down\nkey down\nkey down\nkey down\n"},
  };
  for (const Case& c : cases) {
    const Shot shot = Chosen(c.script);
    EXPECT_TRUE(shot.Shows("SELECT A GAME")) << c.name;
    EXPECT_EQ(shot.Text(2, 12).substr(0, 10), "01   W1-B1") << c.name;
  }
  // Still waiting: a real row is then chosen as usual.
  EXPECT_EQ(PlayerIn(Chosen("click 300 5\nclick 300 100\nclick 300 42\n")), "W3");
  // Three downs stop on the empty row 4, where Enter does nothing; up then leads to row 3.
  EXPECT_EQ(PlayerIn(Chosen("key down\nkey down\nkey down\nkey enter\nkey up\nkey enter\n")), "W3");
  // A click on a row without a game leaves the highlight where it was.
  EXPECT_EQ(PlayerIn(Chosen("key down\nclick 300 100\nkey enter\n")), "W2");
}

TEST_F(Selection, ShortDescriptionGivesAnEmptyTitle) {
  run.File("rategame.txt", "g1.txt,abc\ng2.txt,\n");
  run.File("g1.txt", "e2e4\n");
  run.File("g2.txt", "e2e4\n");
  for (const char* script : {"key enter\n", "key down\nkey enter\n"}) {
    const Shot shot = Chosen(script);
    EXPECT_TRUE(shot.Shows("CLICK OR PRESS ANY KEY TO CONTINUE")) << script;
    for (int row = 15; row <= 20; ++row) EXPECT_EQ(shot.Text(row), "") << script << row;
  }
}

TEST_F(Selection, OverlongRecordIsRefusedAndTheChoiceGoesOn) {
  Fixture(22);
  std::string lines;
  for (int i = 1; i <= 201; ++i) lines += i % 2 ? "e2e4\n" : "e7e5\n";
  run.File("g2.txt", lines);
  const Shot refused = Chosen("key down\nkey enter\n");
  EXPECT_EQ(refused.Text(24), std::string(19, ' ') + "CANNOT PLAY g2.txt: MORE THAN 200 LINES");
  EXPECT_TRUE(refused.Shows("SELECT A GAME OR SELECT NEXT FOR NEXT PAGE)"));
  // The highlight stays on the refused row 2, so one down reaches row 3.
  EXPECT_EQ(PlayerIn(Chosen("key down\nkey enter\nkey down\nkey enter\n")), "W3");
  // The catalogue is found again where it stood: Next leads to the later page.
  EXPECT_EQ(Chosen("key down\nkey enter\nkey n\n").Text(2, 12).substr(0, 12), "21   W21-B21");
  EXPECT_EQ(PlayerIn(Chosen("key down\nkey enter\nkey n\nkey down\nkey enter\n")), "W22");
  run.Raw("g1.txt", "");
  EXPECT_EQ(Chosen("key enter\n").Text(24).find("CANNOT PLAY g1.txt: THE RECORD IS EMPTY"), 19u);
}

TEST_F(Selection, MissingCatalogueIsFatal) {
  // No files are written here, and Play is called directly because Chosen expects status 0.
  const Support::RunResult run2 = run.Play("");
  EXPECT_EQ(run2.status, 1);
  EXPECT_NE(run2.errors.find("rategame.txt"), std::string::npos) << run2.errors;
}

}  // namespace

// The shell's screens driven through the headless runner: title, menu, documents, command bar,
// the mouse driver cases, a pause across midnight and the fatal file error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/title.h"
#include "snapshot.h"

namespace {

// One text row of one snap. The comparison is exact and includes leading blanks; an empty text
// means that the row must be blank.
struct RowCheck {
  std::string snap;
  int row;
  std::string text;
};

// One pixel of one snap, with x from 0 to 639 and y from 0 to 349. The colour is a palette index,
// not the colour shown: the palette can give index 0 another look without changing these checks.
struct PixelCheck {
  std::string snap;
  int x, y, colour;
};

// One run of the program and what must come of it. Cases() builds these with the small helpers
// below, and the Run test plays the script and checks each field. A field left at its default asks
// for nothing, except the status, which must then be 0.
struct ScreenCase {
  std::string name;
  std::map<std::string, std::string> files;
  std::string script;
  int status = 0;
  std::vector<std::string> absent;  // snaps the program must never reach
  std::vector<RowCheck> rows;       // every snap named here must exist
  std::vector<PixelCheck> pixels;
  std::string error;   // expected on standard error
  std::string unsaid;  // never on standard error
};

// Cases print as their names in test reports.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

// A text as the program centres it on column 40.
std::string Centred(const std::string& text) {
  // Halves round to the even column, as the default rounding mode does: 15 characters give 40 -
  // 7.5 = 32.5, so column 32 and 31 blanks, while 13 characters give 33.5 and column 34. A text of
  // 80 characters or more starts in column 1.
  const float column = std::max(1.0f, 40.0f - static_cast<float>(text.size()) / 2.0f);
  return std::string(static_cast<int>(std::nearbyint(column)) - 1, ' ') + text;
}

// The lines are numbered from 1, so a row's text tells which line of the document landed there.
// The last line ends in CR LF too.
std::string Lines(const std::string& prefix, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += prefix + " " + std::to_string(i) + "\r\n";
  return text;
}

// The smallest set of files for the cases that stay out of a game. It has no rategame.txt, which
// is why choosing PLAY with these files must end in the fatal error held in NoRecords.
const std::map<std::string, std::string> Documents = {
    {"rateintr.txt", "The introduction\r\n"},
    {"notation.txt", "How moves are written\r\n"},
    {"hints.txt", "A hint or two\r\n"},
};

// A catalogue of 40 games: row 3 is a two-move game, every other row a game with two
// questions whose four candidates read alike.
std::map<std::string, std::string> GameFiles() {
  std::map<std::string, std::string> files = Documents;
  for (int row = 1; row <= 40; ++row) {
    const std::string number = (row < 10 ? "0" : "") + std::to_string(row);
    // The first += on a missing key creates an empty entry and appends to it. Each line is a file
    // name, a comma and a quoted title that starts with a two-digit number.
    files["rategame.txt"] += std::string(row == 3   ? "short.txt"
                                         : row > 20 ? "olong.txt"
                                                    : "long.txt") +
                             ",\"" + number + " Test player - Other player      1-0 \"\r\n";
  }
  // A question stands on the line of its move: in "g1f35Nf3 Nf3 Nf3 Nf3" the move g1f3 is followed
  // by the points digit 5 and then the four candidates, and the next line is the explanation.
  const std::string game =
      "e2e4\r\ne7e5\r\ng1f35Nf3 Nf3 Nf3 Nf3\r\nThe knight comes out\r\nb8c6\r\n"
      "f1c45Bc4 Bc4 Bc4 Bc4\r\nThe bishop comes out\r\ng8f6\r\n";
  files["long.txt"] = files["olong.txt"] = game;
  files["short.txt"] = "e2e4\r\ne7e5\r\n";
  return files;
}

// Takes the map by value, so the shared constant passed in stays as it is. A file of the same name
// is replaced, and calls can be nested to change several files.
std::map<std::string, std::string> With(std::map<std::string, std::string> files,
                                        const std::string& name, const std::string& contents) {
  files[name] = contents;
  return files;
}

// The empty first entry makes the index equal to the number of the choice.
const char* const MenuLines[] = {"", "INSTRUCTIONS", "NOTATION", "HINTS", "PLAY", "QUIT"};

// The full menu screen: the heading and the five items, with rows between them empty.
std::vector<RowCheck> MenuRows(const std::string& snap) {
  // Item i stands on row 2 * i + 2, so item 1 is on row 4 and item 5 on row 12. Together with the
  // blank rows between and below them, the checks cover rows 1 to 25 without a gap, and anything
  // left over from an earlier screen fails the case.
  std::vector<RowCheck> rows = {{snap, 1, ""}, {snap, 2, Centred("CLICK ON YOUR CHOICE")}};
  for (int i = 1; i <= 5; ++i) {
    rows.push_back({snap, 2 * i + 1, ""});
    rows.push_back({snap, 2 * i + 2,
                    std::string(20, ' ') + "( " + std::to_string(i) + " )    " + MenuLines[i]});
  }
  for (int row = 13; row <= 25; ++row) rows.push_back({snap, row, ""});
  return rows;
}

// The first page of a one-line document.
std::vector<RowCheck> DocumentRows(const std::string& snap, const std::string& line) {
  // Document text starts on row 2 and a full page reaches row 21, so blank rows 3 and 21 show that
  // nothing follows the single line.
  return {{snap, 1, ""}, {snap, 2, Centred(line)}, {snap, 3, ""}, {snap, 21, ""}};
}

// Joins two lists of checks. Both operands must already be vectors for T to be deduced, which is
// why a braced list at a call has its type spelled out.
template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pixels of the 3-button bar: black strip, raised frames, the gaps between buttons.
std::vector<PixelCheck> BarPixels(const std::string& snap) {
  // The left edges at x 200, 280 and 360 lie 80 pixels apart, ten text columns of 8. Around the
  // first button, x 200 and 201 are light, 202 is already the strip, and 263 and 264 are dark: the
  // frame is two pixels wide. The checks at y 336 and 349 take its top and bottom lines.
  return {{snap, 100, 342, 0},  {snap, 200, 342, 15}, {snap, 201, 342, 15}, {snap, 202, 342, 0},
          {snap, 264, 342, 8},  {snap, 263, 342, 8},  {snap, 270, 342, 0},  {snap, 280, 342, 15},
          {snap, 343, 342, 8},  {snap, 360, 342, 15}, {snap, 423, 342, 8},  {snap, 439, 342, 0},
          {snap, 230, 336, 15}, {snap, 230, 349, 8},  {snap, 1, 349, 8},    {snap, 638, 342, 8}};
}

// Starts a case that expects status 0. That holds for a script that merely runs out as well as for
// one that makes the program end.
ScreenCase Case(const std::string& name, const std::map<std::string, std::string>& files,
                const std::string& script) {
  ScreenCase c;
  c.name = name, c.files = files, c.script = script;
  return c;
}

// Expects the program to have ended before the script reaches this snap. The case is taken by
// value here and in the helpers below, so one base case can be used for several outcomes.
ScreenCase Ends(ScreenCase c, const std::string& snap) {
  c.absent.push_back(snap);
  return c;
}

// Adds to the checks already there instead of replacing them, so it can be wrapped around another
// helper.
ScreenCase Shows(ScreenCase c, const std::vector<RowCheck>& rows,
                 const std::vector<PixelCheck>& pixels = {}) {
  c.rows = c.rows + rows;
  c.pixels = c.pixels + pixels;
  return c;
}

// Expects a fatal end: status 1, the message on standard error and no snap taken afterwards.
ScreenCase Fails(ScreenCase c, const std::string& snap, const std::string& error) {
  c.status = 1, c.error = error;
  return Ends(c, snap);
}

// Expects the text of a message box on standard error. The status is left alone, since answering
// the box is not a failure.
ScreenCase Asks(const std::string& box, ScreenCase c) {
  c.error = box;
  return c;
}

// Leaves the title for the main menu; put in front of the scripts that begin there.
const std::string TitleToMenu = "key n\n";
// Must stay below Documents, which GameFiles copies: constants in one source file are initialised
// from top to bottom.
const std::map<std::string, std::string> Games = GameFiles();
// The tail is the system's own text for a file that does not exist.
const std::string NoRecords = "Quorvellan: cannot open \"rategame.txt\": No such file or directory";

// Builds the whole table in the order title, menu, documents, games, mouse driver and midnight.
// Each name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores only.
std::vector<ScreenCase> Cases() {
  std::vector<ScreenCase> cases;
  // Title screen.
  cases.push_back(Ends(
      Shows(Case("TitleScreenShowsNameAndMakerLines", Documents, "snap title\nkey x\nsnap gone\n"),
            {{"title", 1, ""},
             {"title", 2, ""},
             {"title", 3, Centred("QUORVELLAN 1.22")},
             {"title", 6, ""},
             {"title", 9, ""},
             {"title", 17, ""},
             {"title", 24, ""}},
            BarPixels("title") + std::vector<PixelCheck>{{"title", 5, 5, 5},
                                                         {"title", 0, 0, 15},
                                                         {"title", 119, 100, 5},
                                                         {"title", 120, 100, 15},
                                                         {"title", 124, 100, 15},
                                                         {"title", 125, 100, 7},
                                                         {"title", 516, 100, 8},
                                                         {"title", 520, 100, 5},
                                                         {"title", 300, 299, 8},
                                                         {"title", 300, 310, 5}}),
      "gone"));
  // On the title, Next, Main and the return key all lead to the menu. The key is part of the case
  // name, so N gives TitleKeyNUpperOpensTheMenu.
  for (const std::string key : {"n", "N", "r", "m", "M"})
    cases.push_back(
        Shows(Case("TitleKey" + key + (std::isupper(key[0]) ? "Upper" : "") + "OpensTheMenu",
                   Documents, "key " + key + "\nsnap menu\n"),
              MenuRows("menu")));
  // The status stays 0 here: leaving by the key is a normal end, and only the missing snap shows
  // that it happened.
  for (const std::string key : {"x", "X"})
    cases.push_back(Ends(Case("TitleKey" + key + (key == "X" ? "Upper" : "") + "EndsTheProgram",
                              Documents, "key " + key + "\nsnap gone\n"),
                         "gone"));
  // The title's bar, slot by slot: the gap after a button belongs to it.
  const struct {
    // The bar takes clicks from x 200 to 439 and from y 335 down, one pixel above the buttons'
    // light top edge. Its slots are 80 pixels wide: x 279 still belongs to eXit, as (279 - 200) /
    // 80 is 0, while x 300 gives 1 for Main and x 400 gives 2 for Next.
    const char* name;
    int x, y;
    const char* result;  // "menu", "title" (nothing happened) or "gone"
  } slots[] = {
      {"EXitButton", 230, 342, "gone"},   {"GapAfterEXit", 279, 340, "gone"},
      {"GapStart", 264, 340, "gone"},     {"MainButton", 300, 342, "menu"},
      {"NextButton", 400, 342, "menu"},   {"JustAboveButtons", 300, 335, "menu"},
      {"LeftOfBar", 199, 340, "title"},   {"RightOfBar", 440, 340, "title"},
      {"AboveTheBar", 300, 334, "title"}, {"OnTheTitleBox", 300, 100, "title"},
  };
  for (const auto& s : slots) {
    const ScreenCase c =
        Case(std::string("TitleClick") + s.name, Documents,
             "click " + std::to_string(s.x) + " " + std::to_string(s.y) + "\nsnap after\n");
    // Made a string so that == compares the text; two const char pointers would be compared by
    // address.
    const std::string result = s.result;
    // For a click that must do nothing, the program's name on row 3 shows that the title is still
    // up.
    cases.push_back(result == "gone"   ? Ends(c, "after")
                    : result == "menu" ? Shows(c, MenuRows("after"))
                                       : Shows(c, {{"after", 3, Centred("QUORVELLAN 1.22")}}));
  }
  // The menu: click bands and keys.
  const struct {
    // A click counts when x is 151 to 449 and y / 28 gives 1 to 5: y 28 is the first choice, y 56
    // the second, y 167 the fifth, and y 168 gives 6 and is ignored. The bands do not follow the
    // boxes exactly, so a click on the lower edge of the first box opens the second document. In
    // the held case the release counts: y 120 / 28 is 4, which is PLAY, though the press at y 50
    // lay on choice 1.
    const char* name;
    std::string input;
    const char* result;  // "menu", "gone", "play" or the line of the document shown
  } choices[] = {
      {"BandAboveFirstBox", "click 300 28", "The introduction"},
      {"TopOfFirstBand", "click 300 37", "The introduction"},
      {"LowerEdgeOfFirstBox", "click 300 56", "How moves are written"},
      {"BottomOfFirstBox", "click 300 58", "How moves are written"},
      {"ThirdBox", "click 151 90", "A hint or two"},
      {"FourthBox", "click 449 130", "play"},
      {"FifthBox", "click 300 167", "gone"},
      {"AboveTheBands", "click 300 27", "menu"},
      {"BelowTheBoxes", "click 300 168", "menu"},
      {"FarBelow", "click 300 340", "menu"},
      {"LeftBoundary", "click 150 50", "menu"},
      {"RightBoundary", "click 450 50", "menu"},
      {"HeldThenReleasedElsewhere", "hold 300 50\nrelease 300 120", "play"},
      {"Key1", "key 1", "The introduction"},
      {"Key2", "key 2", "How moves are written"},
      {"Key3", "key 3", "A hint or two"},
      {"Key4", "key 4", "play"},
      {"Key5", "key 5", "gone"},
      {"Key0", "key 0", "menu"},
      {"Key6", "key 6", "menu"},
      {"Key9", "key 9", "menu"},
      {"KeyA", "key a", "menu"},
      {"KeyX", "key x", "menu"},
      {"KeyM", "key m", "menu"},
      {"KeyN", "key n", "menu"},
      {"KeyR", "key r", "menu"},
      {"KeyUp", "key up", "menu"},
      {"KeyDown", "key down", "menu"},
      {"KeyEnter", "key enter", "menu"},
  };
  for (const auto& m : choices) {
    const ScreenCase c =
        Case(std::string("Menu") + m.name, Documents, TitleToMenu + m.input + "\nsnap after\n");
    const std::string result = m.result;
    // A result that is none of the three fixed words is the first line of the document that must
    // appear.
    cases.push_back(result == "gone"   ? Ends(c, "after")
                    : result == "menu" ? Shows(c, MenuRows("after"))
                    : result == "play" ? Fails(c, "after", NoRecords)
                                       : Shows(c, DocumentRows("after", result)));
  }
  // Documents: pages of twenty lines.
  cases.push_back(
      Shows(Case("DocumentOfTwentyLinesIsOnePage", With(Documents, "hints.txt", Lines("Hint", 20)),
                 TitleToMenu + "key 3\nsnap page1\nkey n\nsnap after\n"),
            std::vector<RowCheck>{{"page1", 2, Centred("Hint 1")},
                                  {"page1", 21, Centred("Hint 20")},
                                  {"page1", 22, ""},
                                  {"page1", 24, ""}} +
                MenuRows("after"),
            BarPixels("page1") + std::vector<PixelCheck>{{"page1", 5, 5, 7}}));
  cases.push_back(Shows(
      Case("DocumentOfTwentyOneLinesHasTwoPages", With(Documents, "hints.txt", Lines("Hint", 21)),
           TitleToMenu + "key 3\nsnap page1\nkey n\nsnap page2\nkey r\nsnap after\n"),
      std::vector<RowCheck>{{"page1", 21, Centred("Hint 20")},
                            {"page2", 1, ""},
                            {"page2", 2, Centred("Hint 21")},
                            {"page2", 3, ""},
                            {"page2", 21, ""}} +
          MenuRows("after"),
      BarPixels("page2")));
  // Reads a document of 7 lines before one of 21. If the line count carried over, the second
  // document's first page would break after 13 lines instead of 20. The click at x 400 is Next.
  cases.push_back(Shows(
      Case("SecondDocumentCountsItsOwnLines",
           With(With(Documents, "hints.txt", Lines("Hint", 7)), "notation.txt", Lines("Note", 21)),
           TitleToMenu + "key 3\nkey n\nkey 2\nsnap page1\nclick 400 342\nsnap page2\n"),
      {{"page1", 2, Centred("Note 1")},
       {"page1", 21, Centred("Note 20")},
       {"page2", 2, Centred("Note 21")}}));
  // The mark follows a page of exactly twenty lines. Counted as a line it would make a second
  // page, and Next would show that instead of the menu.
  cases.push_back(
      Shows(Case("DocumentEndingInTheEndOfFileMarkHasNoExtraPage",
                 With(Documents, "hints.txt", Lines("Hint", 20) + "\x1a"),
                 TitleToMenu + "key 3\nsnap page1\nkey n\nsnap after\n"),
            std::vector<RowCheck>{{"page1", 21, Centred("Hint 20")}} + MenuRows("after")));
  // Covers a lone LF, a lone CR and a last line with no line end, which must still be shown.
  cases.push_back(Shows(Case("DocumentLineEndsOtherThanCrLfStillBreakLines",
                             With(Documents, "rateintr.txt", "First\nSecond\rThird"),
                             TitleToMenu + "key 1\nsnap page\n"),
                        {{"page", 2, Centred("First")},
                         {"page", 3, Centred("Second")},
                         {"page", 4, Centred("Third")},
                         {"page", 5, ""}}));
  // 45 lines make three pages of 20, 20 and 5, so Main is pressed here on the middle page with
  // text still unread.
  cases.push_back(Shows(
      Case("DocumentMainReturnsToTheFullMenu", With(Documents, "hints.txt", Lines("Hint", 45)),
           TitleToMenu + "key 3\nkey n\nkey m\nsnap menu\n"),
      MenuRows("menu")));
  // The same from the first page with the mouse: x 300 lies in Main's slot, 280 to 359.
  cases.push_back(Shows(
      Case("DocumentMainClickReturnsToTheMenu", With(Documents, "hints.txt", Lines("Hint", 45)),
           TitleToMenu + "key 3\nclick 300 342\nsnap menu\n"),
      MenuRows("menu")));
  // A capital X on the second page must end the run with status 0.
  cases.push_back(
      Ends(Case("DocumentExitOnALaterPageEnds", With(Documents, "hints.txt", Lines("Hint", 45)),
                TitleToMenu + "key 3\nkey n\nkey X\nsnap gone\n"),
           "gone"));
  cases.push_back(Shows(
      Case("DocumentIgnoresOtherKeysAndClicks", With(Documents, "hints.txt", Lines("Hint", 21)),
           TitleToMenu + "key 3\nkey 1\nkey q\nkey up\nclick 199 340\n"
                         "click 440 340\nclick 300 334\nsnap page1\n"),
      {{"page1", 2, Centred("Hint 1")}, {"page1", 21, Centred("Hint 20")}}));
  // An early key arrives while the screen is still being drawn. If it were kept, the 5 would quit
  // at the menu and the n would leave the document before its snap.
  cases.push_back(Shows(Case("KeysTypedWhileDrawingAreDiscarded", Documents,
                             "key n\nearly 5\nsnap menu\nkey 1\nearly n\nsnap document\n"),
                        MenuRows("menu") + DocumentRows("document", "The introduction")));
  // Only the document asked for is absent, so the message must name that file and not one of the
  // others.
  cases.push_back(
      Fails(Case("MissingDocumentIsFatal", {{"notation.txt", "x\r\n"}, {"hints.txt", "x\r\n"}},
                 TitleToMenu + "key 1\nsnap after\n"),
            "after", "Quorvellan: cannot open \"rateintr.txt\": No such file or directory"));
  // Main, many times over, leaves nothing behind.
  std::string many = TitleToMenu;
  // Main has to unwind to the one menu loop each time. If it called the menu afresh instead, 300
  // rounds would leave as many calls on the stack.
  for (int i = 0; i < 300; ++i) many += "key 1\nkey m\n";
  // The document opened at the end shows that the menu still takes input after all the rounds, not
  // merely that it is drawn.
  cases.push_back(Shows(
      Case("MainOverAndOverKeepsTheMenuWhole", Documents, many + "snap menu\nkey 2\nsnap doc\n"),
      MenuRows("menu") + DocumentRows("doc", "How moves are written")));
  // Main from a game: the next game starts from empty game lines and a zero score.
  cases.push_back(
      Shows(Case("MainFromPlayZeroesTheScore", Games,
                 TitleToMenu + "key 4\nkey enter\nkey space\nkey space\nkey space\n"
                               "key 1\nkey m\nkey 4\nkey enter\nkey space\nkey space\n"
                               "key space\nkey 1\nsnap again\n"),
            {{"again", 12, "  Your current score is"}, {"again", 13, "        0 / 5"}}));
  // The first game is left by Main part of the way through. The second, two rows further down the
  // catalogue, is the game of two moves without a question, so lines left over from the longer
  // game would keep it from finishing here.
  cases.push_back(Shows(Case("MainFromPlayEmptiesTheGameLines", Games,
                             TitleToMenu + "key 4\nkey enter\nkey space\nkey space\nkey m\n"
                                           "key 4\nkey down\nkey down\nkey enter\nkey space\n"
                                           "key space\nkey space\nsnap ended\n"),
                        {{"ended", 19, "   YOU HAVE FINISHED!"}}));
  // The mouse driver cases: the box, then Yes ends and No goes on with the keyboard alone.
  const std::string box =
      "message box \"Error\": Mouse not present or mouse driver not installed. End program?";
  // Each of these driver states must bring up the same box, so both answers are tried with each of
  // them.
  for (const std::string driver : {"absent", "iret", "refuses"}) {
    // Yes ends the program before the title is drawn, and with status 0.
    cases.push_back(Asks(box, Ends(Case("Mouse" + driver + "AnsweredYesEnds", Documents,
                                        "mouse " + driver + "\nanswer yes\nsnap title\n"),
                                   "title")));
    // After No, the script works with keys alone from the title to the menu.
    cases.push_back(
        Shows(Case("Mouse" + driver + "AnsweredNoGoesOnByKeys", Documents,
                   "mouse " + driver + "\nanswer no\nsnap title\nkey n\nsnap menu\n"),
              std::vector<RowCheck>{{"title", 3, Centred("QUORVELLAN 1.22")}} + MenuRows("menu")));
  }
  // The answer yes is set up on purpose: if the box did come up, the program would end before the
  // title and the snap would be missing.
  ScreenCase present =
      Shows(Case("MousePresentIsNeverAsked", Documents, "mouse present\nanswer yes\nsnap title\n"),
            {{"title", 3, Centred("QUORVELLAN 1.22")}});
  // Only the start of the message is given, so a box with other wording fails as well.
  present.unsaid = "message box";
  cases.push_back(present);
  // A pause that spans midnight still ends.
  cases.push_back(Shows(Case("PauseAcrossMidnight", Documents,
                             "clock 23:59:59.90\nkey n\nsnap menu\nkey 1\nsnap doc\n"),
                        MenuRows("menu") + DocumentRows("doc", "The introduction")));
  return cases;
}

// Holds no state of its own; it only ties the suite to its parameter type.
class ShellScreens : public ::testing::TestWithParam<ScreenCase> {};

// Plays one case in a fresh folder, then checks the status, standard error, the snaps that must be
// missing, the rows and the pixels in turn. The runner's errors are printed with most failures,
// since they usually tell why a snap is not there.
TEST_P(ShellScreens, Run) {
  const ScreenCase& c = GetParam();
  const RunResult run = RunScript(c.files, c.script);
  EXPECT_EQ(run.status, c.status) << run.errors;
  if (!c.error.empty()) {
    EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
  }
  if (!c.unsaid.empty()) {
    EXPECT_EQ(run.errors.find(c.unsaid), std::string::npos) << run.errors;
  }
  // An absent snap proves that the program had ended by then, since the script would otherwise
  // have taken it.
  for (const auto& name : c.absent) EXPECT_EQ(run.snaps.count(name), 0u) << name;
  for (const auto& r : c.rows) {
    const auto snap = run.snaps.find(r.snap);
    // Has to stop the test, not just note the failure: the next line reads through the iterator,
    // which points at nothing when the snap is missing.
    ASSERT_NE(snap, run.snaps.end()) << "no snap " << r.snap << "\n" << run.errors;
    EXPECT_EQ(snap->second.rows[r.row], r.text) << r.snap << " row " << r.row;
  }
  for (const auto& p : c.pixels) {
    const auto snap = run.snaps.find(p.snap);
    ASSERT_NE(snap, run.snaps.end()) << "no snap " << p.snap;
    EXPECT_EQ(snap->second.At(p.x, p.y), p.colour) << p.snap << " pixel " << p.x << "," << p.y;
  }
}

// The test framework rejects a parameter name that is repeated or holds blanks or punctuation,
// which is why the case names are single words.
INSTANTIATE_TEST_SUITE_P(Shell, ShellScreens, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A line longer than the whole screen is cut to a screenful: the rest of it is never printed,
// and the next line still follows on the page.
TEST(ShellScreenDocument, LineLongerThanTheScreenIsCut) {
  // The screen has 25 rows of 80 columns, 2000 cells, so the a's alone fill it and a b anywhere
  // comes from beyond the cut.
  const std::string line = std::string(2000, 'a') + std::string(300000, 'b');
  const RunResult run =
      RunScript(With(Documents, "hints.txt", line + "\r\nnext\r\n"), "key n\nkey 3\nsnap page\n");
  ASSERT_EQ(run.snaps.count("page"), 1u) << run.errors;
  const Snapshot& page = run.snaps.at("page");
  bool next = false;
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(page.rows[row].find('b'), std::string::npos) << "row " << row;
    // The row is left open, since it depends on how far the long line moved the cursor; the text
    // only has to stand centred on one of them.
    next |= page.rows[row] == Centred("next");
  }
  EXPECT_TRUE(next);
}

// The title's text lies on the light box with palette register 0 light grey behind it.
TEST(ShellScreenColours, TitleAndMenuShowIndexZeroLightGrey) {
  // Both screens are taken in one run, so the palette must also last through the change from title
  // to menu.
  const RunResult run = RunScript(Documents, "snap title\nkey n\nsnap menu\n");
  for (const char* name : {"title", "menu"}) {
    ASSERT_EQ(run.snaps.count(name), 1u) << name;
    const auto& entry = run.snaps.at(name).palette[0];
    EXPECT_EQ(entry[0], 0xAA) << name;
    EXPECT_EQ(entry[1], 0xAA) << name;
    EXPECT_EQ(entry[2], 0xAA) << name;
  }
}

}  // namespace

namespace {

// Colours of a text cell, leaving out the rows a button frame crosses.
std::set<int> CellColours(const Snapshot& snap, int row, int column) {
  // A text cell is 14 pixels high and 8 wide. Two lines are skipped at the top and bottom: row 25
  // covers y 336 to 349, and y 338 to 347 are read, clear of the frame lines. Column 27 covers x
  // 208 to 215.
  std::set<int> colours;
  for (int y = 14 * (row - 1) + 2; y < 14 * row - 2; ++y)
    for (int x = 8 * (column - 1); x < 8 * column; ++x) colours.insert(snap.At(x, y));
  return colours;
}

// Reads the colours of each caption cell from the title's bar. The sets are compared whole, so a
// stray colour fails just as a missing one does.
TEST(ShellScreenBar, CaptionKeysAndBlanksAreBrownSmallLettersGrey) {
  const RunResult run = RunScript(Documents, "snap title\n");
  ASSERT_EQ(run.snaps.count("title"), 1u);
  const char* const captions[] = {" eXit   ", " Main   ", " Next   "};
  // The captions are 8 cells wide and start 10 columns apart, at columns 26, 36 and 46. Cells 0
  // and 7 are skipped: for eXit they cover x 200 to 207 and 256 to 263, where the frame's sides
  // run.
  for (int k = 0; k < 3; ++k)
    for (int i = 1; i < 7; ++i) {  // the outer cells hold the button sides
      const char c = captions[k][i];
      // A blank shows the background alone. A letter shows the background and its own colour, 6
      // for a capital and 8 for a small letter.
      const std::set<int> expected = c == ' '          ? std::set<int>{0}
                                     : std::isupper(c) ? std::set<int>{0, 6}
                                                       : std::set<int>{0, 8};
      EXPECT_EQ(CellColours(run.snaps.at("title"), 25, 26 + 10 * k + i), expected)
          << "caption " << k + 1 << " character " << i + 1;
    }
}

// The table is indexed by screen row, so each entry from 4 to 16 is compared with the row of the
// same number.
TEST(ShellScreenTitle, MakerLinesAreCentredOnTheirRows) {
  const RunResult run = RunScript(Documents, "snap title\n");
  ASSERT_EQ(run.snaps.count("title"), 1u);
  for (int row = 4; row <= 16; ++row) {
    // Rows 6 and 9 must be blank whatever the table holds, and so must a row whose entry is null.
    // The null test comes before Centred is called because a string cannot be made from a null
    // pointer.
    const bool shown = row != 6 && row != 9 && Shell::MakerLines[row];
    EXPECT_EQ(run.snaps.at("title").rows[row], shown ? Centred(Shell::MakerLines[row]) : "")
        << "row " << row;
  }
}

}  // namespace

/*
 * Checks the drawing surface by calling its functions and reading the pixels, cursor and palette
 * state they leave behind. The display keeps this state in globals shared by the tests, so the
 * fixture resets it before each of its tests. CountColour measures filled areas, while CellShows
 * compares a text cell with the font's own glyph bits. Coordinate mapping comes first because the
 * box sizes expected later depend on its rounding.
 */
#include "shell/display.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "host/font.h"

using namespace Shell;

namespace {

class DisplaySurface : public ::testing::Test {
 protected:
  void SetUp() override { ResetDisplay(); }
  // Pages are stored row by row, so y comes before x in the index.
  static int At(int px, int py, int page = 0) { return Screen.pages[page][py][px]; }
  // Pixels of colour in the page, and the smallest rectangle that holds them.
  static int CountColour(int colour, int& left, int& top, int& right, int& bottom) {
    int count = 0;
    // Opposite extremes let the first hit set all four sides. If the colour is absent they stay as
    // they are, and just the count of 0 means anything.
    left = top = INT_MAX;
    right = bottom = INT_MIN;
    for (int y = 0; y < Host::ScreenHeight; ++y)
      for (int x = 0; x < Host::ScreenWidth; ++x)
        if (At(x, y) == colour) {
          ++count;
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return count;
  }
  // True when the cell holds the glyph in the colour over index 0.
  static bool CellShows(int row, int column, unsigned char code, int colour, int page = 0) {
    // The highest bit of a glyph byte is the leftmost pixel. Row 2, column 3 starts at x 16, y 14.
    // Pixels outside the glyph must be index 0, so leftovers of an earlier drawing fail the match.
    for (int r = 0; r < 14; ++r)
      for (int b = 0; b < 8; ++b) {
        const int want = Host::FontGlyphs[code][r] & (0x80 >> b) ? colour : 0;
        if (At((column - 1) * 8 + b, (row - 1) * 14 + r, page) != want) return false;
      }
    return true;
  }
};

TEST_F(DisplaySurface, CoordinateWindowMovesTheUpperHalfOnePixelIn) {
  // Half-way values round to even: logical 320 is 319.5 and stays on pixel 320.
  const struct {
    double logical;
    int pixel;
  } xs[] = {{0, 0},     {1, 1},     {319, 319}, {320, 320}, {321, 320},
            {639, 638}, {640, 639}, {-1, -1},   {0.4, 0},   {2.6, 3}},
    ys[] = {{0, 0}, {174, 174}, {175, 174}, {349, 348}, {350, 349}, {-1, -1}};
  for (const auto& c : xs) EXPECT_EQ(PixelX(c.logical), c.pixel) << c.logical;
  for (const auto& c : ys) EXPECT_EQ(PixelY(c.logical), c.pixel) << c.logical;
  // Logical y is scaled by 349/350 and x by 639/640. Both middles fall on a half, and rounding to
  // even treats them differently: 174.5 goes down to 174, but 319.5 goes up to 320. That is why y
  // shifts from 175 on and x only after 320.
  for (int y = 0; y <= 350; ++y) EXPECT_EQ(PixelY(y), y - (y >= 175)) << y;
  for (int x = 0; x <= 640; ++x) EXPECT_EQ(PixelX(x), x - (x > 320)) << x;
}

TEST_F(DisplaySurface, FillBoxCoversBothMappedCornersInAnyOrder) {
  // The same box from three pairs of opposite corners. Logical x 340 maps to 339 while y 34 stays
  // 34, and both ends are filled, which gives 40 columns and 30 rows.
  const double corners[][4] = {{300, 5, 340, 34}, {340, 34, 300, 5}, {300, 34, 340, 5}};
  for (const auto& c : corners) {
    // Clears the box of the previous pass, which would otherwise satisfy the count by itself.
    ResetDisplay();
    FillBox(c[0], c[1], c[2], c[3], Red);
    int left, top, right, bottom;
    EXPECT_EQ(CountColour(Red, left, top, right, bottom), 40 * 30);
    EXPECT_EQ(left, 300);
    EXPECT_EQ(right, 339);
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 34);
  }
}

TEST_F(DisplaySurface, FillBoxClipsAtThePageEdges) {
  // Of this box y 0 and 1 are on the page, hence two full rows. The blue box below lies wholly
  // outside and must not leave a line along the edge.
  FillBox(-50, -50, 2000, 1, Yellow);
  int left, top, right, bottom;
  EXPECT_EQ(CountColour(Yellow, left, top, right, bottom), 640 * 2);
  FillBox(700, 400, 900, 500, Blue);
  EXPECT_EQ(CountColour(Blue, left, top, right, bottom), 0);
}

TEST_F(DisplaySurface, DrawingGoesToTheActivePageOnly) {
  // The first argument is the page drawn on, the second the page shown. With the two different,
  // drawing that reached the shown page would be noticed.
  SetPages(1, 0);
  FillBox(0, 0, 10, 10, Green);
  PrintText("A", false);
  EXPECT_EQ(At(0, 0, 0), 0);
  EXPECT_EQ(Screen.pages[1][9][9], Green);
  EXPECT_EQ(Screen.visiblePage, 0);
  ClearScreen();
  EXPECT_EQ(Screen.pages[1][9][9], 0);
}

TEST_F(DisplaySurface, BackgroundTurnsEveryIndexZeroPixelAtOnce) {
  FillBox(0, 0, 640, 350, White);
  MoveTextCursor(3, 5);
  SetTextColour(Grey);
  PrintText("Q", false);
  const Host::Rgb before = Host::ShownColour(Screen, 0);
  EXPECT_EQ(before.r + before.g + before.b, 0);
  // The second argument changes what index 0 is shown as and leaves the pixels alone, so the Q
  // still matches over index 0 at the end.
  SetTextColour(Grey, 7);
  const Host::Rgb grey = Host::ShownColour(Screen, 0);
  EXPECT_EQ(grey.r, 0xAA);
  EXPECT_EQ(grey.g, 0xAA);
  EXPECT_EQ(grey.b, 0xAA);
  SetTextColour(Grey, 8);  // the EGA value 8 is dark blue, not the grey of index 8
  const Host::Rgb blue = Host::ShownColour(Screen, 0);
  EXPECT_EQ(blue.r, 0);
  EXPECT_EQ(blue.g, 0);
  EXPECT_EQ(blue.b, 0x55);
  EXPECT_EQ(TextColour, Grey);
  EXPECT_TRUE(CellShows(3, 5, 'Q', Grey));
}

TEST_F(DisplaySurface, PrintTextWritesWholeCellsOverWhatWasThere) {
  FillBox(0, 0, 640, 350, Magenta);
  SetTextColour(Yellow);
  MoveTextCursor(2, 3);
  PrintText("Hi ", false);
  EXPECT_TRUE(CellShows(2, 3, 'H', Yellow));
  EXPECT_TRUE(CellShows(2, 4, 'i', Yellow));
  // The blank is a real cell too: it must wipe the magenta beneath it to index 0, not skip over
  // it.
  EXPECT_TRUE(CellShows(2, 5, ' ', Yellow));
  EXPECT_EQ(At(6 * 8, 14), Magenta);
  EXPECT_EQ(At(2 * 8 - 1, 14), Magenta);
  EXPECT_EQ(TextRow, 2);
  EXPECT_EQ(TextColumn, 6);
}

// After column 80 the cursor waits at 81, and the wrap happens when another character comes. A
// line end in that state therefore moves down one row, not two. With "abcd" from column 78, c
// lands in column 80 and d wraps to column 1, leaving the cursor at 2.
TEST_F(DisplaySurface, TextCursorMovesOnWrapsAndEndsLines) {
  struct Case {
    int row, column;
    std::string text;
    bool endLine;
    int rowAfter, columnAfter;
  } cases[] = {
      {1, 1, "", true, 2, 1},
      {1, 1, "abc", false, 1, 4},
      {4, 78, "abcd", false, 5, 2},               // runs on into the next row
      {4, 71, std::string(10, 'x'), true, 5, 1},  // a full row and its line end give one row
      {4, 71, std::string(10, 'x'), false, 4, 81},
  };
  for (const Case& c : cases) {
    MoveTextCursor(c.row, c.column);
    PrintText(c.text, c.endLine);
    EXPECT_EQ(CursorRow(), c.rowAfter) << c.text;
    EXPECT_EQ(TextColumn, c.columnAfter) << c.text;
  }
  MoveTextCursor(4, 78);
  SetTextColour(White);
  PrintText("abcd", false);
  EXPECT_TRUE(CellShows(4, 80, 'c', White));
  EXPECT_TRUE(CellShows(5, 1, 'd', White));
}

TEST_F(DisplaySurface, TextRunningOffTheFootScrollsThePageUp) {
  SetTextColour(White);
  MoveTextCursor(25, 1);
  PrintText("Z", true);
  // The line end on row 25 has no row below to go to, so the page moves up by one: Z is now on row
  // 24, row 25 is blank and the cursor stays there.
  EXPECT_EQ(CursorRow(), 25);
  EXPECT_TRUE(CellShows(24, 1, 'Z', White));
  EXPECT_TRUE(CellShows(25, 1, ' ', White));
}

// Positions are clamped to rows 1 to 25 and columns 1 to 80, so the waiting column 81 comes from
// printing, not from a move.
TEST_F(DisplaySurface, CursorStaysOnTheGrid) {
  MoveTextCursor(0, 0);
  EXPECT_EQ(TextRow, 1);
  EXPECT_EQ(TextColumn, 1);
  MoveTextCursor(99, 99);
  EXPECT_EQ(TextRow, 25);
  EXPECT_EQ(TextColumn, 80);
}

TEST_F(DisplaySurface, EveryChangeRaisesTheVersion) {
  const std::function<void()> changes[] = {
      [] { FillBox(1, 1, 2, 2, Red); }, [] { PrintText("x", false); }, [] { SetTextColour(8, 7); },
      [] { SetPages(1, 1); },           [] { ClearScreen(); },         [] { SetScreenMode(); },
      [] { PlotPixel(3, 3, Cyan); },
  };
  for (const auto& change : changes) {
    // The version is read anew before each change, so one call that fails to raise it cannot hide
    // behind the others.
    const auto before = Screen.version;
    change();
    EXPECT_NE(Screen.version, before);
  }
}

TEST_F(DisplaySurface, ScreenModeClearsBothPagesAndThePalette) {
  // Page 1 is made both active and visible and the palette is altered, so that each value checked
  // below differs from its reset state beforehand.
  SetPages(1, 1);
  FillBox(0, 0, 640, 350, Red);
  SetTextColour(1, 3);
  SetScreenMode();
  EXPECT_EQ(Screen.pages[1][100][100], 0);
  EXPECT_EQ(Screen.paletteRegister0, 0);
  EXPECT_EQ(Screen.visiblePage, 0);
  EXPECT_EQ(ActivePage, 0);
}

// The sign place holds a blank or a minus, and one blank follows the digits: 5 takes three
// characters, -12 takes four.
TEST(DisplayText, NumberTextHasSignPlaceAndTrailingBlank) {
  const struct {
    long value;
    const char* text;
  } cases[] = {{5, " 5 "}, {0, " 0 "}, {-12, "-12 "}, {50, " 50 "}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text);
}

}  // namespace

/*
 * Draws the shell's boxes, frames, panel and centred lines, then reads the result back from page
 * 0. The frame tests compare colours at chosen pixels or whole pages; the text tests match
 * character cells against the host's font to find where a line began. Drawing adds to the one
 * shared Screen, so tests that try several cases call ResetDisplay before each.
 */
#include "shell/toolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "host/font.h"
#include "shell/display.h"

using namespace Shell;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

class Toolkit : public ::testing::Test {
 protected:
  void SetUp() override { ResetDisplay(); }
  static int At(int x, int y) { return Screen.pages[0][y][x]; }
  // Collects positions only, not colours: two drawings with light and dark exchanged give equal
  // sets.
  static PixelSet Drawn() {
    PixelSet drawn;
    for (int y = 0; y < Host::ScreenHeight; ++y)
      for (int x = 0; x < Host::ScreenWidth; ++x)
        if (At(x, y)) drawn.insert({x, y});
    return drawn;
  }
  // The first column of the row whose cell shows the glyph, or 0.
  static int FirstColumnShowing(int row, unsigned char code) {
    for (int column = 1; column <= 80; ++column) {
      bool same = true;
      // Cells are 8 by 14 pixels and counted from 1, so row 7, column 40 starts at (312, 84). Set
      // and clear bits must both agree, with bit 0x80 as the leftmost pixel; the colour itself
      // does not matter.
      for (int r = 0; r < 14 && same; ++r)
        for (int b = 0; b < 8 && same; ++b)
          same = (At((column - 1) * 8 + b, (row - 1) * 14 + r) != 0) ==
                 ((Host::FontGlyphs[code][r] & (0x80 >> b)) != 0);
      if (same) return column;
    }
    return 0;
  }
};

// A box left of x 320 and above y 175, where logical and pixel coordinates agree.
constexpr std::int16_t X1 = 40, Y1 = 20, X2 = 140, Y2 = 90;

TEST_F(Toolkit, BevelDrawsBevelPlusOneLinesPerEdge) {
  for (const int bevel : {0, 1, 4}) {
    ResetDisplay();
    DrawRaisedBox({X1, Y1, X2, Y2, static_cast<std::int16_t>(bevel)});
    const int mid = (X1 + X2) / 2, half = (Y1 + Y2) / 2;
    // Bevel 0 still gives one line and bevel 4 gives five, hence the inclusive bound. The pixel
    // after the last line must already be the white face.
    for (int i = 0; i <= bevel; ++i) {
      EXPECT_EQ(At(mid, Y1 + i), BrightWhite) << "top " << bevel << " " << i;
      EXPECT_EQ(At(X1 + i, half), BrightWhite) << "left " << bevel << " " << i;
      EXPECT_EQ(At(X2 - i, half), Grey) << "right " << bevel << " " << i;
      EXPECT_EQ(At(mid, Y2 - i), Grey) << "bottom " << bevel << " " << i;
    }
    EXPECT_EQ(At(mid, Y1 + bevel + 1), White);
    EXPECT_EQ(At(X1 + bevel + 1, half), White);
    EXPECT_EQ(At(X2 - bevel - 1, half), White);
    EXPECT_EQ(At(mid, Y2 - bevel - 1), White);
    EXPECT_EQ(At(X1 - 1, Y1 - 1), Black);
    EXPECT_EQ(At(X2 + 1, Y2 + 1), Black);
  }
}

TEST_F(Toolkit, BevelCornersFollowTheEdgeOrder) {
  // Right is drawn after top and bottom after left, so both dark edges win their corners.
  DrawRaisedFrame({X1, Y1, X2, Y2, 4});
  EXPECT_EQ(At(X2, Y1), Grey);
  EXPECT_EQ(At(X1, Y2), Grey);
  EXPECT_EQ(At(X2 - 4, Y1 + 4), Grey);
  EXPECT_EQ(At(X1 + 4, Y1 + 4), BrightWhite);
  EXPECT_EQ(At(X1 + 5, Y1 + 5), Black);  // a frame leaves the inside alone
}

TEST_F(Toolkit, SunkenFrameSwapsTheEdgesAndRaisedFrameCoversItExactly) {
  const BoxRect button{200, 100, 264, 113, 1};
  DrawSunkenFrame(button);
  EXPECT_EQ(At(230, 100), Grey);
  EXPECT_EQ(At(200, 105), Grey);
  EXPECT_EQ(At(264, 105), BrightWhite);
  EXPECT_EQ(At(230, 113), BrightWhite);
  const PixelSet sunken = Drawn();
  ResetDisplay();
  DrawRaisedFrame(button);
  const PixelSet raised = Drawn();
  // Equal positions mean that a raised frame leaves no trace of a sunken one. The page comparison
  // below adds the colours.
  EXPECT_EQ(raised, sunken);
  const auto raisedPage = Screen.pages[0];
  // The bytes are copied out before ResetDisplay clears the page. Using sizeof as the length works
  // because a pixel is one byte.
  std::vector<std::uint8_t> alone(&raisedPage[0][0], &raisedPage[0][0] + sizeof Screen.pages[0]);
  ResetDisplay();
  DrawSunkenFrame(button);
  DrawRaisedFrame(button);
  EXPECT_TRUE(std::equal(alone.begin(), alone.end(), &Screen.pages[0][0][0]));
}

TEST_F(Toolkit, SunkenOutlineLiesTwoPixelsOverTheOuterEdge) {
  DrawRaisedBox({X1, Y1, X2, Y2, 1});
  // The 9 is there to be ignored: ten sunken lines would cover y 20 to 29, but y 21 must still
  // show the raised box's own second line.
  DrawSunkenOutline({X1, Y1, X2, Y2, 9});
  const int mid = (X1 + X2) / 2, half = (Y1 + Y2) / 2;
  const struct {
    int x, y, colour;
  } cases[] = {{mid, Y1 - 1, Grey},
               {mid, Y1, Grey},
               {mid, Y1 + 1, BrightWhite},
               {X1 - 1, half, Grey},
               {X1, half, Grey},
               {X2, half, BrightWhite},
               {X2 + 1, half, BrightWhite},
               {mid, Y2 + 1, BrightWhite},
               {X1 - 1, Y2 + 1, Black},
               {X2 + 1, Y1 - 1, Black},
               {X1 - 1, Y1 - 1, Grey},
               {X2 - 1, half, Grey}};
  for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(Toolkit, PanelFillsTheScreenWithATwoPixelFrame) {
  // Moves the cursor away from the corner, so that finding it at row 1, column 1 shows that
  // DrawPanel put it there.
  MoveTextCursor(9, 9);
  DrawPanel(Magenta);
  const struct {
    int x, y, colour;
  } cases[] = {{0, 0, BrightWhite}, {1, 1, BrightWhite}, {0, 200, BrightWhite},
               {639, 0, Grey},      {638, 100, Grey},    {100, 349, Grey},
               {100, 348, Grey},    {0, 349, Grey},      {2, 2, Magenta},
               {637, 347, Magenta}, {320, 175, Magenta}, {300, 1, BrightWhite}};
  for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
  EXPECT_EQ(TextRow, 1);
  EXPECT_EQ(TextColumn, 1);
}

TEST_F(Toolkit, CentredTextStartsOnTheColumnOfItsLength) {
  // The centred columns agree with (80 - length) / 2 and the left ones with (26 - length) / 2,
  // halves going to the even number and 1 being the least. Length 15 gives 32.5 and 5.5, so 32 and
  // 6; length 17 gives 31.5 and 4.5, so 32 and 4; length 79 is held at 1.
  const struct {
    int length, centred, left;
  } cases[] = {{1, 40, 12}, {2, 39, 12}, {3, 38, 12}, {15, 32, 6}, {17, 32, 4},
               {20, 30, 3}, {25, 28, 1}, {78, 1, 1},  {79, 1, 1}};
  for (const auto& c : cases) {
    // Only the first character is visible; the blanks make up the length, so the column of the #
    // is where the text starts.
    const std::string text = "#" + std::string(c.length - 1, ' ');
    for (const bool left : {false, true}) {
      ResetDisplay();
      // Starting at column 60 shows that the old column has no influence.
      MoveTextCursor(7, 60);
      left ? PrintCentredLeft(text) : PrintCentred(text);
      EXPECT_EQ(FirstColumnShowing(7, '#'), left ? c.left : c.centred)
          << c.length << (left ? " left" : " centred");
      EXPECT_EQ(CursorRow(), 8);
      EXPECT_EQ(TextColumn, 1);
    }
  }
}

TEST_F(Toolkit, CentredLinesGoOnConsecutiveRows) {
  MoveTextCursor(3, 1);
  PrintCentred("#");
  // An empty line draws nothing but still uses up row 4, so the next # lands on row 5.
  PrintCentred("");
  PrintCentred("#");
  EXPECT_EQ(FirstColumnShowing(3, '#'), 40);
  EXPECT_EQ(FirstColumnShowing(4, '#'), 0);
  EXPECT_EQ(FirstColumnShowing(5, '#'), 40);
  EXPECT_EQ(CursorRow(), 6);
}

}  // namespace

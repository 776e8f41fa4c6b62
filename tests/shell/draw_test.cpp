// The raster operations of the display surface, checked pixel by pixel on a cleared page.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "shell/display.h"

using namespace Shell;

namespace {

// Screen is one global shared by the tests, so SetUp gives each test a cleared display with pages
// (0, 0) set. TearDown sets them again because a test may leave page 1 active, as
// DrawingGoesToTheActivePageOnly does.
struct Raster : ::testing::Test {
  void SetUp() override {
    SetScreenMode();
    SetPages(0, 0);
  }
  void TearDown() override { SetPages(0, 0); }

  // Takes raw page pixels, row index first and without a bounds check, while the drawing calls
  // take logical coordinates. The two differ by one in the far half: SetPixel(330, 180) is found
  // at At(329, 179).
  static int At(int px, int py) { return Screen.pages[ActivePage][py][px]; }
  // Pixels of the colour on the active page.
  static std::set<std::pair<int, int>> Coloured(int colour) {
    std::set<std::pair<int, int>> found;
    for (int py = 0; py < Host::ScreenHeight; ++py)
      for (int px = 0; px < Host::ScreenWidth; ++px)
        if (At(px, py) == colour) found.insert({px, py});
    return found;
  }
};

TEST_F(Raster, LineDrawsBothMappedEndsAndOnePixelPerStep) {
  // The last four fields are the pixels the ends must land on. In the glyph case 11.6 and 2.9 go
  // to the nearest rows, 12 and 3.
  struct Case {
    double x1, y1, x2, y2;
    int px1, py1, px2, py2;
  } cases[] = {
      {10, 10, 10, 10, 10, 10, 10, 10},          // a single point
      {10, 20, 30, 20, 10, 20, 30, 20},          // horizontal
      {50, 40, 50, 10, 50, 40, 50, 10},          // vertical, drawn upwards
      {300, 100, 340, 200, 300, 100, 339, 199},  // ends past 320 and 175 land a pixel lower
      {8, 11.6f, 12, 2.9f, 8, 12, 12, 3},        // single-precision glyph points
  };
  for (const Case& c : cases) {
    SetScreenMode();
    DrawLine(c.x1, c.y1, c.x2, c.y2, Yellow);
    auto pixels = Coloured(Yellow);
    EXPECT_EQ(At(c.px1, c.py1), Yellow) << c.x1 << "," << c.y1;
    EXPECT_EQ(At(c.px2, c.py2), Yellow) << c.x2 << "," << c.y2;
    // One pixel per step along the longer axis: from (300, 100) to (339, 199) the spans are 39 and
    // 99, so 100 pixels.
    std::size_t steps = std::max(std::abs(c.px2 - c.px1), std::abs(c.py2 - c.py1)) + 1;
    EXPECT_EQ(pixels.size(), steps) << c.x1 << "," << c.y1;
    for (auto [px, py] : pixels) {  // no pixel outside the ends' bounding box
      EXPECT_GE(px, std::min(c.px1, c.px2));
      EXPECT_LE(px, std::max(c.px1, c.px2));
      EXPECT_GE(py, std::min(c.py1, c.py2));
      EXPECT_LE(py, std::max(c.py1, c.py2));
    }
  }
}

// Glyph lines that share an end must meet the same way whichever end a chain starts from;
// the first two cases pass exactly between pixels at some steps.
TEST_F(Raster, LineCoversTheSamePixelsEitherWayRound) {
  // From (22, 150) to (24, 146) x moves half a pixel per row, so rows 149 and 147 fall on 22.5 and
  // 23.5. Such ties must go to the same pixel in both directions.
  struct Case {
    double x1, y1, x2, y2;
  } cases[] = {{22, 150, 24, 146}, {10, 10, 14, 12}, {5, 142, 25, 139}, {100, 20, 60, 90}};
  for (const Case& c : cases) {
    SetScreenMode();
    DrawLine(c.x1, c.y1, c.x2, c.y2, Yellow);
    auto forwards = Coloured(Yellow);
    // Clears the first line, which would otherwise hide pixels that the reverse line misses.
    SetScreenMode();
    DrawLine(c.x2, c.y2, c.x1, c.y1, Yellow);
    EXPECT_EQ(Coloured(Yellow), forwards) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(Raster, LineIsEightConnected) {
  DrawLine(5, 5, 37, 18, Brown);
  auto pixels = Coloured(Brown);
  for (auto [px, py] : pixels) {
    if (px == 37) continue;
    // The line runs 32 across and 13 down, so the next pixel lies straight right or one down and
    // right. Column 37 is the last and has no successor.
    bool next = pixels.count({px + 1, py}) || pixels.count({px + 1, py + 1});
    EXPECT_TRUE(next) << px << "," << py;
  }
}

TEST_F(Raster, DrawingOffThePageIsClipped) {
  DrawLine(-50, 100, 700, 100, Red);
  DrawLine(-50, -50, 400, 400, Red);
  DrawCircle(638, 2, 20, Green);
  // All four edges lie off the page. Corners clamped to the page would leave a blue frame along
  // its rim instead.
  DrawBox(-10, -10, 650, 360, Blue);
  SetPixel(641, 351, Cyan);
  EXPECT_EQ(At(0, 100), Red);
  EXPECT_EQ(At(639, 100), Red);
  EXPECT_EQ(At(0, 0), Red);
  // The centre maps to (637, 2) and a radius of 20 is 15 pixels high, so the lowest point is row
  // 17.
  EXPECT_EQ(At(637, 17), Green);  // the ellipse's lower half still shows
  EXPECT_TRUE(Coloured(Blue).empty());
  EXPECT_TRUE(Coloured(Cyan).empty());
  EXPECT_EQ(PixelAt(-5, 10), 0);
  EXPECT_EQ(PixelAt(10, 400), 0);
}

TEST_F(Raster, BoxDrawsOnlyItsOutline) {
  DrawBox(100, 50, 120, 60, White);
  // Top and bottom take columns 100 to 120, 21 pixels each; the sides add rows 51 to 59, 9 each:
  // 60 in all.
  EXPECT_EQ(Coloured(White).size(), 2u * 21 + 2u * 9);
  EXPECT_EQ(At(100, 50), White);
  EXPECT_EQ(At(120, 60), White);
  EXPECT_EQ(At(110, 55), 0);
}

TEST_F(Raster, CircleRadiiFollowTheAspect) {
  struct Case {
    double radius;
    int rx, ry;
  } cases[] = {{1, 1, 1}, {4, 4, 3}, {20, 20, 15}, {100, 100, 73}};
  for (const Case& c : cases) {
    SetScreenMode();
    DrawCircle(200, 100, c.radius, Yellow);
    // The limits start outside the page, so the first pixel found replaces them, and an empty
    // drawing fails the checks.
    int left = 640, right = -1, top = 350, bottom = -1;
    for (auto [px, py] : Coloured(Yellow)) {
      left = std::min(left, px), right = std::max(right, px);
      top = std::min(top, py), bottom = std::max(bottom, py);
    }
    EXPECT_EQ(left, 200 - c.rx) << c.radius;
    EXPECT_EQ(right, 200 + c.rx) << c.radius;
    EXPECT_EQ(top, 100 - c.ry) << c.radius;
    EXPECT_EQ(bottom, 100 + c.ry) << c.radius;
  }
}

TEST_F(Raster, CircleOutlineHoldsAFill) {
  for (double radius : {2.0, 4.0, 9.0, 37.0, 150.0}) {
    SetScreenMode();
    DrawCircle(320, 175, radius, Brown);
    // A gap in the outline would let the fill reach the corner (0, 0). The logical centre (320,
    // 175) is pixel (319, 174).
    FloodFill(320, 175, Yellow, Brown);
    EXPECT_EQ(At(0, 0), 0) << radius;
    EXPECT_EQ(At(319, 174), Yellow) << radius;
  }
}

TEST_F(Raster, FloodFillStopsAtDiagonalGaps) {
  // A diamond drawn as four diagonals has only corner contact between steps.
  DrawLine(50, 10, 60, 20, Brown);
  DrawLine(60, 20, 50, 30, Brown);
  DrawLine(50, 30, 40, 20, Brown);
  DrawLine(40, 20, 50, 10, Brown);
  FloodFill(50, 20, Yellow, Brown);
  EXPECT_EQ(At(50, 20), Yellow);
  EXPECT_EQ(At(50, 8), 0);
  EXPECT_EQ(At(62, 20), 0);
  // That makes 181 pixels. The fill may spread only to side neighbours, or it would slip out
  // between two diagonal steps.
  EXPECT_EQ(Coloured(Yellow).size(), 2u * 9 * 9 + 2 * 9 + 1);  // |dx| + |dy| < 10
}

// A serpentine corridor: the fill must turn back on itself, leftwards and upwards too.
TEST_F(Raster, FloodFillFollowsAWindingRegion) {
  DrawBox(10, 10, 110, 60, Brown);
  for (int wall = 1; wall <= 9; ++wall) {
    int x = 10 + 10 * wall;
    if (wall % 2)
      DrawLine(x, 10, x, 55, Brown);  // open at the foot
    else
      DrawLine(x, 15, x, 60, Brown);  // open at the top
  }
  FloodFill(105, 30, Yellow, Brown);
  EXPECT_EQ(At(15, 30), Yellow);
  EXPECT_EQ(At(15, 11), Yellow);
  EXPECT_EQ(At(0, 0), 0);
  // The inside is 99 by 49 pixels, 4851. Each wall takes 45 of them, rows 11 to 55 or 15 to 59, so
  // 9 walls leave 4446.
  EXPECT_EQ(Coloured(Yellow).size(), 99u * 49 - 9 * 45);
}

TEST_F(Raster, FloodFillCoversEveryColourButTheBorder) {
  FillBox(10, 10, 30, 30, Grey);
  FillBox(15, 15, 18, 18, Yellow);  // already the fill colour: the fill must go past it
  DrawBox(40, 40, 50, 50, Yellow);  // a ring of the fill colour is no border
  FillBox(41, 41, 49, 49, Grey);
  // FillBox includes both corners, so 25 to 27 is three pixels a side and the border block has 9.
  FillBox(25, 25, 27, 27, Brown);
  FloodFill(12, 12, Yellow, Brown);
  auto border = Coloured(Brown);
  EXPECT_EQ(border.size(), 9u);
  EXPECT_EQ(At(0, 0), Yellow);
  EXPECT_EQ(At(28, 12), Yellow);
  EXPECT_EQ(At(45, 45), Yellow);
  EXPECT_EQ(At(639, 349), Yellow);
  EXPECT_EQ(Coloured(Yellow).size(), 640u * 350 - 9);
}

TEST_F(Raster, FloodFillFromABorderPixelDoesNothing) {
  FillBox(10, 10, 20, 20, Brown);
  FloodFill(15, 15, Yellow, Brown);
  EXPECT_TRUE(Coloured(Yellow).empty());
  EXPECT_EQ(Coloured(Brown).size(), 11u * 11);
}

TEST_F(Raster, DrawingGoesToTheActivePageOnly) {
  SetPages(1, 0);
  SetPixel(5, 5, Red);
  DrawLine(0, 9, 9, 9, Red);
  FloodFill(1, 1, Blue, Red);
  EXPECT_EQ(Screen.pages[1][5][5], Red);
  EXPECT_EQ(Screen.pages[1][0][0], Blue);
  for (auto& row : Screen.pages[0])
    for (auto pixel : row) ASSERT_EQ(pixel, 0);
}

TEST_F(Raster, EveryOperationMarksTheScreenChanged) {
  Image image = CaptureImage(0, 0, 3, 3);
  // Runs one operation and tells whether Screen.version moved. Only inequality counts, so the size
  // of the step does not matter.
  auto changes = [](auto draw) {
    std::uint32_t before = Screen.version;
    draw();
    return Screen.version != before;
  };
  EXPECT_TRUE(changes([] { DrawLine(0, 0, 5, 5, 1); }));
  EXPECT_TRUE(changes([] { DrawBox(0, 0, 5, 5, 2); }));
  EXPECT_TRUE(changes([] { DrawCircle(20, 20, 5, 3); }));
  // The circle of colour 3 around (20, 20) does not hold this seed, so the fill has open page to
  // cover.
  EXPECT_TRUE(changes([] { FloodFill(100, 100, 4, 3); }));
  EXPECT_TRUE(changes([] { SetPixel(7, 7, 5); }));
  EXPECT_TRUE(changes([&] { PutImage(50, 50, image); }));
}

TEST_F(Raster, SetPixelAndPixelAtUseTheWindow) {
  SetPixel(330, 180, LightRed);
  EXPECT_EQ(At(329, 179), LightRed);
  EXPECT_EQ(PixelAt(330, 180), LightRed);
  EXPECT_EQ(PixelAt(329.6, 179.6), LightRed);
  // The window's far corner (640, 350) is the last pixel, (639, 349). It reads 0 here because
  // nothing has been drawn there yet.
  EXPECT_EQ(PixelAt(640, 350), 0);
  SetPixel(640, 350, Yellow);
  EXPECT_EQ(At(639, 349), Yellow);
}

TEST_F(Raster, CaptureTakesTheBlockBetweenMappedCornersInAnyOrder) {
  // A step right changes the value by 1 and a step down by 3, modulo 16, so a block captured one
  // row or column off does not match.
  for (int py = 0; py < 40; ++py)
    for (int px = 0; px < 60; ++px) Screen.pages[0][py][px] = (px + 3 * py) % 16;
  // Both corners belong to the block: 8 to 16 is 9 wide and 14 to 30 is 17 high. The third case
  // gives the second one's corners swapped.
  struct Case {
    double x1, y1, x2, y2;
    int left, top, width, height;
  } cases[] = {{1, 1, 40, 29, 1, 1, 40, 29},
               {1, 29, 41, 58, 1, 29, 41, 30},
               {41, 58, 1, 29, 1, 29, 41, 30},
               {8, 14, 16, 30, 8, 14, 9, 17}};
  for (const Case& c : cases) {
    Image image = CaptureImage(c.x1, c.y1, c.x2, c.y2);
    // The sizes are asserted first because the loops below index the pixels with them.
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    for (int row = 0; row < c.height; ++row)
      for (int column = 0; column < c.width; ++column)
        ASSERT_EQ(image.pixels[row * c.width + column], At(c.left + column, c.top + row));
  }
}

TEST_F(Raster, PutImageReplacesEveryPixelAndClipsAtTheEdge) {
  Image image{3, 2, {1, 0, 2, 3, 4, 5}};
  // A grey ground tells a written 0 from a pixel left alone.
  FillBox(0, 0, 640, 350, Grey);
  PutImage(300, 100, image);
  EXPECT_EQ(At(300, 100), 1);
  EXPECT_EQ(At(301, 100), 0);  // no transparency
  EXPECT_EQ(At(302, 101), 5);
  EXPECT_EQ(At(303, 100), Grey);
  PutImage(639, 349, image);  // lands on pixel (638, 348)
  // With its corner on (638, 348), the image shows column 1 of row 1 here, the fifth value, 4. One
  // step further on, only its first value, 1, is still on the page.
  EXPECT_EQ(At(639, 349), 4);
  PutImage(640, 350, image);
  EXPECT_EQ(At(639, 349), 1);
  Image broken{5, 5, {1, 2}};  // fewer pixels than its size says
  // The size calls for 25 pixels and only two exist; nothing at all may be drawn, not even the
  // first one.
  PutImage(10, 10, broken);
  EXPECT_EQ(At(10, 10), Grey);
}

}  // namespace

// Where the window shows the page, and where the pointer lands on it.
#include "host/common/view.h"

#include <gtest/gtest.h>

namespace {

TEST(View, FitsA43ViewWithBarsWhereTheShapesDiffer) {
  struct Case {
    int w, h;
    Host::ViewRect view;
  };
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}},      // exactly 4:3
      {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
      {800, 800, {0, 100, 800, 600}},      // tall: bars above and below
      {641, 480, {0, 0, 640, 480}},
  };
  for (const Case& c : cases) {
    const Host::ViewRect v = Host::FitView(c.w, c.h);
    EXPECT_EQ(v.x, c.view.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.view.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.w, c.view.w) << c.w << "x" << c.h;
    EXPECT_EQ(v.h, c.view.h) << c.w << "x" << c.h;
  }
}

TEST(View, UpscalesByWholeNumbersToAtLeastTheView) {
  const std::pair<Host::ViewRect, std::pair<int, int>> cases[] = {
      {{0, 0, 640, 480}, {1, 2}},
      {{0, 0, 1280, 960}, {2, 3}},
      {{0, 0, 1440, 1080}, {3, 4}},
      {{0, 0, 320, 240}, {1, 1}},
  };
  for (const auto& [view, factors] : cases) {
    int sx, sy;
    Host::UpscaleFactors(view, sx, sy);
    EXPECT_EQ(sx, factors.first) << view.w;
    EXPECT_EQ(sy, factors.second) << view.w;
  }
}

TEST(View, PointerMapsBackToPagePixels) {
  const Host::ViewRect view{240, 0, 1440, 1080};  // 1920 x 1080 output
  struct Case {
    int x, y, pageX, pageY;
  };
  const Case cases[] = {
      {240, 0, 0, 0},
      {1679, 1079, 639, 349},  // the view's corners
      {0, 500, 0, 162},
      {1919, 500, 639, 162},            // on the bars: clamped to the edge
      {240 + 1440 / 2, 540, 320, 175},  // the centre
      {242, 3, 0, 0},
      {243, 4, 1, 1},  // 2.25 and 3.086 output pixels a page pixel
  };
  for (const Case& c : cases) {
    int x, y;
    Host::ViewToPage(view, c.x, c.y, x, y);
    EXPECT_EQ(x, c.pageX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.pageY) << c.x << "," << c.y;
  }
}

TEST(View, FirstWindowFitsTheDesktopComfortably) {
  const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
      {{2560, 1400}, {1600, 1200}},
      {{1920, 1040}, {1280, 960}},
      {{1280, 1024}, {960, 720}},
      {{800, 600}, {640, 480}},
  };
  for (const auto& [desktop, window] : cases) {
    int w, h;
    Host::FirstWindowSize(desktop.first, desktop.second, w, h);
    EXPECT_EQ(w, window.first) << desktop.first;
    EXPECT_EQ(h, window.second) << desktop.first;
  }
}

// With the panel beside the page the game keeps its height where the desktop is wide enough,
// else the window takes the desktop's width; hidden again, the page alone as tall.
TEST(View, ThePanelBesideTheGameNeverShrinksItMoreThanTheDesktopMakes) {
  struct Case {
    int w, h, oldWidth, newWidth, desktopW, desktopH, newW, newH;
  };
  const Case resized[] = {
      {960, 720, 640, 960, 1280, 1024, 1280, 640},   // 1440 x 720 would not fit
      {1280, 960, 640, 960, 1920, 1080, 1920, 960},  // as tall
      {1280, 640, 960, 640, 1280, 1024, 853, 640},   // hidden: the page as tall
      {1000, 800, 640, 960, 1920, 1080, 1500, 750},  // a window with bars: the view's height
      {640, 480, 640, 960, 800, 600, 960, 480},      // never under a pixel a page pixel
  };
  for (const Case& c : resized) {
    int w, h;
    Host::ResizedWindow(c.w, c.h, c.oldWidth, c.newWidth, c.desktopW, c.desktopH, w, h);
    EXPECT_EQ(w, c.newW) << c.w << "x" << c.h << " on " << c.desktopW;
    EXPECT_EQ(h, c.newH) << c.w << "x" << c.h << " on " << c.desktopW;
  }
  const std::pair<std::pair<int, int>, std::pair<int, int>> first[] = {
      {{1280, 1024}, {1280, 640}},
      {{1920, 1080}, {1920, 960}},
      {{2560, 1400}, {2400, 1200}},
  };
  for (const auto& [desktop, window] : first) {
    int w, h;
    Host::FirstWindowSize(desktop.first, desktop.second, w, h, 960);
    EXPECT_EQ(w, window.first) << desktop.first;
    EXPECT_EQ(h, window.second) << desktop.first;
  }
}

// The panel opens by default at the first start only where it fits beside the game at the
// game's first size.
TEST(View, ThePanelFitsBesideTheFirstWindowOnlyOnAWideDesktop) {
  struct Case {
    int desktopW, desktopH;
    bool fits;
  };
  const Case cases[] = {
      {1920, 1080, true},   // 1280 x 960, and 1920 x 960 with the panel
      {1920, 1040, true},   // the same within a taskbar's room
      {1280, 1024, false},  // 960 x 720 would shrink to 853 x 640 beside it
      {2560, 1400, true},   // 1600 x 1200, and 2400 x 1200 with it
      {800, 600, false},    // 640 x 480 would shrink
  };
  for (const Case& c : cases)
    EXPECT_EQ(Host::SideFitsBeside(c.desktopW, c.desktopH), c.fits)
        << c.desktopW << "x" << c.desktopH;
}

}  // namespace

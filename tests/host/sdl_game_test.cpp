// The desktop game on a virtual X server: it shows the same pages as the headless runner, at
// 4:3 in any window shape, takes keys and clicks through the pointer mapping, and ends with
// status 0 when it is closed or QUIT is chosen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "host/i_video.h"
#include "support/run.h"

namespace {

bool Have(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

struct RgbImage {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(std::size_t(y) * w + x) * 3]; }
};

// Reads any image ImageMagick knows as raw RGB.
RgbImage ReadRgb(const std::string& path) {
  RgbImage image;
  const std::string command = "identify -format '%w %h' '" + path + "' > '" + path + ".size'" +
                              " && convert '" + path + "' -depth 8 rgb:'" + path + ".rgb'";
  if (std::system(command.c_str()) != 0) return image;
  std::ifstream(path + ".size") >> image.w >> image.h;
  std::ifstream in(path + ".rgb", std::ios::binary);
  image.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (image.rgb.size() != std::size_t(image.w) * image.h * 3) image.rgb.clear();
  return image;
}

struct Box {
  int left, top, w, h;
};

// The part of a screenshot that is not black: the view of the page.
Box ViewOf(const RgbImage& shot) {
  int left = shot.w, right = -1, top = shot.h, bottom = -1;
  for (int y = 0; y < shot.h; ++y)
    for (int x = 0; x < shot.w; ++x) {
      const unsigned char* p = shot.At(x, y);
      if (p[0] | p[1] | p[2]) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  return {left, top, right - left + 1, bottom - top + 1};
}

// The share of page pixels whose centre in the view shows the page's colour.
double Likeness(const RgbImage& shot, const Box& view, const RgbImage& page) {
  int same = 0, total = 0;
  for (int y = 0; y < Host::ScreenHeight; y += 3)
    for (int x = 0; x < Host::ScreenWidth; x += 3, ++total) {
      const unsigned char* s =
          shot.At(view.left + (2 * x + 1) * view.w / 1280, view.top + (2 * y + 1) * view.h / 700);
      const unsigned char* p = page.At(x, y);
      same += std::abs(s[0] - p[0]) + std::abs(s[1] - p[1]) + std::abs(s[2] - p[2]) < 24;
    }
  return double(same) / total;
}

// An Xvfb server with the game on it, run in a folder of its own.
class SdlGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Have("Xvfb") || !Have("import") || !Have("convert") || !Have("xdotool"))
      GTEST_SKIP() << "no X server can be started here: Xvfb, ImageMagick and xdotool are needed";
    Shell(
        "(Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display >xvfb.log 2>&1 & "
        "echo $! > xvfb.pid)");
    for (int i = 0; i < 100 && display.empty(); ++i) {
      Sleep(50);
      std::ifstream(folder.path + "/display") >> display;
    }
    if (display.empty()) GTEST_SKIP() << "Xvfb could not start: " << folder.Read("xvfb.log");
  }
  void TearDown() override {
    if (!display.empty()) Shell("kill $(cat game.pid xvfb.pid 2>/dev/null) 2>/dev/null; true");
  }

  int Shell(const std::string& command) {
    const std::string line =
        "cd '" + folder.path + "' && export DISPLAY=:" + display + " && " + command;
    return std::system(line.c_str());
  }
  static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

  void StartGame() {
    Shell("(\"" QUORVELLAN_GAME
          "\" & echo $! > game.pid; wait $!; echo $? > status) "
          ">game.log 2>&1 &");
    ASSERT_EQ(Shell("timeout 10 xdotool search --sync --name '^Quorvellan$' > window"), 0);
  }
  // Takes screenshots until the window shows the page (at most 15 s), in a view `height`
  // pixels high when that is given; false if it never does.
  bool AwaitPage(const RgbImage& page, Box& view, int height = 0) {
    for (int i = 0; i < 30; ++i, Sleep(500)) {
      const RgbImage shot = Screenshot();
      if (shot.rgb.empty()) continue;
      view = ViewOf(shot);
      if (view.w > 0 && (!height || view.h == height) && Likeness(shot, view, page) > 0.97)
        return true;
    }
    return false;
  }
  // The game's exit status, once it has ended within a few seconds.
  std::string Status() {
    for (int i = 0; i < 100 && folder.Read("status").empty(); ++i) Sleep(50);
    return folder.Read("status");
  }
  RgbImage Screenshot() {
    Shell("import -window root shot.png");
    return ReadRgb(folder.path + "/shot.png");
  }
  RgbImage HeadlessPage(const std::string& script, const std::string& name) {
    EXPECT_EQ(folder.RunScript(script).status, 0);
    return ReadRgb(folder.path + "/" + name + ".png");
  }

  Support::RunFolder folder;
  std::string display;
};

TEST_F(SdlGame, ShowsTheTitleScreenAndClosesWithStatus0) {
  const RgbImage title = HeadlessPage("snap title\n", "title");
  StartGame();
  Box view;
  ASSERT_TRUE(AwaitPage(title, view));
  EXPECT_EQ(view.w, 960);  // the first window: 3 x 320 by 3 x 240 on a 1280 x 1024 desktop
  EXPECT_EQ(view.h, 720);
  Shell("kill -TERM $(cat game.pid)");  // reaches SDL as a quit event, as closing the window does
  EXPECT_EQ(Status(), "0\n") << folder.Read("game.log");
}

TEST_F(SdlGame, KeysAndClicksReachTheProgramInAWideWindow) {
  const RgbImage title = HeadlessPage("snap title\n", "title");
  const RgbImage menu = HeadlessPage("key n\nsnap menu\n", "menu");
  StartGame();
  Shell("xdotool windowsize $(cat window) 1000 500");
  Box view;
  ASSERT_TRUE(AwaitPage(title, view, 500));
  EXPECT_NEAR(view.w, 666, 1);  // black bars left and right
  Shell("xdotool windowfocus --sync $(cat window) key n");
  ASSERT_TRUE(AwaitPage(menu, view));
  // QUIT is the fifth box, pixels 150 to 450 by 150 to 170 of the page.
  const int x = view.left + 300 * view.w / 640, y = view.top + 160 * view.h / 350;
  Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  EXPECT_EQ(Status(), "0\n") << folder.Read("game.log");
}

// A click that comes and goes while the program is busy (here the pressed look of Next) is
// gone by the next wait, as with a driver that reports the buttons as they are: a double click
// on Next turns one page, not two.
TEST_F(SdlGame, ClickDuringThePressedLookIsNotKept) {
  std::string hints;
  for (int i = 1; i <= 20; ++i) hints += "Hint " + std::to_string(i) + "\r\n";
  for (int i = 21; i <= 40; ++i) hints += std::string(60, '\xDB') + "\r\n";  // solid blocks
  hints += "Hint 41\r\n";
  folder.Write("hints.txt", hints);
  const RgbImage title = HeadlessPage("snap title\n", "title");
  const RgbImage menu = HeadlessPage("key n\nsnap menu\n", "menu");
  const RgbImage page1 = HeadlessPage("key n\nkey 3\nsnap page1\n", "page1");
  const RgbImage page2 = HeadlessPage("key n\nkey 3\nkey n\nsnap page2\n", "page2");
  StartGame();
  Box view;
  ASSERT_TRUE(AwaitPage(title, view));
  Shell("xdotool windowfocus --sync $(cat window) key n");
  ASSERT_TRUE(AwaitPage(menu, view));
  Shell("xdotool windowfocus --sync $(cat window) key 3");
  ASSERT_TRUE(AwaitPage(page1, view));
  const int x = view.left + 400 * view.w / 640, y = view.top + 342 * view.h / 350;
  Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
        " click --repeat 2 --delay 100 1");
  Sleep(2500);  // long enough for a second page turn, had the second click been kept
  EXPECT_TRUE(AwaitPage(page2, view));
}

}  // namespace

// The desktop game on a virtual X server: it shows the same pages as the headless runner, at
// 4:3 in any window shape, takes keys and clicks through the pointer mapping, and ends with
// status 0 when it is closed or QUIT is chosen.
#include <gtest/gtest.h>

#include "support/desktop.h"

namespace {

using Support::Box;
using Support::RgbImage;

// The game built here, playing in the test's folder.
class SdlGame : public Support::DesktopGame {
 protected:
  void StartGame() { DesktopGame::StartGame("\"" QUORVELLAN_GAME "\" --folder ."); }
};

TEST_F(SdlGame, ShowsTheTitleScreenAndClosesWithStatus0) {
  const RgbImage title = HeadlessPage("snap title\n", "title");
  StartGame();
  Box view;
  ASSERT_TRUE(AwaitPage(title, view));
  EXPECT_EQ(view.w, 960);  // the first window: 3 x 320 by 3 x 240 on a 1280 x 1024 desktop
  EXPECT_EQ(view.h, 720);
  EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
}

// Started where there are no games, the game plays in the player's own folder.
TEST_F(SdlGame, PlaysInThePlayersFolderWhenTheCurrentOneHasNoGames) {
  ExpectPlayersFolder(QUORVELLAN_GAME, QUORVELLAN_INSTALLED_DATA_DIR,
                      HeadlessPage("snap title\n", "title"));
}

TEST_F(SdlGame, ScaleOptionSizesTheFirstWindow) {
  const RgbImage title = HeadlessPage("snap title\n", "title");
  for (const int scale : {1, 2}) {
    DesktopGame::StartGame("\"" QUORVELLAN_GAME "\" --folder . --scale " + std::to_string(scale));
    Box view;
    EXPECT_TRUE(AwaitPage(title, view, 480 * scale)) << scale;
    EXPECT_EQ(view.w, 640 * scale);
    EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
  }
}

// Full screen is the window manager's to grant: a small one runs on the server for this test.
TEST_F(SdlGame, FullScreenOptionFillsTheScreen) {
  if (!Support::Have("evilwm")) GTEST_SKIP() << "no window manager: evilwm is needed";
  const RgbImage title = HeadlessPage("snap title\n", "title");
  Shell("(evilwm >wm.log 2>&1 & echo $! > wm.pid)");
  DesktopGame::StartGame("\"" QUORVELLAN_GAME "\" --folder . --fullscreen");
  Box view;
  EXPECT_TRUE(AwaitPage(title, view, 960));  // the largest 4:3 view on a 1280 x 1024 screen
  EXPECT_EQ(view.w, 1280);
  EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
  Shell("kill $(cat wm.pid)");
}

// A folder that is not there is reported before any window opens.
TEST_F(SdlGame, MissingFolderEndsWithStatus1) {
  EXPECT_EQ(Shell("\"" QUORVELLAN_GAME "\" --folder no-such-folder 2>err"), 1 << 8);
  EXPECT_NE(folder.Read("err").find("quorvellan: cannot play in the folder \"no-such-folder\""),
            std::string::npos)
      << folder.Read("err");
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

// With NumLock off the keypad's 8 and 2 move the highlight as the arrow keys do; with NumLock on
// the same key types a 2, which the list ignores.
TEST_F(SdlGame, KeypadArrowsWithNumLockOffAreTheArrowKeys) {
  std::vector<std::string> catalogue;
  for (const char* game : {"01 Alpha-Beta Town 1990  1-0", "02 Gamma-Delta Town 1991  0-1",
                           "03 Epsilon-Zeta Town 1992  1-0", "04 Eta-Theta Town 1993  0-1"})
    catalogue.insert(catalogue.end(), {"game.txt", game});
  folder.WriteLines("rategame.txt", catalogue);
  std::vector<RgbImage> row(5);  // the list with its highlight on row 1 to 4
  std::string script = "key n\nkey 4\n";
  for (int r = 1; r <= 4; script += "key down\n", ++r)
    row[r] = HeadlessPage(script + "snap row\n", "row");
  const RgbImage title = HeadlessPage("snap title\n", "title");
  const RgbImage menu = HeadlessPage("key n\nsnap menu\n", "menu");
  // The rows differ in a few pixels only: the window must look more like one than the other.
  const auto shows = [&](const RgbImage& page, const RgbImage& other) {
    for (int i = 0; i < 100; ++i, Sleep(100)) {
      const RgbImage shot = Screenshot();
      const Box view = shot.rgb.empty() ? Box{} : Support::ViewOf(shot);
      if (view.w > 0 && Support::Likeness(shot, view, page) > Support::Likeness(shot, view, other))
        return true;
    }
    return false;
  };
  const auto key = [&](const std::string& name) {
    Sleep(300);  // a wait discards the keys that come before it
    Shell("xdotool windowfocus --sync $(cat window) key " + name);
  };
  StartGame();
  Box view;
  ASSERT_TRUE(AwaitPage(title, view));
  key("n");
  ASSERT_TRUE(AwaitPage(menu, view));
  key("4");
  ASSERT_TRUE(shows(row[1], row[2]));
  key("KP_Down");
  EXPECT_TRUE(shows(row[2], row[1]));
  key("KP_Down");
  EXPECT_TRUE(shows(row[3], row[2]));
  key("KP_Up");
  EXPECT_TRUE(shows(row[2], row[3]));
  key("Num_Lock");
  key("KP_Down");  // now the keypad's 2
  key("Down");
  EXPECT_TRUE(shows(row[3], row[4]));
  EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
}

}  // namespace

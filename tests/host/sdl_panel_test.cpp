// The companion panel in the desktop game on a virtual X server: F2 shows and hides it beside
// the page, the window grows to make room and shrinks back, and neither F2 nor a click on the
// panel reaches the program's waits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/desktop.h"

namespace {

using Support::Box;
using Support::RgbImage;

bool Alike(const unsigned char* p, const unsigned char* q) {
  return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 24;
}

// Of the pixels where pages a and b differ, the share that the view shows in a's colour: near 1
// when the window shows a, near 0 when it shows b, however alike the two are elsewhere.
double ShareLike(const RgbImage& shot, const Box& view, const RgbImage& a, const RgbImage& b) {
  int differ = 0, like = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      if (Alike(a.At(x, y), b.At(x, y))) continue;
      ++differ;
      like += Alike(shot.At(view.left + (2 * x + 1) * view.w / (2 * a.w),
                            view.top + (2 * y + 1) * view.h / (2 * a.h)),
                    a.At(x, y));
    }
  return differ ? double(like) / differ : 0;
}

class SdlPanel : public Support::DesktopGame {
 protected:
  void SetUp() override {
    DesktopGame::SetUp();
    folder.WriteLines("rategame.txt", {"game.txt", "01 Alpha-Beta Town 1990  1-0"});
    folder.WriteLines("game.txt", {"e2e4", "e7e5", "g1f35Nf3 Nc3 Bc4 d4", "Develops the knight"});
    folder.WriteLines("fame.txt", std::vector<std::string>(80, ""));
  }
  void StartGame() { DesktopGame::StartGame("\"" QUORVELLAN_GAME "\" --folder ."); }
  void Press(const std::string& key) {
    Shell("xdotool windowfocus --sync $(cat window) key " + key);
  }
  // The headless page after the script, with the panel or without; panel.txt is put back to
  // what it was.
  RgbImage Page(const std::string& script, const std::string& name, bool panel) {
    const std::string state = folder.Read("panel.txt");
    const RgbImage page = HeadlessPage(std::string(panel ? "panel on\n" : "") + script, name);
    folder.Write("panel.txt", state);
    return page;
  }
};

TEST_F(SdlPanel, F2ShowsAndHidesThePanelAndTheWindowMakesRoom) {
  const RgbImage title = Page("snap title\n", "title", false);
  const RgbImage beside = Page("snap beside\n", "beside", true);
  ASSERT_EQ(beside.w, 960);
  StartGame();
  Box view;
  ASSERT_TRUE(AwaitPage(title, view, 720));  // 3 x 320 by 3 x 240 on a 1280 x 1024 desktop
  Press("F2");
  // As tall, 1440 x 720, would be wider than the desktop: the widest that fits, the game no
  // smaller than 853 x 640.
  ASSERT_TRUE(AwaitPage(beside, view, 640)) << folder.Read("game.log");
  EXPECT_EQ(view.w, 1280);
  EXPECT_EQ(folder.Read("panel.txt"), "on\r\n");
  Press("F2");
  ASSERT_TRUE(AwaitPage(title, view, 720)) << "the window's own size again";
  EXPECT_EQ(view.w, 960);
  EXPECT_EQ(folder.Read("panel.txt"), "off\r\n");
  EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
}

// Before the first question any key plays the next move and the third line of this game is its
// question, whose screen is far from the move list's: had F2 or the click on the panel reached
// the program, two spaces would show the question instead of the two opening moves.
TEST_F(SdlPanel, NeitherF2NorAClickOnThePanelReachesTheProgram) {
  const std::string toTheBoard = "key n\nkey 4\nkey enter\n";
  const RgbImage board = Page(toTheBoard + "snap board\n", "board", true);
  const RgbImage opening =
      Page(toTheBoard + "key space\nkey space\nsnap opening\n", "opening", true);
  const RgbImage bare = Page(toTheBoard + "key space\nkey space\nsnap bare\n", "bare", false);
  const RgbImage question =
      Page(toTheBoard + "key space\nkey space\nkey space\nsnap question\n", "question", true);
  Box view;
  folder.Write("panel.txt", "on\r\n");
  StartGame();
  ASSERT_TRUE(AwaitPage(Page("snap title\n", "title", true), view, 640));
  EXPECT_EQ(view.w, 1280) << "the window makes room for the panel, the game as tall as fits";
  // Each key once the screen before has shown, as keys typed while the program draws are gone.
  Press("n");
  ASSERT_TRUE(AwaitPage(Page("key n\nsnap menu\n", "menu", true), view, 640));
  Press("4");
  ASSERT_TRUE(AwaitPage(Page("key n\nkey 4\nsnap list\n", "list", true), view, 640));
  Press("Return");
  ASSERT_TRUE(AwaitPage(board, view, 640));
  const int x = view.left + 800 * view.w / 960, y = view.top + 100 * view.h / 350;
  Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
  Press("F2");
  Press("F2");
  Sleep(500);
  Press("space");
  Sleep(500);
  Press("space");
  ASSERT_TRUE(AwaitPage(opening, view, 640)) << "two moves, and the program waits for the third";
  const RgbImage shot = Screenshot();
  EXPECT_GT(ShareLike(shot, view, opening, question), 0.8);
  EXPECT_LT(ShareLike(shot, view, question, opening), 0.2) << "not the question's screen";
  Press("F2");
  EXPECT_TRUE(AwaitPage(bare, view, 720))
      << "without the panel: the first window's 3 x 320 by 3 x 240";
  EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
}

}  // namespace

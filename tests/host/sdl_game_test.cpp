// The desktop game under a virtual X server: it opens its window on the title screen,
// showing the same page as the headless runner, and closing it ends the game with status 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "headless_run.h"
#include "host/i_video.h"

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
RgbImage ReadRgb(const std::string& path, int w, int h) {
  RgbImage image;
  if (std::system(("convert '" + path + "' -depth 8 rgb:'" + path + ".rgb'").c_str()) != 0)
    return image;
  std::ifstream in(path + ".rgb", std::ios::binary);
  image.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  image.w = w;
  image.h = h;
  if (image.rgb.size() != std::size_t(w) * h * 3) image.rgb.clear();
  return image;
}

TEST(SdlGame, ShowsTheTitleScreenAndClosesWithStatus0) {
  if (!Have("xvfb-run") || !Have("import") || !Have("convert"))
    GTEST_SKIP() << "no X server can be started here: xvfb-run and ImageMagick are needed";
  RunFolder folder;
  ASSERT_EQ(folder.RunScript("snap title\n").status, 0);
  // SIGTERM reaches SDL as a quit event, as closing the window does.
  const std::string command =
      "cd '" + folder.path +
      "' && timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '\"" QUORVELLAN_GAME
      "\" & pid=$!; sleep 3; import -window root shot.png; kill -TERM $pid; wait $pid; "
      "echo $? > status' >xvfb.log 2>&1";
  const int raw = std::system(command.c_str());
  if (folder.Read("status").empty() &&
      folder.Read("xvfb.log").find("Xvfb failed") != std::string::npos)
    GTEST_SKIP() << "Xvfb could not start: " << folder.Read("xvfb.log");
  ASSERT_EQ(raw, 0) << folder.Read("xvfb.log");
  EXPECT_EQ(folder.Read("status"), "0\n") << folder.Read("xvfb.log");

  const RgbImage shot = ReadRgb(folder.path + "/shot.png", 1280, 1024);
  const RgbImage page = ReadRgb(folder.path + "/title.png", 640, 350);
  ASSERT_FALSE(shot.rgb.empty());
  ASSERT_FALSE(page.rgb.empty());
  // The page fills a 4:3 view; everything outside it is black.
  int left = shot.w, right = -1, top = shot.h, bottom = -1;
  for (int y = 0; y < shot.h; ++y)
    for (int x = 0; x < shot.w; ++x) {
      const unsigned char* p = shot.At(x, y);
      if (p[0] | p[1] | p[2]) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  const int w = right - left + 1, h = bottom - top + 1;
  ASSERT_GT(w, 640);
  EXPECT_NEAR(double(w) / h, 4.0 / 3.0, 0.01);
  // Each page pixel's centre shows that pixel's colour.
  int same = 0, total = 0;
  for (int y = 0; y < Host::ScreenHeight; y += 3)
    for (int x = 0; x < Host::ScreenWidth; x += 3, ++total) {
      const unsigned char* s = shot.At(left + (2 * x + 1) * w / 1280, top + (2 * y + 1) * h / 700);
      const unsigned char* p = page.At(x, y);
      same += std::abs(s[0] - p[0]) + std::abs(s[1] - p[1]) + std::abs(s[2] - p[2]) < 24;
    }
  EXPECT_GT(same, total * 97 / 100) << same << " of " << total;
}

}  // namespace

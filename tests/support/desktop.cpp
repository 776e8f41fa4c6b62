/*
 * Drives a desktop game on a virtual X server and judges it by screenshots. SetUp starts Xvfb and
 * learns its display number, StartGame launches the game and waits for its window, and AwaitPage
 * compares shots of the root window with a reference page until they agree. The steps pass values
 * through files in the test's folder, such as display, game.pid and status, so StartGame has to
 * come before Close or Status. An empty rgb vector stands for a picture that could not be read.
 */
#include "support/desktop.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "host/i_video.h"

namespace Support {

bool Have(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

RgbImage ReadRgb(const std::string& path) {
  RgbImage image;
  // Raw RGB has no header, so the size is asked for separately and both results go to side files
  // next to the image.
  const std::string command = "identify -format '%w %h' '" + path + "' > '" + path + ".size'" +
                              " && convert '" + path + "' -depth 8 rgb:'" + path + ".rgb'";
  if (std::system(command.c_str()) != 0) return image;
  std::ifstream(path + ".size") >> image.w >> image.h;
  std::ifstream in(path + ".rgb", std::ios::binary);
  image.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Each pixel takes three bytes. When the data does not fit the size, the pixels are dropped, so
  // callers need to test only for an empty vector.
  if (image.rgb.size() != std::size_t(image.w) * image.h * 3) image.rgb.clear();
  return image;
}

Box ViewOf(const RgbImage& shot) {
  // The bounds start inside out, so the first pixel that is not black sets all four. An all-black
  // shot 1280 pixels wide keeps left 1280 and right -1, which gives a width of -1280; AwaitPage
  // rejects that before it samples anything.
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

double Likeness(const RgbImage& shot, const Box& view, const RgbImage& page) {
  int same = 0, total = 0;
  // Every third pixel in both directions is enough for a share, and cuts the work to about a
  // ninth.
  for (int y = 0; y < page.h; y += 3)
    for (int x = 0; x < page.w; x += 3, ++total) {
      // This is the pixel's centre, (x + 1/2) * view.w / page.w, in whole numbers. For a page of
      // 640 in a view of 1280, x = 3 gives 7 * 1280 / 1280 = 7, inside the columns 6 and 7 that
      // the page pixel covers.
      const unsigned char* s = shot.At(view.left + (2 * x + 1) * view.w / (2 * page.w),
                                       view.top + (2 * y + 1) * view.h / (2 * page.h));
      const unsigned char* p = page.At(x, y);
      // The differences of the three channels are added up: 10 + 10 + 3 = 23 still counts as the
      // same colour, 24 does not.
      same += std::abs(s[0] - p[0]) + std::abs(s[1] - p[1]) + std::abs(s[2] - p[2]) < 24;
    }
  return double(same) / total;
}

void DesktopGame::SetUp() {
  if (!Have("Xvfb") || !Have("import") || !Have("convert") || !Have("xdotool"))
    GTEST_SKIP() << "no X server can be started here: Xvfb, ImageMagick and xdotool are needed";
  // With -displayfd the server picks a free display number itself and writes it to descriptor 3,
  // here the file display, so tests running side by side do not clash.
  Shell(
      "(Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display >xvfb.log 2>&1 & "
      "echo $! > xvfb.pid)");
  // Waits up to about 5 s; reading a file that is missing or still empty leaves display empty, and
  // the loop goes on.
  for (int i = 0; i < 100 && display.empty(); ++i) {
    Sleep(50);
    std::ifstream(folder.path + "/display") >> display;
  }
  if (display.empty()) GTEST_SKIP() << "Xvfb could not start: " << folder.Read("xvfb.log");
}

void DesktopGame::TearDown() {
  if (!display.empty()) Shell("kill $(cat game.pid xvfb.pid 2>/dev/null) 2>/dev/null; true");
}

int DesktopGame::Shell(const std::string& command) {
  const std::string line =
      "cd '" + folder.path + "' && export DISPLAY=:" + display + " && " + command;
  return std::system(line.c_str());
}

void DesktopGame::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void DesktopGame::StartGame(const std::string& command) {
  // The old status goes first, or Status could return the result of an earlier start. The subshell
  // notes the process id, waits for the game and only then writes its exit status.
  Shell("rm -f status; (" + command + " & echo $! > game.pid; wait $!; echo $? > status) " +
        ">game.log 2>&1 &");
  ASSERT_EQ(Shell("timeout 10 xdotool search --sync --name '^Quorvellan$' > window"), 0)
      << folder.Read("game.log");
}

bool DesktopGame::AwaitPage(const RgbImage& page, Box& view, int height) {
  // The pause sits in the loop's step, so a round skipped for an unreadable screenshot waits as
  // well.
  for (int i = 0; i < 30; ++i, Sleep(500)) {
    const RgbImage shot = Screenshot();
    if (shot.rgb.empty()) continue;
    view = ViewOf(shot);
    if (view.w > 0 && (!height || view.h == height) && Likeness(shot, view, page) > 0.97)
      return true;
  }
  return false;
}

std::string DesktopGame::Close() {
  Shell("kill -TERM $(cat game.pid)");  // reaches SDL as a quit event, as closing the window does
  return Status();
}

std::string DesktopGame::Status() {
  // The shell creates the file before it fills it, so an empty read means the same as a missing
  // file: not ended yet. The text keeps the newline of echo, hence "0\n" for success.
  for (int i = 0; i < 100 && folder.Read("status").empty(); ++i) Sleep(50);
  return folder.Read("status");
}

RgbImage DesktopGame::Screenshot() {
  Shell("import -window root shot.png");
  return ReadRgb(folder.path + "/shot.png");
}

RgbImage DesktopGame::HeadlessPage(const std::string& script, const std::string& name) {
  // The script has to take a snap called `name`, whose PNG is read back next.
  EXPECT_EQ(folder.RunScript(script).status, 0);
  return ReadRgb(folder.path + "/" + name + ".png");
}

void DesktopGame::ExpectPlayersFolder(const std::string& game, const std::string& data,
                                      const RgbImage& title) {
  namespace fs = std::filesystem;
  Shell("mkdir -p home elsewhere");
  const std::string player = "home/.local/share/quorvellan/";
  // The exec makes the game take over the process whose id StartGame records, so the signal from
  // Close reaches the game and not a shell around it. The cd happens in that background process
  // alone, so game.pid still lands in the test's folder.
  const std::string start =
      "cd elsewhere && exec env -u XDG_DATA_HOME HOME='" + folder.path + "/home' '" + game + "'";
  Box view;
  StartGame(start);
  ASSERT_TRUE(AwaitPage(title, view));
  EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    std::ifstream shipped(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(shipped), {}};
    EXPECT_EQ(folder.Read(player + name), bytes) << name;
    ++files;
  }
  EXPECT_GE(files, 44);  // the catalogue, 40 records, three documents and the hall of fame
  const std::string fame = folder.Read(player + "fame.txt");
  EXPECT_EQ(fame.find_first_not_of("\r\n"), std::string::npos) << "not an empty hall of fame";
  // The game's working folder must stay untouched; its files belong under HOME.
  EXPECT_TRUE(fs::is_empty(folder.path + "/elsewhere"));

  // Two filled lines and 78 blank ones make 80. Both files are changed before the second start to
  // tell the two rules apart: the scores must survive, the edited game must be replaced.
  std::string scores = "37\r\n12-24-2026\r\n";
  for (int i = 3; i <= 80; ++i) scores += "\r\n";
  folder.Write(player + "fame.txt", scores);
  folder.Write(player + "rategame.txt", "changed by hand");
  StartGame(start);
  ASSERT_TRUE(AwaitPage(title, view));
  EXPECT_EQ(Close(), "0\n") << folder.Read("game.log");
  EXPECT_EQ(folder.Read(player + "fame.txt"), scores);
  EXPECT_NE(folder.Read(player + "rategame.txt"), "changed by hand");
}

}  // namespace Support

// A desktop game on a virtual X server (Xvfb), watched through screenshots that are compared
// with the headless runner's snapshots of the same screens.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run.h"

namespace Support {

// True when the command is found on PATH.
bool Have(const char* tool);

struct RgbImage {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(std::size_t(y) * w + x) * 3]; }
};

// Reads any image ImageMagick knows as raw RGB; empty when it cannot.
RgbImage ReadRgb(const std::string& path);

struct Box {
  int left, top, w, h;
};

// The part of a screenshot that is not black: the view of the page.
Box ViewOf(const RgbImage& shot);
// The share of page pixels whose centre in the view shows the page's colour (the page alone, or
// with the panel beside it).
double Likeness(const RgbImage& shot, const Box& view, const RgbImage& page);

// An Xvfb server for one test, with the game started on it from the test's folder.
class DesktopGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a shell command in the folder with DISPLAY set to the server; its exit status.
  int Shell(const std::string& command);
  static void Sleep(int ms);
  // Starts a shell command line that runs the game, and waits for its window.
  void StartGame(const std::string& command);
  // Takes screenshots until the window shows the page (at most 15 s), in a view `height`
  // pixels high when that is given; false if it never does.
  bool AwaitPage(const RgbImage& page, Box& view, int height = 0);
  // Ends the game as closing its window does, and returns its exit status.
  std::string Close();
  // The game's exit status, once it has ended within a few seconds.
  std::string Status();
  RgbImage Screenshot();
  // A page as the headless runner shows it after the script.
  RgbImage HeadlessPage(const std::string& script, const std::string& name);
  // Starts the game twice with an empty HOME, from a folder without games, each time until the
  // title screen shows: the first start makes the player's folder with the shipped games of
  // `data` and its empty hall of fame; the second copies the games afresh and keeps the hall of
  // fame as the player left it.
  void ExpectPlayersFolder(const std::string& game, const std::string& data, const RgbImage& title);

  RunFolder folder;
  std::string display;
};

}  // namespace Support

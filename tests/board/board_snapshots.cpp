// Draws the board screen of the initial position from both sides on the headless host and
// writes the runner's snapshots of each: board.png/.txt and board-flipped.png/.txt in the
// folder given.
#include <cstdio>
#include <string>

#include "board/board.h"
#include "board/render.h"
#include "host/headless/runner.h"
#include "support/board_setup.h"

namespace {

bool DrawAndSnap(int flipped, const std::string& name) {
  Chessboard::BoardFlipped = flipped;
  Chessboard::SetUpInitialPosition();
  Chessboard::DrawBoardScreen();
  std::string reason;
  if (Headless::WriteSnapshot(name, Shell::Screen, 0, reason)) return true;
  std::fprintf(stderr, "board_snapshots: %s: %s\n", name.c_str(), reason.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? std::string(argv[1]) + "/" : "";
  BoardTest::CaptureImages();
  bool written = DrawAndSnap(0, folder + "board") && DrawAndSnap(1, folder + "board-flipped");
  return written ? 0 : 1;
}

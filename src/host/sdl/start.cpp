// Starting the desktop game: its command line and a real display to open the window on.
#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "host/sdl/sdl_host.h"

namespace SdlHost {

// OpenWindow reads this and WindowScale once, when it creates the window, so main sets both before
// the program runs.
bool StartFullScreen;
int WindowScale;

const Host::ProgramInfo Program{
    "quorvellan",
    "[--folder DIR] [--fullscreen] [--scale N]",
    "A chess self-assessment quiz: replay master games, choose the move the master played at\n"
    "each question, and see your total out of 50 placed in one of nine rating bands.\n"
    "\n"
    "Options:\n"
    "  --folder DIR    play the quiz in DIR: a folder with rategame.txt, the game records it\n"
    "                  names, the documents and fame.txt (one made with quorvellan-author)\n"
    "  --fullscreen    start in full screen\n"
    "  --scale N       open a window of N times 640 x 480 pixels\n"
    "  --help          show this text\n"
    "  --version       show the version\n"
    "\n"
    "Keys (a click on what the screen shows does the same):\n"
    "  X, M, N         eXit, Main and Next, the buttons at the foot of a screen (R is Next too)\n"
    "  1 to 5          choose from the main menu\n"
    "  up, down, Enter move through the list of games and choose one\n"
    "  any key         the next move, until the first question\n"
    "  1 to 4          answer a question\n"
    "  F2              show or hide the companion panel: the game's moves and your history\n"
    "  F3, F4, F5      the panel's small board a move back, a move on, the other line\n"
    "  F11, Alt+Enter  switch between a window and full screen\n",
    true,
    0,
    true};

namespace {
// Ends both failure messages of OpenDisplay, hence the leading colon.
const char* const WayOut =
    ": start the game on a desktop, or play the browser version (scripts/web)";
}

// The result is a comma-separated list that SDL tries in order. A variable that is set but empty
// counts as unset. With both DISPLAY and WAYLAND_DISPLAY set it is "x11,wayland"; with only the
// second, "wayland". A non-empty request is returned unaltered and the other two are not looked
// at.
std::string VideoDrivers(const char* requested, const char* display, const char* wayland) {
  if (requested && requested[0]) return requested;
  std::string drivers;
  if (display && display[0]) drivers = "x11";
  if (wayland && wayland[0]) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

bool OpenDisplay() {
  const char* display = std::getenv("DISPLAY");
  const std::string drivers =
      VideoDrivers(std::getenv("SDL_VIDEODRIVER"), display, std::getenv("WAYLAND_DISPLAY"));
  // Stops before SDL_Init, because with no driver named SDL would make its own choice.
  if (drivers.empty()) {
    std::cerr << Program.name << ": no display to open a window on (neither DISPLAY nor "
              << "WAYLAND_DISPLAY is set)" << WayOut << '\n';
    return false;
  }
  // SDL reads this hint while it starts its video, so it has to be set before SDL_Init.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << Program.name << ": cannot open the display";
    // The display's name is added only when DISPLAY has one; under Wayland alone the message goes
    // straight on to SDL's reason.
    if (display && display[0]) std::cerr << " \"" << display << '"';
    std::cerr << " (" << SDL_GetError() << ')' << WayOut << '\n';
    return false;
  }
  return true;
}

}  // namespace SdlHost

// The companion panel: a page of its own beside the 640 x 350 screen, drawn in the program's
// font and colours, showing the game under way (its moves, whose move it is, the questions and
// the points) or, between games, the history of finished games. F2 shows and hides it; the
// choice is remembered in the play folder. It never draws on the program's pages.
#pragma once
#include <cstdint>
#include <string>

#include "host/i_video.h"

namespace Panel {

constexpr int Width = Host::SideWidth, Height = Host::ScreenHeight;  // 40 by 25 text cells
constexpr const char* StateFile = "panel.txt";                       // "on" or "off"

// Colour indices 0 to 15, shown with the screen's palette (index 0 as palette register 0).
using Picture = Host::SidePicture;

// True while the panel is shown beside the screen.
bool Shown();
// Shows or hides the panel and remembers the choice in panel.txt.
void Show(bool shown);
// F2: a shown panel is hidden, a hidden one shown.
void Toggle();
// F3 and F4: the small board one step back or forward along the line it shows.
void Step(int by);
// F5: the small board shows the other line of the last question answered, then the game now.
void NextLine();
// A click or touch on the panel at its pixel (0 to Width - 1, 0 to Height - 1): true when it
// pressed one of the panel's buttons.
bool Press(int x, int y);
// A key offered before the program gets it: F2 is the panel's, and never the program's, and
// while the panel is shown so are F3, F4 and F5 (Step back and forward, NextLine); true when
// the panel took it.
bool TakeKey(const std::string& key, bool repeat);
// What is to be read aloud since the last call, one item a line, "" when nothing: the verdict on
// each answer with the lines behind it, and the moves played after the first question (the
// screen shows those only on its board).
std::string Narration();
// The panel as it stands, drawn afresh when what it shows has changed.
const Picture& Current();

// The host has room for the panel beside the screen at its window's first size: without a
// panel.txt the panel is then shown from the start (and the player's first F2 kept as ever).
void FitsBeside();
// Reads panel.txt: "on" shows the panel from the start; anything else hides it; without the
// file the panel is shown where the host has room for it.
void LoadPanelState();
// Hidden and blank, as before start-up.
void ResetPanel();

}  // namespace Panel

#include "panel/panel.h"

#include "host/i_files.h"
#include "journal/journal.h"
#include "panel/surface.h"
#include "panel/views.h"

namespace Panel {

namespace {

bool shown = false;
bool roomy = false;  // the host's window has room for the panel: a fact of the host, kept
bool drawnOnce = false;
unsigned drawnJournal = 0;
std::string stateTrouble;  // why panel.txt could not be saved, or ""

// Only a game under way has the game page, and lines to step through.
bool Playing() {
  const Journal::Game& game = Journal::CurrentGame();
  return game.open && !game.finished;
}

// The player moves the game page's small board, once it has followed the game: `move` says
// whether it moved, and the panel is drawn again when it did.
template <typename Move>
bool MoveBoard(Move move) {
  if (!Playing()) return false;
  FollowGame();
  const bool moved = move();
  if (moved) drawnOnce = false;
  return moved;
}

void Draw() {
  const bool playing = Playing();
  if (playing)
    FollowGame(), DrawGamePage();
  else
    DrawHistoryPage(!Journal::Trouble().empty() || !stateTrouble.empty());
  DrawTrouble(!Journal::Trouble().empty() ? Journal::Trouble() : stateTrouble, playing);
  ++Drawn.version;
}

}  // namespace

bool Shown() { return shown; }

// The choice is saved even when it does not change what is shown: the runner's script may give
// it before start-up, when panel.txt has not yet been read.
void Show(bool on) {
  shown = on;
  std::string reason;
  stateTrouble.clear();
  if (!Host::ReplaceFile(StateFile, on ? "on\r\n" : "off\r\n", reason))
    stateTrouble = "NOT SAVED: " + std::string(StateFile) + "\n" + reason;
  drawnOnce = false;
}

void Toggle() { Show(!shown); }

void Step(int by) {
  MoveBoard([by] { return StepBoard(by), true; });
}

void NextLine() {
  MoveBoard([] { return ShowOtherLine(), true; });
}

bool Press(int x, int y) {
  return shown && MoveBoard([x, y] { return PressAt(x, y); });
}

// F2 always; while the panel is shown, F3, F4 and F5 too, which no screen of the program asks for.
bool TakeKey(const std::string& key, bool repeat) {
  if (key == std::string("\0<", 2)) {
    if (!repeat) Toggle();
    return true;
  }
  if (!shown) return false;
  if (key == std::string("\0=", 2)) return Step(-1), true;
  if (key == std::string("\0>", 2)) return Step(1), true;
  if (key == std::string("\0?", 2)) return NextLine(), true;
  return false;
}

const Picture& Current() {
  if (!drawnOnce || drawnJournal != Journal::Version()) {
    drawnJournal = Journal::Version();
    drawnOnce = true;
    Draw();
  }
  return Drawn;
}

void FitsBeside() { roomy = true; }

void LoadPanelState() {
  std::string text, reason;
  shown = Host::ReadFile(StateFile, text, reason) ? text.rfind("on", 0) == 0 : roomy;
  drawnOnce = false;
}

void ResetPanel() {
  shown = drawnOnce = false;
  stateTrouble.clear();
  drawnJournal = 0;
  const std::uint32_t version = Drawn.version;
  Drawn = Picture();
  Drawn.version = version + 1;
}

}  // namespace Panel

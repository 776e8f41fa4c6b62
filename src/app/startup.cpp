// Start-up, the title screen and the main menu loop.
#include "app/startup.h"

#include <cmath>

#include "board/geometry.h"
#include "board/pieces.h"
#include "host/play_files.h"
#include "journal/journal.h"
#include "mouse/mouse.h"
#include "quiz/quiz.h"
#include "quiz/records.h"
#include "quiz/selection.h"
#include "shell/display.h"
#include "shell/document.h"
#include "shell/input.h"
#include "shell/random.h"
#include "shell/title.h"
#include "shell/toolkit.h"
#include "shell/unwind.h"

namespace App {

using namespace Shell;

// Numbered from 1, entry 0 unused; filled at the start of each menu round and emptied once a
// choice is made.
std::string MenuItems[11];

namespace {

constexpr int MenuCount = 5, MenuCapacity = 10;
constexpr int ChoicePlay = 4, ChoiceQuit = 5;
const char* const MenuNames[MenuCount + 1] = {"",      "INSTRUCTIONS", "NOTATION",
                                              "HINTS", "PLAY",         "QUIT"};
constexpr int MenuLeft = 150, MenuRight = 450, MenuTop = 38, MenuPitch = 28;

// Set while the title screen's bar waits, so that its Main and Next enter the menu from the
// one place that catches Main.
bool titleWaiting = false;

void DrawTitleScreen() {
  DrawPanel(Magenta);
  DrawRaisedBox({120, 10, 520, 300, 4});
  SetTextColour(Grey, White);
  PrintText("", true);
  PrintText("", true);
  PrintCentred("QUORVELLAN 1.22");
  for (int row = 4; row <= 16; ++row) {
    // A row whose maker line is null is passed over, as rows 6 and 9 are.
    if (row == 6 || row == 9 || !MakerLines[row]) continue;
    MoveTextCursor(row, 1);
    PrintCentred(MakerLines[row]);
  }
}

BoxRect MenuBox(int i) {
  // Item 3, for example, gets top 38 + 28 * 2 = 94 and bottom 114.
  const int top = MenuTop + MenuPitch * (i - 1);
  return {MenuLeft, static_cast<std::int16_t>(top), MenuRight, static_cast<std::int16_t>(top + 20),
          1};
}

void FillMenuItems() {
  for (int i = 1; i <= MenuCapacity; ++i) MenuItems[i] = i <= MenuCount ? MenuNames[i] : "";
}

void EmptyMenuItems() {
  for (int i = 1; i <= MenuCapacity; ++i) MenuItems[i].clear();
}

void DrawMenuScreen() {
  DrawPanel(Green);
  SetTextColour(Blue, Grey);
  PrintText("", true);
  PrintCentred("CLICK ON YOUR CHOICE");
  SetTextColour(Grey, White);
  for (int i = 1; i <= MenuCount; ++i) {
    DrawRaisedBox(MenuBox(i));
    if (MenuItems[i].empty()) continue;
    // Items 1 to 5 go on text rows 4, 6, 8, 10 and 12.
    MoveTextCursor(2 * i + 2, 20);
    PrintText(" (" + NumberText(i) + ")    " + MenuItems[i], true);
  }
}

// One pass of the menu loop: nothing of an abandoned game survives its first step.
void MenuRound() {
  // A MainRequest unwinds past whatever followed the choice, so the clearing is done on entering a
  // round, not on leaving one.
  Journal::GameLeft();
  Quiz::ClearGameLines();
  Quiz::ResetQuizState();
  FillMenuItems();
  const int choice = ShowMenuScreen();
  if (choice == ChoicePlay) Quiz::SelectGame();
  if (choice == ChoiceQuit) EndProgram(0);
  // Choices 1 to 3 serve directly as indexes into DocumentFiles, so the menu order must match that
  // table.
  if (choice < ChoicePlay) ShowDocument(Host::DocumentFiles[choice]);
}

}  // namespace

void SettleSettings() {
  ButtonCaptions[1] = " eXit   ";
  ButtonCaptions[2] = " Main   ";
  ButtonCaptions[3] = " Next   ";
  Chessboard::SettleGeometry();
}

// The piece and label images are drawn on page 1 while the title stays on view.
void CaptureImages() {
  SetPages(1, 0);
  DrawPanel(Grey);
  Chessboard::BuildPieceSprites();
  // Clears the piece drawings off page 1 before the labels are printed for their own capture.
  ClearScreen();
  MoveTextCursor(2, 2);
  PrintText("A B C D E F G H 1 2 3 4 5 6 7 8", true);
  Chessboard::CaptureLabelImages();
  // Drawing must return to page 0, or the command bar that StartUp draws next would land on the
  // hidden page.
  SetPages(0, 0);
}

void ResetStartUp() {
  EmptyMenuItems();
  titleWaiting = false;
}

void StartUp() {
  ClearScreen();
  Mouse::ProbeScreenMode();
  if (!Mouse::InitMouse()) EndProgram(0);
  SeedRandom(ReadClock());
  SetScreenMode();
  SetPages(0, 0);
  SettleSettings();
  DrawTitleScreen();
  CaptureImages();
  DrawCommandBar(3);
  // Waiting here instead would let a MainRequest escape, since only MainMenuLoop catches it.
  titleWaiting = true;
  MainMenuLoop();
}

void MainMenuLoop() {
  for (;;) {
    try {
      if (titleWaiting) {
        // Cleared before the wait: when Main is chosen there, the exception restarts the loop, and
        // the next pass must go on to the menu.
        titleWaiting = false;
        AwaitCommand();
      }
      MenuRound();
    } catch (const MainRequest&) {
    }
  }
}

// Expects MenuItems to be filled already; keys and clicks that decode to 0 are ignored until one
// names an item.
int ShowMenuScreen() {
  DrawMenuScreen();
  int choice;
  do {
    WaitForEvent();
    choice = DecodeMenuChoice(Event.key, Event.x, Event.y);
  } while (choice == 0);
  EmptyMenuItems();
  SetTextColour(Grey, White);
  DrawSunkenOutline(MenuBox(choice));
  Pause();
  return choice;
}

// A key takes precedence over the position. A click counts strictly between the left and right
// edges, and its row is y divided by the pitch: y = 100 gives 3, while y = 20 gives 0 and y = 170
// gives 6, both returned as 0 for no choice.
int DecodeMenuChoice(const std::string& key, int x, int y) {
  int choice = 0;
  if (!key.empty())
    choice = KeyValue(key);
  else if (x > MenuLeft && x < MenuRight)
    choice = static_cast<int>(std::floor(y / double(MenuPitch)));
  return choice >= 1 && choice <= MenuCount ? choice : 0;
}

}  // namespace App

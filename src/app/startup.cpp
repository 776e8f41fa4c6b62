// Start-up, the title screen and the main menu loop.
#include "shell/startup.h"

#include <cmath>

#include "board/pieces.h"
#include "journal/journal.h"
#include "mouse/mouse.h"
#include "quiz/quiz.h"
#include "quiz/records.h"
#include "quiz/selection.h"
#include "shell/display.h"
#include "shell/document.h"
#include "shell/input.h"
#include "shell/program.h"
#include "shell/title.h"
#include "shell/toolkit.h"

namespace Shell {

float AspectFactor = 35.0f / 48.0f, GlyphScale = 1.45f;
int SquareWidth = 40, SquareHeight = 29, LightSquareColour = LightCyan,
    DarkSquareColour = LightBlue;
std::string MenuItems[11];
std::mt19937 Random;
const char* const DocumentNames[4] = {"", "rateintr.txt", "notation.txt", "hints.txt"};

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
    if (row == 6 || row == 9 || !MakerLines[row]) continue;
    MoveTextCursor(row, 1);
    PrintCentred(MakerLines[row]);
  }
}

BoxRect MenuBox(int i) {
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
    MoveTextCursor(2 * i + 2, 20);
    PrintText(" (" + NumberText(i) + ")    " + MenuItems[i], true);
  }
}

// One pass of the menu loop: nothing of an abandoned game survives its first step.
void MenuRound() {
  Journal::GameLeft();
  Quiz::ClearGameLines();
  Quiz::ResetQuizState();
  FillMenuItems();
  const int choice = ShowMenuScreen();
  if (choice == ChoicePlay) Quiz::SelectGame();
  if (choice == ChoiceQuit) EndProgram(0);
  if (choice < ChoicePlay) ShowDocument(DocumentNames[choice]);
}

}  // namespace

void SettleSettings() {
  ButtonCaptions[1] = " eXit   ";
  ButtonCaptions[2] = " Main   ";
  ButtonCaptions[3] = " Next   ";
  AspectFactor = 35.0f / 48.0f;
  SquareWidth = 40;
  SquareHeight = static_cast<int>(std::nearbyint(SquareWidth * AspectFactor));
  GlyphScale = 1.45f;
  LightSquareColour = LightCyan;
  DarkSquareColour = LightBlue;
}

// The piece and label images are drawn on page 1 while the title stays on view.
void CaptureImages() {
  SetPages(1, 0);
  DrawPanel(Grey);
  Chessboard::BuildPieceSprites();
  ClearScreen();
  MoveTextCursor(2, 2);
  PrintText("A B C D E F G H 1 2 3 4 5 6 7 8", true);
  Chessboard::CaptureLabelImages();
  SetPages(0, 0);
}

double NextRandom() { return std::generate_canonical<double, 32>(Random); }

void ResetStartUp() {
  EmptyMenuItems();
  titleWaiting = false;
  Random.seed(std::mt19937::default_seed);
}

void StartUp() {
  ClearScreen();
  Mouse::ProbeScreenMode();
  Mouse::InitMouse();
  Random.seed(static_cast<std::uint32_t>(std::lround(ReadClock() * 100.0)));
  SetScreenMode();
  SetPages(0, 0);
  SettleSettings();
  DrawTitleScreen();
  CaptureImages();
  DrawCommandBar(3);
  titleWaiting = true;
  MainMenuLoop();
}

void MainMenuLoop() {
  for (;;) {
    try {
      if (titleWaiting) {
        titleWaiting = false;
        AwaitCommand();
      }
      MenuRound();
    } catch (const MainRequest&) {
    }
  }
}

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

int DecodeMenuChoice(const std::string& key, int x, int y) {
  int choice = 0;
  if (!key.empty())
    choice = KeyValue(key);
  else if (x > MenuLeft && x < MenuRight)
    choice = static_cast<int>(std::floor(y / double(MenuPitch)));
  return choice >= 1 && choice <= MenuCount ? choice : 0;
}

// Reads a leading number as the old VAL did: blanks before it skipped, then a sign, digits and
// a decimal fraction as far as they go; text without a number is 0.
int KeyValue(const std::string& key) {
  std::size_t i = key.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  const double sign = key[i] == '-' ? -1 : 1;
  if (key[i] == '-' || key[i] == '+') ++i;
  double value = 0, scale = 1;
  bool point = false;
  for (; i < key.size(); ++i) {
    const char c = key[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (point) scale /= 10;
      value = point ? value + (c - '0') * scale : value * 10 + (c - '0');
    } else {
      break;
    }
  }
  value *= sign;
  return std::fabs(value) < 32767.5 ? static_cast<int>(std::nearbyint(value)) : 0;
}

}  // namespace Shell

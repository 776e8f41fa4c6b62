// Input waiting and the command bar of eXit, Main and Next.
#include "shell/input.h"

#include <cctype>
#include <cmath>

#include "host/i_input.h"
#include "mouse/mouse.h"
#include "shell/display.h"
#include "shell/toolkit.h"
#include "shell/unwind.h"

namespace Shell {

InputEvent Event;
std::string ButtonCaptions[4];
int BarButtonCount = 3;

namespace {

constexpr int BarTop = 337, BarBottom = 350, ButtonWidth = 64, SlotWidth = 80;
constexpr int CommandRow = 25;
constexpr int BarFloor = 334;  // clicks at or above this row belong to the screen
// A click on a pixel of this colour gives no command, even inside the bar.
constexpr int NoCommandColour = LightCyan;

// Centres n slots of 80 pixels on x = 320: three buttons start at 200, two at 240.
int BarLeft(int n) { return 320 - 40 * n; }

BoxRect ButtonRect(int k) {
  const int left = (k - 1) * SlotWidth + BarLeft(BarButtonCount);
  return {static_cast<std::int16_t>(left), BarTop, static_cast<std::int16_t>(left + ButtonWidth),
          BarBottom, 1};
}

// A slot of 80 pixels is ten text columns. With three buttons the captions start at columns 26, 36
// and 46.
int CaptionColumn(int k) { return (k - 1) * 10 + BarLeft(BarButtonCount) / 8 + 1; }

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The key letter and the blanks stand out in brown; the small letters are grey.
void PrintCaption(int k) {
  MoveTextCursor(CommandRow, CaptionColumn(k));
  for (const char c : ButtonCaptions[k]) {
    const bool upper = std::toupper(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c);
    SetTextColour(upper ? Brown : Grey);
    // No line end here: on row 25 it would scroll the whole page.
    PrintText(std::string(1, c), false);
  }
}

// Expects upper case. The size of the bar is not looked at, so N on a bar of two still gives 3 and
// DecodeCommand turns it down.
int KeyCommand(const std::string& key) {
  if (key == "X") return CommandExit;
  if (key == "M") return CommandMain;
  if (key == "N" || key == "R") return CommandNext;
  return CommandNone;
}

void ShowPress(int k) {
  DrawSunkenFrame(ButtonRect(k));
  Pause();
  PrintCaption(k);
  DrawRaisedFrame(ButtonRect(k));
}

}  // namespace

std::string WaitForInput() {
  Mouse::ShowPointer();
  Host::InputWaitBegins();
  // Drops keys typed before the wait, so that only a fresh one can answer it.
  while (!Host::NextKey().empty()) {
  }
  Host::InputWaitReady();
  std::string key;
  bool left = false, right = false;
  // Between polls the host sleeps until something happens, rather than polling without pause.
  while (key.empty() && !left) {
    key = Host::NextKey();
    Mouse::ReadPointer(Event.x, Event.y, left, right);
    if (key.empty() && !left) Host::AwaitEvent(-1);
  }
  // Waiting for the release keeps one press from answering the next wait too. Event.x and Event.y
  // end up where the button was let go.
  while (left) {
    Mouse::ReadPointer(Event.x, Event.y, left, right);
    if (left) Host::AwaitEvent(-1);
  }
  Mouse::HidePointer();
  return key;
}

void WaitForEvent() {
  Event.key = WaitForInput();
  Mouse::ReadPointer(Event.x, Event.y, Event.left, Event.right);
}

void DrawCommandBar(int n) {
  FillBox(2, 337, 638, 348, Black);
  SetTextColour(Grey);
  // Set before the loop, since PrintCaption and ButtonRect work out their places from it. n may be
  // at most 3, the last caption entry.
  BarButtonCount = n;
  for (int k = 1; k <= n; ++k) {
    PrintCaption(k);
    DrawRaisedFrame(ButtonRect(k));
  }
  MoveTextCursor(1, 1);
  SetTextColour(Grey);
}

int DecodeCommand(const std::string& key, int x, int y, int pixel, int n) {
  if (y <= BarFloor && key.empty()) return CommandNone;
  int code = CommandNone;
  // With n = 3, x = 290 gives floor(1.125) + 1 = 2, Main. Left of the bar floor matters: x = 190
  // gives 0, no command, where truncation would give 1.
  if (key.empty() && pixel != NoCommandColour)
    code = static_cast<int>(std::floor((x - BarLeft(n)) / double(SlotWidth))) + 1;
  if (!key.empty()) code = KeyCommand(UpperCase(key));
  return code >= 1 && code <= n ? code : CommandNone;
}

int HandleCommandBar(InputEvent& event) {
  const int pixel = event.key.empty() && event.y > BarFloor ? PixelAt(event.x, event.y) : 0;
  const int code = DecodeCommand(event.key, event.x, event.y, pixel, BarButtonCount);
  // The caller finds the key in upper case afterwards, even when it was no command.
  event.key = UpperCase(event.key);
  if (code != CommandNone) ShowPress(code);
  if (code == CommandExit) EndProgram(0);
  if (code == CommandMain) ReturnToMainMenu();
  return code;
}

void ResetInput() {
  Event = InputEvent();
  for (std::string& caption : ButtonCaptions) caption.clear();
  BarButtonCount = 3;
}

int AwaitCommand() {
  int code;
  do {
    WaitForEvent();
    code = HandleCommandBar(Event);
  } while (code == CommandNone);
  return code;
}

// Reads a leading number: blanks before it skipped, then a sign, digits and a decimal fraction
// as far as they go; text without a number is 0.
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
  // Halves go to the even number, so "12.5" gives 12. The range test guards the cast against
  // values too large for an int; "40000" gives 0.
  return std::fabs(value) < 32767.5 ? static_cast<int>(std::nearbyint(value)) : 0;
}

}  // namespace Shell

// Input waiting and the command bar of eXit, Main and Next.
#pragma once
#include <cstdint>
#include <string>

namespace Shell {

struct InputEvent {
  std::string key;  // "" after a click; one character; or "\0" and the scan code
  std::int16_t x = 0, y = 0;
  bool left = false, right = false;
};

enum Command : std::int16_t { CommandNone = 0, CommandExit = 1, CommandMain = 2, CommandNext = 3 };

extern InputEvent Event;               // the last wait and the pointer read after it
extern std::string ButtonCaptions[4];  // entries 1 to 3
extern int BarButtonCount;             // buttons of the bar on screen, 2 or 3

// Waits for one key or one left click and its release; returns the key text.
std::string WaitForInput();
// WaitForInput, then the pointer read that completes Event.
void WaitForEvent();
// Draws a bar of n buttons at the foot of the screen.
void DrawCommandBar(int n);
// Decodes Event against the bar; carries out eXit and Main; returns CommandNone or CommandNext.
int HandleCommandBar(InputEvent& event);
// Waits until the bar gives a command; returns CommandNext.
int AwaitCommand();
// No event, no captions, a bar of 3: as before start-up.
void ResetInput();
// The command a click or key gives on a bar of n buttons, before it is carried out (pure).
int DecodeCommand(const std::string& key, int x, int y, int pixel, int n);
// The numeric value of a key text rounded to an integer, 0 when it is not a number.
int KeyValue(const std::string& key);

}  // namespace Shell

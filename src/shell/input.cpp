// Placeholder until the command bar lands.
#include "shell/input.h"
#include "shell/program.h"
namespace Shell {
InputEvent Event;
std::string ButtonCaptions[4];
int BarButtonCount = 3;
std::string WaitForInput() { EndProgram(0); }
void WaitForEvent() { WaitForInput(); }
void DrawCommandBar(int) {}
int HandleCommandBar(InputEvent&) { return CommandNone; }
int AwaitCommand() { return CommandNext; }
int DecodeCommand(const std::string&, int, int, int, int) { return CommandNone; }
}  // namespace Shell

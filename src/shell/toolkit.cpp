// Placeholder until the toolkit lands.
#include "shell/toolkit.h"
namespace Shell {
void DrawPanel(int) {}
void DrawRaisedBox(const BoxRect&) {}
void DrawRaisedFrame(const BoxRect&) {}
void DrawSunkenFrame(const BoxRect&) {}
void DrawSunkenOutline(const BoxRect&) {}
void PrintCentred(const std::string&) {}
void PrintCentredLeft(const std::string&) {}
void Pause() {}
}  // namespace Shell

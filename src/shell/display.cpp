// Placeholder until the display surface lands.
#include "shell/display.h"
namespace Shell {
Host::Screen Screen;
int ActivePage = 0, TextRow = 1, TextColumn = 1, TextColour = 7;
int PixelX(double x) { return static_cast<int>(x); }
int PixelY(double y) { return static_cast<int>(y); }
void SetScreenMode() {}
void SetPages(int, int) {}
void ClearScreen() {}
void SetTextColour(int) {}
void SetTextColour(int, int) {}
void MoveTextCursor(int, int) {}
void PrintText(const std::string&, bool) {}
int CursorRow() { return TextRow; }
std::string NumberText(long value) { return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " "; }
void FillBox(double, double, double, double, int) {}
float ReadClock() { return 0; }
void ResetDisplay() {}
}  // namespace Shell

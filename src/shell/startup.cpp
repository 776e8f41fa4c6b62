// Placeholder until start-up and the menu land.
#include "shell/startup.h"
#include "shell/program.h"
namespace Shell {
// The square sizes below keep this ratio: 40 * 35/48 is about 29.2, against a height of 29.
float AspectFactor = 35.0f / 48.0f, GlyphScale = 1.45f;
int SquareWidth = 40, SquareHeight = 29, LightSquareColour = 11, DarkSquareColour = 9;
std::string MenuItems[11];
std::mt19937 Random;
double NextRandom() { return std::generate_canonical<double, 32>(Random); }
// Goes straight to EndProgram with 0; nothing is set up first.
void StartUp() { EndProgram(0); }
void MainMenuLoop() { EndProgram(0); }
int ShowMenuScreen() { return 5; }
int DecodeMenuChoice(const std::string&, int, int) { return 0; }
int KeyValue(const std::string&) { return 0; }
}  // namespace Shell

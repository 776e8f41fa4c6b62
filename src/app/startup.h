// Start-up, the shared settings, the title screen and the main menu.
#pragma once
#include <random>
#include <string>

namespace Shell {

// Geometry settings made at start-up.
extern float AspectFactor;  // 35/48
extern int SquareWidth;     // 40
extern int SquareHeight;    // 29
extern float GlyphScale;    // 1.45
extern int LightSquareColour, DarkSquareColour;

extern std::string MenuItems[11];           // entries 1 to 10
extern const char* const DocumentNames[4];  // entries 1 to 3: INSTRUCTIONS, NOTATION, HINTS

// The one random generator, seeded from the clock at start-up.
extern std::mt19937 Random;
// The next number of the generator, 0 <= r < 1.
double NextRandom();

// The program entry: start-up, title screen, then the main menu for ever.
[[noreturn]] void StartUp();
// Start-up's command-bar captions, colour and geometry settings.
void SettleSettings();
// Draws the piece and label images on hidden page 1 and captures them; page 0 stays on view.
void CaptureImages();
// The main menu loop; Main on any command bar comes back to its first step.
[[noreturn]] void MainMenuLoop();
// Draws the menu, waits for a valid choice and returns it (1 to 5).
int ShowMenuScreen();
// The menu choice a key or click gives (pure): 1 to 5, or 0 for none.
int DecodeMenuChoice(const std::string& key, int x, int y);
// Empty menu and an unseeded generator, as before start-up.
void ResetStartUp();
// The numeric value of a key text rounded to an integer, 0 when it is not a number.
int KeyValue(const std::string& key);

}  // namespace Shell

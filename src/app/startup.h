// Start-up, the title screen and the main menu.
#pragma once
#include <string>

namespace App {

extern std::string MenuItems[11];  // entries 1 to 10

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
// Empty menu, as before start-up.
void ResetStartUp();

}  // namespace App

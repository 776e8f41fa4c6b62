// Host display service: shows the program's visible page with its palette.
#pragma once
#include <cstdint>

namespace Host {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 350;

// The program's screen: two pages of colour indices 0 to 15. The back-end only reads it.
struct Screen {
  std::uint8_t pages[2][ScreenHeight][ScreenWidth];
  int visiblePage;
  std::uint8_t paletteRegister0;  // EGA 6-bit value shown for colour index 0
  std::uint32_t version;          // rises with every change of either page or the palette
};

struct Rgb {
  std::uint8_t r, g, b;
};

// The standard EGA colour of an index, with index 0 taken from palette register 0.
Rgb ShownColour(const Screen& screen, int index);

// Hands the back-end the screen it shows; called once before anything is drawn.
void AttachScreen(const Screen* screen);

// Asks the display for a numbered mode; true when it accepts it.
bool SetVideoMode(int mode);

}  // namespace Host

// Host display service: shows the program's visible page with its palette.
#pragma once
#include <cstdint>
#include <string>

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

// A second surface the program may show beside the screen: its own picture of colour indices,
// shown with the screen's palette. The host only shows it and offers it the keys.
constexpr int SideWidth = 320;

struct SidePicture {
  std::uint8_t pixels[ScreenHeight][SideWidth];
  std::uint32_t version;  // rises whenever the picture changes
};

// What the program registers for the second surface; the host calls nothing else of it.
struct SideSurface {
  bool (*shown)();                                   // true while it is shown beside the screen
  void (*show)(bool shown);                          // shows or hides it
  const SidePicture& (*picture)();                   // the picture as it stands
  bool (*key)(const std::string& key, bool repeat);  // offered a key first: true when it took it
  bool (*press)(int x, int y);  // a left click or touch on it, at its pixel: true when taken
  void (*roomy)();              // told when it fits beside the screen at the window's first size
  std::string (*narration)();   // what is to be read aloud since it was last asked, or ""
};

// Hands the host the program's second surface; until then there is none.
void AttachSide(const SideSurface& side);

}  // namespace Host

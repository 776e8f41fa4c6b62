// The desktop back-end's shared state: one window, its renderer and the event pump.
#pragma once
#include <SDL.h>

#include <deque>
#include <string>

#include "host/common/launch.h"
#include "host/common/view.h"
#include "host/i_video.h"

namespace SdlHost {

extern const Host::ProgramInfo Program;  // the game's command line
extern bool StartFullScreen;             // --fullscreen
extern int WindowScale;                  // --scale N; 0 for a size that suits the desktop

// The video drivers SDL may try: the one SDL_VIDEODRIVER asks for, else those of the desktops
// that DISPLAY (X11) and WAYLAND_DISPLAY name; "" when there is none, so that the game never
// runs on a driver without a screen.
std::string VideoDrivers(const char* requested, const char* display, const char* wayland);
// Starts SDL's video on a real display; false after a one-line message saying what to do.
bool OpenDisplay();

extern SDL_Window* Window;
extern std::deque<std::string> Keys;
extern int PointerX, PointerY;  // in page pixels
extern int ButtonsDown;         // bit 0 left, bit 1 right, as the buttons are now
extern int ButtonsLatched;      // presses of this wait not yet reported: a quick click is kept

// Opens the window and renderer on first use; false when the desktop refuses.
bool OpenWindow();
// Handles every waiting event and shows the page when it has changed.
void Pump();
// Blocks for up to `ms` milliseconds (without limit when negative) or until an event arrives
// or a changed page is due to be shown, then pumps.
void Idle(int ms);
// Shows the page now if it changed since it was last shown and a display refresh has passed.
void PresentIfDue();
// How long an idle wait may last, at most `ms` (without limit when negative), before a changed
// page is due.
int IdleBudget(int ms);
// The view rectangle in renderer output pixels, and the output to window scale.
Host::ViewRect View();
// A window position (in window coordinates) as a page pixel; false when it is over the side
// (the pixel is then the page's right-hand edge).
bool WindowToPage(int x, int y, int& pageX, int& pageY);
// Offers a key to the program's second surface; true when it took it. A window grows or shrinks
// to keep its scale when the side appears or goes.
bool OfferSide(const std::string& key, bool repeat);
// Fits the window to what is shown after the side appeared or went; `before`, the width shown.
void FitWindowToSide(int before);
// Switches between a window and desktop full screen.
void ToggleFullScreen();

// The key text of a key without a character, or "" (Enter, Esc, Backspace, Tab, the arrows,
// Home, End, PgUp, PgDn, Ins, Del, F1 to F10, and the keypad's cursor keys with NumLock off).
std::string SpecialKeyText(SDL_Keycode key, Uint16 modifiers);
// The key text of typed UTF-8 text: one Latin-1 character, or "" when it has none.
std::string TypedKeyText(const char* utf8);

// Shuts SDL down.
void Close();

}  // namespace SdlHost

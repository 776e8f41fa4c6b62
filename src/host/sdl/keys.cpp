// Key texts as the PC keyboard gives them: characters as typed, and for keys without one a
// zero character followed by the key's scan code.
#include "host/sdl/sdl_host.h"

namespace SdlHost {

namespace {
std::string Scan(char code) { return std::string(1, '\0') + code; }

// The keypad's digits and point type their characters (which come as text) when NumLock or
// Shift is on, but not both; otherwise they are the cursor keys printed under them.
SDL_Keycode KeypadCursorKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_8:
      return SDLK_UP;
    case SDLK_KP_2:
      return SDLK_DOWN;
    case SDLK_KP_4:
      return SDLK_LEFT;
    case SDLK_KP_6:
      return SDLK_RIGHT;
    case SDLK_KP_7:
      return SDLK_HOME;
    case SDLK_KP_1:
      return SDLK_END;
    case SDLK_KP_9:
      return SDLK_PAGEUP;
    case SDLK_KP_3:
      return SDLK_PAGEDOWN;
    case SDLK_KP_0:
      return SDLK_INSERT;
    case SDLK_KP_PERIOD:
      return SDLK_DELETE;
    default:
      return key;
  }
}
}  // namespace

std::string SpecialKeyText(SDL_Keycode key, Uint16 modifiers) {
  if (!(modifiers & KMOD_NUM) == !(modifiers & KMOD_SHIFT)) key = KeypadCursorKey(key);
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "\r";
    case SDLK_ESCAPE:
      return "\x1b";
    case SDLK_BACKSPACE:
      return "\b";
    case SDLK_TAB:
      return "\t";
    case SDLK_UP:
      return Scan('H');
    case SDLK_DOWN:
      return Scan('P');
    case SDLK_LEFT:
      return Scan('K');
    case SDLK_RIGHT:
      return Scan('M');
    case SDLK_HOME:
      return Scan('G');
    case SDLK_END:
      return Scan('O');
    case SDLK_PAGEUP:
      return Scan('I');
    case SDLK_PAGEDOWN:
      return Scan('Q');
    case SDLK_INSERT:
      return Scan('R');
    case SDLK_DELETE:
      return Scan('S');
    default:
      break;
  }
  if (key >= SDLK_F1 && key <= SDLK_F10) return Scan(static_cast<char>(';' + (key - SDLK_F1)));
  return "";
}

std::string TypedKeyText(const char* utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  if (s[0] >= 0x20 && s[0] < 0x7F && s[1] == 0) return std::string(1, static_cast<char>(s[0]));
  // Two-byte UTF-8 up to U+00FF: the Latin-1 letters of the PC character set.
  if ((s[0] == 0xC2 || s[0] == 0xC3) && (s[1] & 0xC0) == 0x80 && s[2] == 0) {
    const int code = (s[0] & 0x1F) << 6 | (s[1] & 0x3F);
    if (code >= 0xA0) return std::string(1, static_cast<char>(code));
  }
  return "";
}

}  // namespace SdlHost

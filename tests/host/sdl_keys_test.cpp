// Key texts of the desktop game: the PC's codes for keys without a character, and typed text.
#include <gtest/gtest.h>

#include "host/sdl/sdl_host.h"

namespace {

TEST(SdlKeys, KeysWithoutACharacterGiveTheirScanCodes) {
  const std::pair<SDL_Keycode, std::string> cases[] = {
      {SDLK_RETURN, "\r"},
      {SDLK_KP_ENTER, "\r"},
      {SDLK_ESCAPE, std::string(1, 27)},
      {SDLK_BACKSPACE, std::string(1, 8)},
      {SDLK_TAB, std::string(1, 9)},
      {SDLK_UP, std::string("\0H", 2)},
      {SDLK_DOWN, std::string("\0P", 2)},
      {SDLK_LEFT, std::string("\0K", 2)},
      {SDLK_RIGHT, std::string("\0M", 2)},
      {SDLK_HOME, std::string("\0G", 2)},
      {SDLK_END, std::string("\0O", 2)},
      {SDLK_PAGEUP, std::string("\0I", 2)},
      {SDLK_PAGEDOWN, std::string("\0Q", 2)},
      {SDLK_INSERT, std::string("\0R", 2)},
      {SDLK_DELETE, std::string("\0S", 2)},
      {SDLK_F1, std::string("\0;", 2)},
      {SDLK_F5, std::string("\0?", 2)},
      {SDLK_F10, std::string("\0D", 2)},
      {SDLK_F11, ""},
      {SDLK_a, ""},  // letters come as typed text
      {SDLK_LSHIFT, ""},
  };
  const Uint16 modifierSets[] = {KMOD_NONE, KMOD_NUM, KMOD_LSHIFT, KMOD_NUM | KMOD_LSHIFT};
  for (const Uint16 modifiers : modifierSets)
    for (const auto& [key, text] : cases)
      EXPECT_EQ(SdlHost::SpecialKeyText(key, modifiers), text) << key << " " << modifiers;
}

// With NumLock off the keypad is a second set of cursor keys; with NumLock on, or Shift held,
// its digits and point come as typed text, and only Enter is a key of its own.
TEST(SdlKeys, TheKeypadIsTheCursorKeysWithNumLockOff) {
  const std::pair<SDL_Keycode, std::string> cases[] = {
      {SDLK_KP_8, std::string("\0H", 2)},
      {SDLK_KP_2, std::string("\0P", 2)},
      {SDLK_KP_4, std::string("\0K", 2)},
      {SDLK_KP_6, std::string("\0M", 2)},
      {SDLK_KP_7, std::string("\0G", 2)},
      {SDLK_KP_1, std::string("\0O", 2)},
      {SDLK_KP_9, std::string("\0I", 2)},
      {SDLK_KP_3, std::string("\0Q", 2)},
      {SDLK_KP_0, std::string("\0R", 2)},
      {SDLK_KP_PERIOD, std::string("\0S", 2)},
      {SDLK_KP_5, ""},
      {SDLK_KP_ENTER, "\r"},
  };
  for (const auto& [key, text] : cases) {
    const std::string typed = key == SDLK_KP_ENTER ? "\r" : "";
    EXPECT_EQ(SdlHost::SpecialKeyText(key, KMOD_NONE), text) << key;
    EXPECT_EQ(SdlHost::SpecialKeyText(key, KMOD_NUM | KMOD_RSHIFT), text) << key;
    EXPECT_EQ(SdlHost::SpecialKeyText(key, KMOD_NUM), typed) << key;
    EXPECT_EQ(SdlHost::SpecialKeyText(key, KMOD_LSHIFT), typed) << key;
  }
}

TEST(SdlKeys, TypedTextGivesOneCharacter) {
  const std::pair<const char*, std::string> cases[] = {
      {"x", "x"},   {"X", "X"},           {" ", " "},
      {"5", "5"},   {"\xC3\xA9", "\xE9"},  // é as its Latin-1 code
      {"ab", ""},   {"\xE2\x82\xAC", ""},  // the euro sign is not in the character set
      {"\x7F", ""},
  };
  for (const auto& [typed, text] : cases) EXPECT_EQ(SdlHost::TypedKeyText(typed), text) << typed;
}

}  // namespace

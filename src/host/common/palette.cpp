#include "host/i_video.h"

namespace Host {

namespace {
// EGA 6-bit colour: bits 0-2 blue, green, red at two thirds, bits 3-5 at one third.
Rgb EgaColour(int value) {
  auto level = [value](int bit) {
    return static_cast<std::uint8_t>((value >> bit & 1) * 0xAA + (value >> (bit + 3) & 1) * 0x55);
  };
  return {level(2), level(1), level(0)};
}
// The EGA values the sixteen colour indices hold by default (brown is 20, not 6).
constexpr int DefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
}  // namespace

Rgb ShownColour(const Screen& screen, int index) {
  return EgaColour(index == 0 ? screen.paletteRegister0 : DefaultPalette[index & 15]);
}

}  // namespace Host

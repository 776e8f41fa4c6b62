// The desktop's pointer as a mouse driver on interrupt 33h: always present, two buttons.
#include "host/i_mouse.h"
#include "host/sdl/sdl_host.h"

namespace SdlHost {
int PointerX, PointerY, ButtonsDown, ButtonsLatched;
}

namespace Host {

namespace {
constexpr std::uint16_t DriverSegment = 0xC800, DriverOffset = 0x0100;
constexpr std::uint8_t JumpShort = 0xEB;

void ReportPointer(MouseRegisters& r) {
  SdlHost::Pump();
  // While a button is held the program polls only the pointer: wait a little for the release.
  if (SdlHost::ButtonsDown && !SdlHost::ButtonsLatched) SdlHost::Idle(2);
  r.bx = static_cast<std::int16_t>(SdlHost::ButtonsDown | SdlHost::ButtonsLatched);
  SdlHost::ButtonsLatched = 0;
  r.cx = static_cast<std::int16_t>(SdlHost::PointerX);
  r.dx = static_cast<std::int16_t>(SdlHost::PointerY);
}
}  // namespace

void MouseVector(std::uint16_t& segment, std::uint16_t& offset) {
  segment = DriverSegment;
  offset = DriverOffset;
}

std::uint8_t MemoryByte(std::uint16_t, std::uint16_t) { return JumpShort; }

void MouseInterrupt(MouseRegisters& r) {
  switch (r.ax) {
    case 0:
      r.ax = -1;
      r.bx = 2;
      break;
    case 1:
      SDL_ShowCursor(SDL_ENABLE);
      break;
    case 2:
      SDL_ShowCursor(SDL_DISABLE);
      break;
    case 3:
      ReportPointer(r);
      break;
    default:
      break;
  }
}

}  // namespace Host

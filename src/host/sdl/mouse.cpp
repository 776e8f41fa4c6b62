// The desktop's pointer as a mouse driver on interrupt 33h: always present, two buttons.
#include "host/i_mouse.h"
#include "host/sdl/sdl_host.h"

namespace SdlHost {
int PointerX, PointerY, ButtonsDown, ButtonsLatched;
}

namespace Host {

namespace {

void ShowPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void ReportPointer(MouseRegisters& r) {
  SdlHost::Pump();
  r.bx = static_cast<std::int16_t>(SdlHost::ButtonsDown | SdlHost::ButtonsLatched);
  SdlHost::ButtonsLatched = 0;
  r.cx = static_cast<std::int16_t>(SdlHost::PointerX);
  r.dx = static_cast<std::int16_t>(SdlHost::PointerY);
}

}  // namespace

PointerDevice MouseDevice() { return {DriverKind::Present, nullptr, ShowPointer, ReportPointer}; }

}  // namespace Host

#include <emscripten.h>

#include "host/i_mouse.h"
#include "host/web/web.h"

namespace Host {

namespace {
// A browser always has a pointer: the driver is present, its vector points at real code.
constexpr std::uint16_t DriverSegment = 0xC800, DriverOffset = 0x0010;

EM_JS(int, PointerButtons, (), { return Module.qv.readPointer(); });
EM_JS(int, PointerX, (), { return Module.qv.pointer.x; });
EM_JS(int, PointerY, (), { return Module.qv.pointer.y; });
EM_JS(void, ShowPointerOnPage, (int visible), { Module.qv.showPointer(visible); });
}  // namespace

void MouseVector(std::uint16_t& segment, std::uint16_t& offset) {
  segment = DriverSegment;
  offset = DriverOffset;
}

std::uint8_t MemoryByte(std::uint16_t, std::uint16_t) { return 0x55; }

void MouseInterrupt(MouseRegisters& r) {
  switch (r.ax) {
    case 0: r.ax = -1, r.bx = 2; break;
    case 1: ShowPointerOnPage(1); break;
    case 2: ShowPointerOnPage(0); break;
    case 3:
      YieldToBrowser();  // the program polls until a release: the page must get its events
      r.bx = static_cast<std::int16_t>(PointerButtons());
      r.cx = static_cast<std::int16_t>(PointerX());
      r.dx = static_cast<std::int16_t>(PointerY());
      break;
  }
}

}  // namespace Host

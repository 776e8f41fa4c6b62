// A browser always has a pointer: the driver is present and answers through the page.
#include <emscripten.h>

#include "host/common/mouse_driver.h"

namespace Host {

namespace {
// clang-format off
EM_JS(int, PointerButtons, (), { return Module.qv.readPointer(); });
EM_JS(int, PagePointerX, (), { return Module.qv.pointer.x; });
EM_JS(int, PagePointerY, (), { return Module.qv.pointer.y; });
EM_JS(void, ShowPointerOnPage, (int visible), { Module.qv.showPointer(visible); });
// clang-format on

void ShowPointer(bool shown) { ShowPointerOnPage(shown ? 1 : 0); }

void ReportPointer(MouseRegisters& r) {
  r.bx = static_cast<std::int16_t>(PointerButtons());
  r.cx = static_cast<std::int16_t>(PagePointerX());
  r.dx = static_cast<std::int16_t>(PagePointerY());
}
}  // namespace

void MouseVector(std::uint16_t& segment, std::uint16_t& offset) {
  DriverVector(DriverKind::Present, segment, offset);
}

std::uint8_t MemoryByte(std::uint16_t segment, std::uint16_t offset) {
  return DriverMemoryByte(DriverKind::Present, segment, offset);
}

void MouseInterrupt(MouseRegisters& r) {
  DriverInterrupt({DriverKind::Present, ShowPointer, ReportPointer}, r);
}

}  // namespace Host

// A browser always has a pointer: the driver is present and answers through the page.
#include <emscripten.h>

#include "host/i_mouse.h"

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

PointerDevice MouseDevice() { return {DriverKind::Present, nullptr, ShowPointer, ReportPointer}; }

}  // namespace Host

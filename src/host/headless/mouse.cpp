// A stand-in for the mouse driver: present, absent, an IRET vector, or a refusing reset; the
// pointer moves and clicks as the script says.
#include "host/common/mouse_driver.h"
#include "host/headless/runner.h"

namespace Host {

namespace {

void ShowPointer(bool shown) { Headless::PointerShown = shown; }

void ReportPointer(MouseRegisters& r) {
  using namespace Headless;
  if (Waiting && Keys.empty() && MouseActions.empty()) DeliverInput();
  int buttons = 0;
  if (!MouseActions.empty()) {
    const MouseAction action = MouseActions.front();
    MouseActions.pop_front();
    buttons = action.buttons;
    PointerX = action.x;
    PointerY = action.y;
    if (action.endsWait) Waiting = false;
  }
  r.bx = static_cast<std::int16_t>(buttons);
  r.cx = static_cast<std::int16_t>(PointerX);
  r.dx = static_cast<std::int16_t>(PointerY);
}

}  // namespace

void MouseVector(std::uint16_t& segment, std::uint16_t& offset) {
  DriverVector(Headless::Mouse, segment, offset);
}

std::uint8_t MemoryByte(std::uint16_t segment, std::uint16_t offset) {
  return DriverMemoryByte(Headless::Mouse, segment, offset);
}

// Every call costs a tick of the virtual clock, so a busy poll of the mouse lets time pass.
void MouseInterrupt(MouseRegisters& r) {
  ++Headless::DriverCalls;
  Headless::Tick();
  DriverInterrupt({Headless::Mouse, ShowPointer, ReportPointer}, r);
}

}  // namespace Host

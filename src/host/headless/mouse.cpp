// A stand-in for the mouse driver: present, absent, an IRET vector, or a refusing reset.
#include "host/headless/runner.h"
#include "host/i_mouse.h"

namespace Host {

namespace {
constexpr std::uint16_t DriverSegment = 0xC800, DriverOffset = 0x0100;
constexpr std::uint8_t Iret = 207, JumpShort = 0xEB;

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
  const bool absent = Headless::Mouse == Headless::MouseMode::Absent;
  segment = absent ? 0 : DriverSegment;
  offset = absent ? 0 : DriverOffset;
}

std::uint8_t MemoryByte(std::uint16_t segment, std::uint16_t offset) {
  if (segment != DriverSegment || offset != DriverOffset) return 0;
  return Headless::Mouse == Headless::MouseMode::Iret ? Iret : JumpShort;
}

void MouseInterrupt(MouseRegisters& r) {
  using Headless::MouseMode;
  ++Headless::DriverCalls;
  Headless::Tick();
  // Without a driver the interrupt returns at once through the IRET.
  if (Headless::Mouse == MouseMode::Absent || Headless::Mouse == MouseMode::Iret) return;
  switch (r.ax) {
    case 0:
      r.ax = Headless::Mouse == MouseMode::Refuses ? 0 : -1;
      r.bx = Headless::Mouse == MouseMode::Refuses ? 0 : 2;
      break;
    case 1:
      Headless::PointerShown = true;
      break;
    case 2:
      Headless::PointerShown = false;
      break;
    case 3:
      ReportPointer(r);
      break;
    default:
      break;
  }
}

}  // namespace Host

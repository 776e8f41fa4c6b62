// A stand-in for the mouse driver: present, absent, an IRET vector, or a refusing reset; the
// pointer moves and clicks as the script says.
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

// Every call costs a tick of the virtual clock, so a busy poll of the mouse lets time pass.
void Called() {
  ++Headless::DriverCalls;
  Headless::Tick();
}

}  // namespace

PointerDevice MouseDevice() { return {Headless::Mouse, Called, ShowPointer, ReportPointer}; }

}  // namespace Host

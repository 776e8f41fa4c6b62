// Mouse services: every call to the driver goes through MouseDriverCall.
#include "mouse/mouse.h"

#include "host/i_dialog.h"
#include "host/i_mouse.h"
#include "host/i_video.h"

namespace Mouse {

// Puts function numbers in a register set and sends them through MouseDriverCall, which tests for
// a driver on its first call and remembers the outcome in these two variables. Without a driver,
// later calls return with their registers untouched until ResetMouse clears both.
std::int16_t MouseTested = 0, MousePresent = 0;

namespace {

constexpr std::uint8_t IretInstruction = 207;

// The interrupt 33h vector points nowhere, or at a bare IRET, when no driver is loaded.
bool VectorHasDriver() {
  const Host::PointerDevice device = Host::MouseDevice();
  std::uint16_t segment, offset;
  Host::MouseVector(device, segment, offset);
  if (segment == 0 && offset == 0) return false;
  return Host::MemoryByte(device, segment, offset) != IretInstruction;
}

void CallFunction(std::int16_t function) {
  std::int16_t ax = function, bx = 0, cx = 0, dx = 0;
  MouseDriverCall(ax, bx, cx, dx);
}

}  // namespace

void MouseDriverCall(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx, std::int16_t& dx) {
  // The first call judges the driver by the ax it returns. Function 0, which InitMouse sends, is
  // the one that reports there whether a driver is installed, so InitMouse belongs before the
  // other calls.
  const bool first = MouseTested == 0;
  if (first && !VectorHasDriver()) {
    MouseTested = -1;
    return;
  }
  if (MousePresent == 0 && MouseTested == -1) return;
  Host::MouseRegisters registers{ax, bx, cx, dx};
  Host::MouseInterrupt(Host::MouseDevice(), registers);
  ax = registers.ax, bx = registers.bx, cx = registers.cx, dx = registers.dx;
  if (first) {
    MousePresent = ax != 0 ? -1 : 0;
    MouseTested = -1;
  }
}

bool InitMouse() {
  std::int16_t ax = 0, bx = 0, cx = 0, dx = 0;
  MouseDriverCall(ax, bx, cx, dx);
  if (ax != 0) return true;
  return !Host::AskYesNo("Error", "Mouse not present or mouse driver not installed. End program?");
}

void ShowPointer() { CallFunction(1); }

void HidePointer() { CallFunction(2); }

void ReadPointer(std::int16_t& x, std::int16_t& y, bool& left, bool& right) {
  // Function 3 returns the position in cx and dx, passed here as x and y themselves, and the
  // buttons in bx: bit 0 left, bit 1 right.
  std::int16_t ax = 3, bx = 0;
  MouseDriverCall(ax, bx, x, y);
  left = bx & 1;
  right = bx & 2;
}

void ProbeScreenMode() {
  for (int mode = 12; mode >= 0; --mode)
    if (Host::SetVideoMode(mode)) return;
}

void ResetMouse() { MouseTested = MousePresent = 0; }

}  // namespace Mouse

// Interrupt 33h answered the same way on every host; only the pointer differs.
#include "host/i_mouse.h"

namespace Host {

namespace {
// Where the vector points when a driver is loaded, and the first byte of its code there: an
// IRET when nothing would answer, else a short jump into the driver.
constexpr std::uint16_t DriverSegment = 0xC800, DriverOffset = 0x0100;
constexpr std::uint8_t Iret = 207, JumpShort = 0xEB;
}  // namespace

void MouseVector(const PointerDevice& device, std::uint16_t& segment, std::uint16_t& offset) {
  const bool absent = device.kind == DriverKind::Absent;
  segment = absent ? 0 : DriverSegment;
  offset = absent ? 0 : DriverOffset;
}

std::uint8_t MemoryByte(const PointerDevice& device, std::uint16_t segment, std::uint16_t offset) {
  if (segment != DriverSegment || offset != DriverOffset) return 0;
  return device.kind == DriverKind::Iret ? Iret : JumpShort;
}

void MouseInterrupt(const PointerDevice& device, MouseRegisters& r) {
  if (device.called) device.called();
  const DriverKind kind = device.kind;
  // Without a driver the interrupt returns at once through the IRET.
  if (kind == DriverKind::Absent || kind == DriverKind::Iret) return;
  switch (r.ax) {
    case 0:
      r.ax = kind == DriverKind::Refuses ? 0 : -1;
      r.bx = kind == DriverKind::Refuses ? 0 : 2;
      break;
    case 1:
      device.show(true);
      break;
    case 2:
      device.show(false);
      break;
    case 3:
      device.report(r);
      break;
    default:
      break;
  }
}

}  // namespace Host

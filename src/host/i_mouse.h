// Host stand-in for the mouse driver reached through interrupt 33h: every host answers it the
// same way on a pointer of its own.
#pragma once
#include <cstdint>

namespace Host {

struct MouseRegisters {
  std::int16_t ax, bx, cx, dx;
};

// A driver that answers, no vector at all, a vector to a bare IRET, one whose reset fails.
enum class DriverKind { Present, Absent, Iret, Refuses };

// What a host gives the driver: its kind and its pointer.
struct PointerDevice {
  DriverKind kind;
  void (*called)();          // the host's share of every call that reaches the driver, or null
  void (*show)(bool shown);  // shows or hides the host's pointer
  void (*report)(MouseRegisters& r);  // function 3: buttons in bx (bit 0 left), page pixel cx, dx
};

// The driver this host offers, with its pointer.
PointerDevice MouseDevice();

// The interrupt 33h vector as the interrupt table holds it.
void MouseVector(const PointerDevice& device, std::uint16_t& segment, std::uint16_t& offset);

// The byte of memory at segment:offset.
std::uint8_t MemoryByte(const PointerDevice& device, std::uint16_t segment, std::uint16_t offset);

// Raises interrupt 33h: functions 0 reset, 1 show pointer, 2 hide pointer, 3 position and buttons.
void MouseInterrupt(const PointerDevice& device, MouseRegisters& registers);

}  // namespace Host

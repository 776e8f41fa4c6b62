// The mouse driver of interrupt 33h as every host stands in for it; each host gives the driver
// its kind and its pointer.
#pragma once
#include <cstdint>

#include "host/i_mouse.h"

namespace Host {

// A driver that answers, no vector at all, a vector to a bare IRET, one whose reset fails.
enum class DriverKind { Present, Absent, Iret, Refuses };

// What a host gives the driver: its kind and its pointer.
struct PointerDevice {
  DriverKind kind;
  // Shows or hides the host's pointer.
  void (*show)(bool shown);
  // Function 3: the buttons down (bit 0 left, bit 1 right) in bx, the pointer's page pixel in
  // cx, dx.
  void (*report)(MouseRegisters& r);
};

// The interrupt 33h vector as the interrupt table holds it with a driver of this kind.
void DriverVector(DriverKind kind, std::uint16_t& segment, std::uint16_t& offset);
// The byte of memory at segment:offset with a driver of this kind.
std::uint8_t DriverMemoryByte(DriverKind kind, std::uint16_t segment, std::uint16_t offset);
// Interrupt 33h as the driver answers it on the device's pointer.
void DriverInterrupt(const PointerDevice& device, MouseRegisters& r);

}  // namespace Host

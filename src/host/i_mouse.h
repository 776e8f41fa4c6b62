// Host stand-in for the mouse driver reached through interrupt 33h.
#pragma once
#include <cstdint>

namespace Host {

struct MouseRegisters {
  std::int16_t ax, bx, cx, dx;
};

// The interrupt 33h vector as the interrupt table holds it.
void MouseVector(std::uint16_t& segment, std::uint16_t& offset);

// The byte of memory at segment:offset.
std::uint8_t MemoryByte(std::uint16_t segment, std::uint16_t offset);

// Raises interrupt 33h: functions 0 reset, 1 show pointer, 2 hide pointer, 3 position and buttons.
void MouseInterrupt(MouseRegisters& registers);

}  // namespace Host

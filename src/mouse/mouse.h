// Mouse services: the one gateway to the mouse driver and the operations built on it.
#pragma once
#include <cstdint>

namespace Mouse {

extern std::int16_t MouseTested;   // 0 until the first gateway call, then -1
extern std::int16_t MousePresent;  // -1 once the first call found a working driver

// The gateway: checks once for a driver, then passes the registers to it.
void MouseDriverCall(std::int16_t& ax, std::int16_t& bx, std::int16_t& cx, std::int16_t& dx);
// Resets the driver; without one, asks whether to end the program: false when the player said
// Yes.
bool InitMouse();
void ShowPointer();
void HidePointer();
// Position and buttons; without a driver x and y keep their values and no button is down.
void ReadPointer(std::int16_t& x, std::int16_t& y, bool& left, bool& right);
// Tries the display modes 12 down to 0 and stops at the first one accepted.
void ProbeScreenMode();

void ResetMouse();

}  // namespace Mouse

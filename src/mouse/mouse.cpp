// Placeholder until the mouse services land.
#include "mouse/mouse.h"
namespace Mouse {
std::int16_t MouseTested = 0, MousePresent = 0;
void MouseDriverCall(std::int16_t&, std::int16_t&, std::int16_t&, std::int16_t&) {}
void InitMouse() {}
void ShowPointer() {}
void HidePointer() {}
void ReadPointer(std::int16_t&, std::int16_t&, bool& left, bool& right) { left = right = false; }
void ProbeScreenMode() {}
void ResetMouse() {}
}  // namespace Mouse

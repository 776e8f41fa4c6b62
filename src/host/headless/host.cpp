// Placeholder headless host until the runner lands.
#include <iostream>

#include "host/i_clock.h"
#include "host/i_dialog.h"
#include "host/i_input.h"
#include "host/i_mouse.h"
#include "host/i_video.h"

namespace Host {
void AttachScreen(const Screen*) {}
bool SetVideoMode(int) { return true; }
void InputWaitBegins() {}
void InputWaitReady() {}
std::string NextKey() { return ""; }
// A zero vector is also how the common mouse code reports an absent driver.
void MouseVector(std::uint16_t& segment, std::uint16_t& offset) { segment = offset = 0; }
// 0xCF is 207, the IRET opcode, given for every address.
std::uint8_t MemoryByte(std::uint16_t, std::uint16_t) { return 0xCF; }
void MouseInterrupt(MouseRegisters&) {}
// Noon, as 12 x 3600 seconds; the value never advances, so two readings always differ by 0.
double ClockSeconds() { return 43200; }
std::string DateText() { return "01-01-2000"; }
bool AskYesNo(const std::string&, const std::string&) { return false; }
void ReportFatal(const std::string& message) { std::cerr << message << '\n'; }
}  // namespace Host

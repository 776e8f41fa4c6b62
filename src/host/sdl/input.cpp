// Keystrokes from the window, waited for briefly so that an input wait does not spin.
#include "host/i_input.h"
#include "host/sdl/sdl_host.h"

namespace SdlHost {
std::deque<std::string> Keys;
}

namespace Host {

void InputWaitBegins() { SdlHost::Pump(); }

// A press that came and went while the program was busy is dropped with the queued keys: the
// driver reports the buttons as they are, so only a button still held is seen by the new wait.
void InputWaitReady() { SdlHost::ButtonsLatched = 0; }

std::string NextKey() {
  SdlHost::Pump();
  if (SdlHost::Keys.empty()) SdlHost::Idle(10);
  if (SdlHost::Keys.empty()) return "";
  std::string key = SdlHost::Keys.front();
  SdlHost::Keys.pop_front();
  return key;
}

}  // namespace Host

// Keystrokes from the window, waited for briefly so that an input wait does not spin.
#include "host/i_input.h"
#include "host/sdl/sdl_host.h"

namespace SdlHost {
std::deque<std::string> Keys;
}

namespace Host {

void InputWaitBegins() { SdlHost::Pump(); }

void InputWaitReady() {}

std::string NextKey() {
  SdlHost::Pump();
  if (SdlHost::Keys.empty()) SdlHost::Idle(10);
  if (SdlHost::Keys.empty()) return "";
  std::string key = SdlHost::Keys.front();
  SdlHost::Keys.pop_front();
  return key;
}

}  // namespace Host

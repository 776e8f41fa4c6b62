// Keystrokes from the window, and sleeping on its event queue between the program's polls.
#include <cmath>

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
  if (SdlHost::Keys.empty()) return "";
  std::string key = SdlHost::Keys.front();
  SdlHost::Keys.pop_front();
  return key;
}

// A key pumped while the program read the pointer is already waiting; anything else that
// happens comes as an event.
void AwaitEvent(double seconds) {
  if (!SdlHost::Keys.empty()) return;
  SdlHost::Idle(seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000)));
}

}  // namespace Host

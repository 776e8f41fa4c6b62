// Keys for the program's input waits, delivered from the script.
#include "host/headless/runner.h"
#include "host/i_input.h"

namespace Host {

void InputWaitBegins() {
  Headless::Waiting = false;
  Headless::Watchdog = 0;
  Headless::QueueEarlyKeys();
}

void InputWaitReady() {
  Headless::DeliverInput();
  Headless::Waiting = true;
}

// The script's next input is delivered at once and the clock is virtual: nothing to sleep for.
void AwaitEvent(double seconds) { Headless::Naps.push_back(seconds); }

std::string NextKey() {
  using namespace Headless;
  Tick();
  // A right click does not end a wait: the script's next input is then due.
  if (Waiting && Keys.empty() && MouseActions.empty()) DeliverInput();
  if (Keys.empty()) return "";
  std::string key = Keys.front();
  Keys.pop_front();
  Waiting = false;
  return key;
}

}  // namespace Host

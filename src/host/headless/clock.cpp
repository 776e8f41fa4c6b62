// The virtual clock: a fixed step at every reading, so pauses take no real time.
#include "host/headless/runner.h"
#include "host/i_clock.h"

namespace Host {

double ClockSeconds() {
  Headless::Tick();
  const double seconds = Headless::ClockHundredths / 100.0;
  Headless::ClockHundredths = (Headless::ClockHundredths + 1) % Headless::DayHundredths;
  return seconds;
}

std::string DateText() { return Headless::Date; }

}  // namespace Host

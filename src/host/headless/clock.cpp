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

// The scripted date and the virtual clock as it stands, without a reading's step.
LocalTime Now() {
  const std::string& d = Headless::Date;  // MM-DD-YYYY
  const long seconds = Headless::ClockHundredths / 100;
  return {std::stoi(d.substr(6, 4)), std::stoi(d.substr(0, 2)), std::stoi(d.substr(3, 2)),
          int(seconds / 3600),       int(seconds / 60 % 60),    int(seconds % 60)};
}

}  // namespace Host

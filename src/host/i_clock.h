// Host time-of-day clock and system date.
#pragma once
#include <string>

namespace Host {

// Seconds since midnight.
double ClockSeconds();

// Today's date as MM-DD-YYYY.
std::string DateText();

}  // namespace Host

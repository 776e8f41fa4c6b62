// Host time-of-day clock and system date.
#pragma once
#include <string>

namespace Host {

// Seconds since midnight.
double ClockSeconds();

// Today's date as MM-DD-YYYY.
std::string DateText();

struct LocalTime {
  int year, month, day, hour, minute, second;
};

// The local date and time of day, to stamp the player's records with; reading it moves no clock
// and takes no time from the program.
LocalTime Now();

}  // namespace Host

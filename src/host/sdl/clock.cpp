// The local time of day and date.
#include <time.h>

#include <cstdio>

#include "host/i_clock.h"

namespace Host {

// Reads the system clock afresh on each call and converts it to local time. ClockSeconds drops
// back to 0 at midnight, so differences can be negative.
double ClockSeconds() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  tm local;
  localtime_r(&now.tv_sec, &local);
  return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec + now.tv_nsec / 1e9;
}

std::string DateText() {
  const time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);
  char text[32];
  // tm_mon counts from 0 and tm_year from 1900.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

}  // namespace Host

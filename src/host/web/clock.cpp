#include <emscripten.h>

#include <cstdio>

#include "host/i_clock.h"

namespace Host {

namespace {
// clang-format off
EM_JS(double, LocalSeconds, (), {
  const now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
         now.getMilliseconds() / 1000;
});
// clang-format on

// Month, day and year packed as MMDDYYYY.
// clang-format off
EM_JS(int, LocalDate, (), {
  const now = new Date();
  return (now.getMonth() + 1) * 1000000 + now.getDate() * 10000 + now.getFullYear();
});
// clang-format on
}  // namespace

double ClockSeconds() { return LocalSeconds(); }

std::string DateText() {
  const int packed = LocalDate();
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", packed / 1000000, packed / 10000 % 100,
                packed % 10000);
  return text;
}

}  // namespace Host

// The browser's local date and time for the player's records.
#include <emscripten.h>

#include "host/i_clock.h"

namespace Host {

namespace {
// clang-format off
EM_JS(void, LocalNow, (int* fields), {
  const now = new Date();
  const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(),
                  now.getHours(), now.getMinutes(), now.getSeconds()];
  for (let i = 0; i < 6; i++) HEAP32[(fields >> 2) + i] = values[i];
});
// clang-format on
}  // namespace

LocalTime Now() {
  int fields[6];
  LocalNow(fields);
  return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

}  // namespace Host

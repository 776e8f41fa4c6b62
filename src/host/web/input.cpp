#include <emscripten.h>

#include <cmath>

#include "host/common/beside.h"
#include "host/i_input.h"
#include "host/web/web.h"

namespace Host {

namespace {
// The next queued key as one or two codes (0 and the scan code), or -1 when none waits.
// clang-format off
EM_JS(int, TakeKey, (), {
  const codes = Module.qv.nextKey();
  if (!codes) return -1;
  return codes.length === 2 ? 0x10000 | codes[1] : codes[0];
});
EM_JS(void, WaitReady, (), { Module.qv.waitReady(); });
EM_ASYNC_JS(void, NextPageEvent, (int ms), { await Module.qv.nextEvent(ms); });
// clang-format on
}  // namespace

void InputWaitBegins() {
  PresentIfChanged();
  AnnounceScreen();
}

void InputWaitReady() { WaitReady(); }

// The panel's keys (F3, F4 and F5 while it is shown) are offered to it first, as on the desktop.
std::string NextKey() {
  for (;;) {
    const int codes = TakeKey();
    if (codes < 0) return "";
    const std::string key = codes & 0x10000 ? std::string(1, '\0') + static_cast<char>(codes & 0xFF)
                                            : std::string(1, static_cast<char>(codes));
    if (!OfferSideKey(key, false)) return key;
    PresentIfChanged();
  }
}

// The page is drawn first: while the program sleeps the browser shows it.
void AwaitEvent(double seconds) {
  PresentIfChanged();
  AnnounceNews();
  NextPageEvent(seconds < 0 ? -1 : static_cast<int>(std::ceil(seconds * 1000)));
}

}  // namespace Host

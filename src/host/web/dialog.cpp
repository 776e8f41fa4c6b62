/*
 * Puts yes-or-no questions and fatal errors before the player through the browser page, passing
 * UTF-8 text to small scripts.
 */
#include <emscripten.h>

#include <cstdio>

#include "host/i_dialog.h"
#include "host/web/web.h"

namespace Host {

namespace {
// clang-format off
EM_JS(int, Confirm, (const char* title, const char* text), {
  return window.confirm(UTF8ToString(title) + "\n\n" + UTF8ToString(text)) ? 1 : 0;
});
EM_JS(void, ShowEnded, (const char* text), { Module.qv.ended(UTF8ToString(text)); });
// clang-format on
}  // namespace

bool AskYesNo(const std::string& title, const std::string& text) {
  // The confirm box halts the page until it is answered, so a changed screen goes out first.
  PresentIfChanged();
  return Confirm(title.c_str(), text.c_str()) != 0;
}

void ReportFatal(const std::string& message) {
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  ShowEnded(message.c_str());
}

}  // namespace Host

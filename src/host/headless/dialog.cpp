// Message boxes answered by the script; fatal errors on standard error.
#include <iostream>

#include "host/headless/runner.h"
#include "host/i_dialog.h"

namespace Host {

bool AskYesNo(const std::string& title, const std::string& text) {
  std::cerr << "quorvellan-headless: message box \"" << title << "\": " << text << " -> "
            << (Headless::AnswerYes ? "Yes" : "No") << '\n';
  return Headless::AnswerYes;
}

void ReportFatal(const std::string& message) { std::cerr << message << '\n'; }

}  // namespace Host

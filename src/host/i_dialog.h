// Host modal message boxes.
#pragma once
#include <string>

namespace Host {

// A modal box with a title, a text and Yes and No buttons; true when Yes is chosen.
bool AskYesNo(const std::string& title, const std::string& text);

// Tells the player of a fatal error; the program then ends with status 1.
void ReportFatal(const std::string& message);

}  // namespace Host

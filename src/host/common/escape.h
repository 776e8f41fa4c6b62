// What the desktop programs write on standard error: file names and contents go into messages,
// and a control byte among them must not reach the terminal, where it could move the cursor,
// change colours or retitle the window.
#pragma once
#include <string>

namespace Host {

// The text with every control byte but the line end and the tab written as \xNN.
std::string Escaped(const std::string& text);

// From now on, everything written to standard error is escaped.
void EscapeStandardError();

}  // namespace Host

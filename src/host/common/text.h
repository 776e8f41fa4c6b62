// Text helpers every floor of the program shares.
#pragma once
#include <string>

namespace Host {

// The text without the characters of `blanks` at either end.
std::string Trimmed(const std::string& text, const char* blanks = " ");
// The text without the blanks at its end.
std::string TrimmedEnd(const std::string& text);

}  // namespace Host

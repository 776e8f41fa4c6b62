// Text helpers every floor of the program shares.
#pragma once
#include <string>
#include <vector>

namespace Host {

// The text without the characters of `blanks` at either end.
std::string Trimmed(const std::string& text, const char* blanks = " ");
// The text without the blanks at its end.
std::string TrimmedEnd(const std::string& text);
// Whether c separates words: a space, a tab, a line or page break, or a carriage return.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
// The words of the text, in order, as the blanks separate them.
std::vector<std::string> Words(const std::string& text);
// The lines of the text, each without its '\n'; a last line without one counts, an empty
// string after the last '\n' does not.
std::vector<std::string> Lines(const std::string& text);

}  // namespace Host

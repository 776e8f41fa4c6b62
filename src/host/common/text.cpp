/*
 * Splits and trims strings by position, returning new strings and leaving the input untouched.
 */
#include "host/common/text.h"

#include <algorithm>

namespace Host {

std::string Trimmed(const std::string& text, const char* blanks) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string TrimmedEnd(const std::string& text) {
  // For text that is all blanks or empty, npos + 1 wraps to 0 and the result is "".
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    if (IsBlank(text[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    words.push_back(text.substr(start, at - start));
  }
  return words;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    // Steps past the '\n'; after an unended last line this exceeds the size and ends the loop.
    // "a\n\nb" gives "a", "", "b".
    at = end + 1;
  }
  return lines;
}

}  // namespace Host

#include "host/common/escape.h"

#include <cstdio>
#include <iostream>
#include <streambuf>

namespace Host {

namespace {

// The escape of one byte, or "" when it goes out as it is.
std::string EscapeOf(unsigned char c) {
  if ((c >= 0x20 && c != 0x7f) || c == '\n' || c == '\t') return "";
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02x", c);
  return text;
}

// A stream buffer that passes what it is given on to another, escaped byte by byte.
class EscapingBuffer : public std::streambuf {
 public:
  explicit EscapingBuffer(std::streambuf* out) : out_(out) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const std::string escape = EscapeOf(static_cast<unsigned char>(c));
    if (escape.empty()) return out_->sputc(traits_type::to_char_type(c));
    const auto size = static_cast<std::streamsize>(escape.size());
    return out_->sputn(escape.data(), size) == size ? c : traits_type::eof();
  }
  int sync() override { return out_->pubsync(); }

 private:
  std::streambuf* out_;
};

}  // namespace

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (unsigned char c : text) {
    const std::string escape = EscapeOf(c);
    escaped += escape.empty() ? std::string(1, char(c)) : escape;
  }
  return escaped;
}

void EscapeStandardError() {
  static EscapingBuffer escaping(std::cerr.rdbuf());
  if (std::cerr.rdbuf() != &escaping) std::cerr.rdbuf(&escaping);
}

}  // namespace Host

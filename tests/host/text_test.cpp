// The text helpers every floor shares: words split at any blank, lines split at '\n'.
#include "host/common/text.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// A run of blanks separates words once, and blanks at either end give no empty word. Only the six
// ASCII blanks split: a NUL byte and high bytes such as \xBD stay inside their word. The NUL case
// passes its length, 5, since the literal would otherwise end at the NUL.
TEST(Text, WordsAreSplitAtEveryKindOfBlank) {
  const struct {
    std::string text;
    Strings words;
  } cases[] = {
      {"", {}},
      {" \t\r\n\v\f", {}},
      {"e4", {"e4"}},
      {"  Paulsen-Morphy   New York  ", {"Paulsen-Morphy", "New", "York"}},
      {"a\tb\rc\nd\ve\ff", {"a", "b", "c", "d", "e", "f"}},
      {"A Qb3   +0.37\t53.4 Qf6\r", {"A", "Qb3", "+0.37", "53.4", "Qf6"}},
      {std::string("x\0y z", 5), {std::string("x\0y", 3), "z"}},
      {"\xBD \xE9t\xE9", {"\xBD", "\xE9t\xE9"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Host::Words(c.text), c.words) << c.text;
}

// A break ends a line rather than separating two, so "a\n" is one line and "a\n\n" is two. A
// carriage return stays on its line.
TEST(Text, LinesKeepEmptyOnesButNoneAfterTheLastBreak) {
  const struct {
    std::string text;
    Strings lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\n\n", {"a", ""}},
      {"a\r\nb", {"a\r", "b"}},
      {"\n\nc\n", {"", "", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Host::Lines(c.text), c.lines) << c.text;
}

}  // namespace

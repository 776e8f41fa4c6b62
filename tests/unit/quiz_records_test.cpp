/*
 * Checks how text is cut into items and how one line is cut into fixed-width fields. The item
 * tests repeat ReadItemFrom on one text, with the caller holding the position that each call moves
 * on. The field tests hand the whole line to each field function and compare the pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/records.h"

using namespace Quiz;

namespace {

// Ends only if every call moves position forward. A final CR LF is consumed with its item, so
// "e2e4\r\n" gives one item, with no empty one after it.
std::vector<std::string> ItemsOf(const std::string& text) {
  std::vector<std::string> items;
  std::size_t position = 0;
  while (position < text.size()) items.push_back(ReadItemFrom(text, position));
  return items;
}

// Outside quotes a CR or a comma ends an item. A line feed is dropped even inside quotes: the
// unclosed "abc CR LF def keeps its CR and becomes abc CR def.
TEST(ReadItem, FollowsTheItemRules) {
  using Items = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string text;
    Items items;
  } cases[] = {
      {"CR LF ends items", "e2e4\r\ne7e5\r\n", {"e2e4", "e7e5"}},
      {"last item without line end", "e2e4\r\ne7e5", {"e2e4", "e7e5"}},
      {"lone CR ends an item", "a\rb", {"a", "b"}},
      {"trailing blanks dropped", "e2e4  \r\n", {"e2e4"}},
      {"trailing tab kept", "e2e4\t\r\n", {"e2e4\t"}},
      {"leading blanks and tabs skipped", " \t e2e4\r\n", {"e2e4"}},
      {"comma splits a line", "a, b,c\r\n", {"a", "b", "c"}},
      {"empty line is an empty item", "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"blank line is an empty item", "   \r\nb\r\n", {"", "b"}},
      {"empty item before a comma", ",x\r\n", {"", "x"}},
      {"quoted item keeps commas and blanks", "\" x, y \"\r\nz\r\n", {" x, y ", "z"}},
      {"after the closing quote skip to comma", "\"ab\"cd,ef\r\n", {"ab", "ef"}},
      {"after the closing quote skip to line end", "\"ab\" cd\r\nef\r\n", {"ab", "ef"}},
      {"blanks before a quote skipped", "  \"q\"\r\n", {"q"}},
      {"empty quoted item", "\"\"\r\nx", {"", "x"}},
      {"stray line feed dropped", "ab\ncd\r\n", {"abcd"}},
      {"bare line feeds run lines together", "a\nb\nc\n", {"abc"}},
      {"line feed before blanks dropped", "\n  x\r\n", {"x"}},
      {"lone quote runs to the end", "\"abc\r\ndef", {"abc\rdef"}},
      {"quote inside a plain item is kept", "a\"b\r\n", {"a\"b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemsOf(c.text), c.items) << c.name;
}

// Position 1 is already the size of "x", so one read too many must not push it past the end.
TEST(ReadItem, AtTheEndGivesAnEmptyItemAndStays) {
  const std::string text = "x";
  std::size_t position = 1;
  EXPECT_EQ(ReadItemFrom(text, position), "");
  EXPECT_EQ(position, 1u);
}

// Fields go by offset, not by separators: 0 to 3 the move, 4 the points, then four characters per
// candidate. So "e2e4 comment" yields "comm" and "ent", and a points character that is no digit
// counts as 0.
TEST(LineFields, SplitMovePointsAndCandidates) {
  struct Case {
    std::string line, move, points;
    int value;
    // Slot 0 stays empty so that the index matches Candidate's count from 1.
    std::string candidates[5];
  } cases[] = {
      {"e2e4", "e2e4", "", 0, {"", "", "", "", ""}},
      {"e2e40", "e2e4", "0", 0, {"", "", "", "", ""}},
      {"e2e4 comment", "e2e4", " ", 0, {"", "comm", "ent", "", ""}},
      {"e7e8q", "e7e8", "q", 0, {"", "", "", "", ""}},
      {"e2e47Nf3 Bc4 d4  e4", "e2e4", "7", 7, {"", "Nf3 ", "Bc4 ", "d4  ", "e4"}},
      {"d2d43d4  Nf3", "d2d4", "3", 3, {"", "d4  ", "Nf3", "", ""}},
      {"0-0 9O-O Qd1 Kf1 h3", "0-0 ", "9", 9, {"", "O-O ", "Qd1 ", "Kf1 ", "h3"}},
      {"0-0", "0-0", "", 0, {"", "", "", "", ""}},
      {"", "", "", 0, {"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MovePart(c.line), c.move) << c.line;
    EXPECT_EQ(PointsChar(c.line), c.points) << c.line;
    EXPECT_EQ(PointsValue(c.line), c.value) << c.line;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Candidate(c.line, k), c.candidates[k]) << c.line << k;
  }
}

}  // namespace

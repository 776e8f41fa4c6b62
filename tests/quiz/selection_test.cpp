/*
 * Tables of inputs and expected results check how one input event moves the highlighted row of a
 * list and how a title is cut out of a description. Each MoveHighlight case passes key, pointer
 * position and command together with the current row, and expects the row that follows. The value
 * 21, one past the last row, stands for a request for the next page.
 */
#include "quiz/selection.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/input.h"

using namespace Quiz;

namespace {

// Rows are 14 pixels high, so y 14 to 27 is row 1 and y 280 to 293 is row 20. The strip from y 294
// to 299 divides to 21, which is already the next-page value.
TEST(MoveHighlight, DecodesClicksKeysAndNext) {
  // The explicit length 2 keeps the leading NUL; built from the bare literal, the string would end
  // there and be empty.
  const std::string up("\0H", 2), down("\0P", 2), left("\0K", 2);
  struct Case {
    const char* name;
    std::string key;
    int x, y, command, highlight, result;
  } cases[] = {
      {"click on row 1, top", "", 100, 14, 0, 5, 1},
      {"click on row 1, bottom", "", 100, 27, 0, 5, 1},
      {"click on row 20, top", "", 100, 280, 0, 5, 20},
      {"click on row 20, bottom", "", 100, 293, 0, 5, 20},
      {"click under row 20 asks for the next page", "", 100, 294, 0, 5, 21},
      {"click at y 299 too", "", 559, 299, 0, 5, 21},
      {"click on the headings gives row 0", "", 300, 13, 0, 5, 0},
      {"click at x 80 is outside", "", 80, 100, 0, 5, 5},
      {"click at x 560 is outside", "", 560, 100, 0, 5, 5},
      {"click at y 300 is outside", "", 300, 300, 0, 5, 5},
      {"click on Next", "", 320, 340, Shell::CommandNext, 5, 21},
      {"up arrow", up, 0, 0, 0, 5, 4},
      {"up arrow on row 1 stays", up, 0, 0, 0, 1, 1},
      {"down arrow", down, 0, 0, 0, 5, 6},
      {"down arrow on row 20 asks for the next page", down, 0, 0, 0, 20, 21},
      {"letter H moves up like the arrow", "H", 0, 0, 0, 5, 4},
      {"letter P moves down like the arrow", "P", 0, 0, 0, 5, 6},
      {"other keys leave it", left, 0, 0, 0, 5, 5},
      {"Enter leaves it", "\r", 0, 0, 0, 7, 7},
      {"N on the first page", "N", 0, 0, Shell::CommandNext, 3, 21},
      {"N without a Next button", "N", 0, 0, Shell::CommandNone, 3, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoveHighlight(c.key, c.x, c.y, c.command, c.highlight), c.result) << c.name;
}

// The last four characters go, whatever they are: "12345" leaves "1", and four or fewer leave
// nothing.
TEST(TitleOf, CutsTheResultColumn) {
  struct Case {
    const char* description;
    const char* title;
  } cases[] = {{"07 Arn-Bel     Oslo 1950  1-0", "07 Arn-Bel     Oslo 1950 "},
               {"abcd", ""},
               {"abc", ""},
               {"", ""},
               {"12345", "1"}};
  for (const Case& c : cases) EXPECT_EQ(TitleOf(c.description), c.title) << c.description;
}

// The heading redrawn at every move never works through more than ten rows of a title.
TEST(TitleOf, CutsALongTitleToTenRows) {
  // Without its last four characters this title is exactly 800 long, ten rows of 80, so nothing
  // more is cut. The next one still has 901 and loses the rest.
  EXPECT_EQ(TitleOf(std::string(800, 'a') + " 1-0"), std::string(800, 'a'));
  EXPECT_EQ(TitleOf(std::string(900, 'a') + "b 1-0"), std::string(800, 'a'));
}

}  // namespace

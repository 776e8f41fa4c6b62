// What the browser's live region is told after each wait.
#include "host/common/spoken.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Screen(std::initializer_list<std::pair<int, const char*>> rows) {
  std::vector<std::string> screen(25);
  for (const auto& [row, text] : rows) screen[row - 1] = text;
  return screen;
}

TEST(Spoken, ANewScreenIsReadWholeAChangedRowAlone) {
  const auto title = Screen({{3, "      QUORVELLAN 1.22"}, {4, "   A quiz"}, {10, "  Press N"}});
  const auto board = Screen({{17, "       Alpha"}, {18, "       Beta"}, {22, "  CLICK OR PRESS"}});
  const auto firstMove = Screen({{2, "           1.e4"},
                                 {17, "       Alpha"},
                                 {18, "       Beta"},
                                 {22, "  CLICK OR PRESS"}});
  const auto blackMove = Screen({{2, "           1.e4    e5"},
                                 {17, "       Alpha"},
                                 {18, "       Beta"},
                                 {22, "  CLICK OR PRESS"}});
  const struct {
    std::vector<std::string> before, now;
    const char* said;
  } cases[] = {
      {std::vector<std::string>(), title, "QUORVELLAN 1.22\nA quiz\nPress N"},
      {title, title, ""},
      {title, board, "Alpha\nBeta\nCLICK OR PRESS"},  // nothing of the title is left
      {board, firstMove, "1.e4"},
      {firstMove, blackMove, "1.e4    e5"},
      {blackMove, Screen({{17, "       Alpha"}}), ""},  // only rows emptied: nothing to say
      // Three rows of four changed: a new screen, read whole with the row that stayed.
      {firstMove, Screen({{2, "           1.e4"}, {17, "x"}, {18, "y"}, {22, "z"}}),
       "1.e4\nx\ny\nz"},
  };
  for (const auto& c : cases) EXPECT_EQ(Host::Announcement(c.before, c.now), c.said) << c.said;
}

}  // namespace

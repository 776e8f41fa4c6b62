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

// The catalogue's highlight is a colour: the row it moves onto is said, the row it left not.
TEST(Spoken, AHighlightIsSaidWhereItMoves) {
  const auto list = Screen({{2, "NO   WHITE/BLACK"},
                            {3, "01   Alpha"},
                            {4, "02   Beta"},
                            {5, "03   Gamma"},
                            {6, "04   Delta"},
                            {23, "SELECT A GAME"}});
  auto colours = [](int highlighted) {
    std::vector<int> c(25, 0);
    c[1] = 5, c[2] = c[3] = c[4] = c[5] = 8, c[22] = 6;
    if (highlighted) c[highlighted - 1] = 5;
    return c;
  };
  const struct {
    std::vector<int> before, now;
    const char* said;
  } cases[] = {
      {colours(3), colours(4), "02   Beta"},
      {colours(4), colours(3), "01   Alpha"},
      {colours(4), colours(4), ""},
      {colours(4), colours(0), ""},  // turned back to the colour most rows have: nothing moved
      {std::vector<int>(), colours(3), ""},  // nothing to compare with
  };
  for (const auto& c : cases)
    EXPECT_EQ(Host::HighlightAnnouncement(list, c.before, c.now), c.said) << c.said;
}

}  // namespace

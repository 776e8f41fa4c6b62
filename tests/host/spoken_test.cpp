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

// The hall of fame stands in two columns, games 1 to 20 beside 21 to 40: it is read game by
// game, not across; rows of other screens with gaps, such as the catalogue's, stay as they are.
TEST(Spoken, ATableOfTwoColumnsIsReadColumnByColumn) {
  std::vector<std::string> fame(25), expected = {"HALL OF FAME of RATE YOUR CHESS"};
  fame[1] = "                 HALL OF FAME of RATE YOUR CHESS";
  for (int i = 1; i <= 20; ++i) {
    const std::string left = "game " + std::to_string(i) + "   " + std::to_string(i) + " 01-0" +
                             std::to_string(i % 10) + "-2026";
    const std::string right = "game " + std::to_string(i + 20);
    fame[std::size_t(i) + 1] = "           " + left + std::string(30 - left.size(), ' ') + right;
    expected.push_back(left);
  }
  for (int i = 21; i <= 40; ++i) expected.push_back("game " + std::to_string(i));
  fame[22] = "  12 was the highest score for game 1";
  expected.push_back("12 was the highest score for game 1");
  std::string said;
  for (const std::string& line : expected) said += (said.empty() ? "" : "\n") + line;
  EXPECT_EQ(Host::Announcement({}, fame), said);
  std::vector<std::string> catalogue(25);
  for (int i = 1; i <= 20; ++i)
    catalogue[std::size_t(i) + 1] = "  " + std::to_string(i) + "   Alpha-Beta      Town     1990";
  EXPECT_EQ(Host::Announcement({}, catalogue).find("Alpha-Beta      Town"), 4u)
      << "a row without a second column of its own is read across";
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

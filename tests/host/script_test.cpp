// The runner's script language: what each line gives, and the lines it refuses.
#include <gtest/gtest.h>

#include "host/headless/runner.h"

using Headless::Op;
using Headless::Step;

namespace {

// One accepted line and the single step it must give. Fields that a command does not use are
// listed too, as 0 for x and y and -1 for page, so each row also checks that nothing stray is set.
// The text is a std::string because keys without a character start with a zero byte, where a C
// string would end.
struct GoodLine {
  const char* line;
  Op op;
  std::string text;
  // For a clock line x is the time in hundredths of a second: 23:59:59.90 is 86399 * 100 + 90 =
  // 8639990. A page of -1 means none was named, which keeps it apart from page 0.
  int x, y, page;
};

TEST(ScriptLine, GivesItsStep) {
  // A # after a key's name starts a comment, but inside the text of early it is kept as a
  // character.
  const GoodLine cases[] = {
      {"key enter", Op::Key, "\r", 0, 0, -1},
      {"key esc", Op::Key, "\x1b", 0, 0, -1},
      {"key space", Op::Key, " ", 0, 0, -1},
      {"key backspace", Op::Key, "\b", 0, 0, -1},
      {"key tab", Op::Key, "\t", 0, 0, -1},
      {"key up", Op::Key, std::string("\0H", 2), 0, 0, -1},
      {"key down", Op::Key, std::string("\0P", 2), 0, 0, -1},
      {"key pgdn", Op::Key, std::string("\0Q", 2), 0, 0, -1},
      {"key del", Op::Key, std::string("\0S", 2), 0, 0, -1},
      {"key f1", Op::Key, std::string("\0;", 2), 0, 0, -1},
      {"key f10", Op::Key, std::string("\0D", 2), 0, 0, -1},
      {"key x", Op::Key, "x", 0, 0, -1},
      {"key X", Op::Key, "X", 0, 0, -1},
      {"key \xC3\xA9", Op::Key, "\xE9", 0, 0, -1},  // UTF-8 é as its Latin-1 code
      {"  key 5   # the digit", Op::Key, "5", 0, 0, -1},
      {"click 639 349", Op::Click, "", 639, 349, -1},
      {"hold 0 0", Op::Hold, "", 0, 0, -1},
      {"release 10 20", Op::Release, "", 10, 20, -1},
      {"rclick 300 200", Op::RightClick, "", 300, 200, -1},
      {"early ab#c", Op::Early, "ab#c", 0, 0, -1},
      {"early \xC3\xBC\xC2\xA3", Op::Early, "\xFC\xA3", 0, 0, -1},
      {"snap title", Op::Snap, "title", 0, 0, -1},
      {"snap hidden 1", Op::Snap, "hidden", 0, 0, 1},
      {"snap shown 0", Op::Snap, "shown", 0, 0, 0},
      {"clock 23:59:59.90", Op::Clock, "", 8639990, 0, -1},
      {"clock 00:00:01", Op::Clock, "", 100, 0, -1},
      {"date 12-31-1999", Op::Date, "12-31-1999", 0, 0, -1},
  };
  for (const GoodLine& c : cases) {
    // Fresh for each case, because ParseLine adds to the steps it is handed.
    std::vector<Step> steps;
    std::string error;
    ASSERT_TRUE(Headless::ParseLine(c.line, steps, error)) << c.line << ": " << error;
    // This must stop the test, since the checks below read steps[0], which an empty vector does
    // not have.
    ASSERT_EQ(steps.size(), 1u) << c.line;
    EXPECT_EQ(steps[0].op, c.op) << c.line;
    EXPECT_EQ(steps[0].text, c.text) << c.line;
    EXPECT_EQ(steps[0].x, c.x) << c.line;
    EXPECT_EQ(steps[0].y, c.y) << c.line;
    EXPECT_EQ(steps[0].page, c.page) << c.line;
  }
}

// One line can give several steps: the text is split into Key steps in order, and the space inside
// it counts as a key.
TEST(ScriptLine, TypeGivesOneKeyPerCharacter) {
  std::vector<Step> steps;
  std::string error;
  ASSERT_TRUE(Headless::ParseLine("type Hi 2", steps, error));
  ASSERT_EQ(steps.size(), 4u);
  const char* keys[] = {"H", "i", " ", "2"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(steps[i].op, Op::Key);
    EXPECT_EQ(steps[i].text, keys[i]);
  }
}

TEST(ScriptLine, SettingsAndModes) {
  const std::pair<const char*, Headless::MouseMode> modes[] = {
      {"mouse present", Headless::MouseMode::Present},
      {"mouse absent", Headless::MouseMode::Absent},
      {"mouse iret", Headless::MouseMode::Iret},
      {"mouse refuses", Headless::MouseMode::Refuses}};
  for (const auto& [line, mode] : modes) {
    std::vector<Step> steps;
    std::string error;
    ASSERT_TRUE(Headless::ParseLine(line, steps, error)) << line;
    // With no step at(0) throws, which GoogleTest reports as a failure, where [0] would be
    // undefined.
    EXPECT_EQ(steps.at(0).mouse, mode) << line;
  }
  std::vector<Step> steps;
  std::string error;
  ASSERT_TRUE(Headless::ParseLine("answer yes", steps, error));
  // The same vector is passed again on purpose: this step lands behind the first, so yes is step 0
  // and no is step 1.
  ASSERT_TRUE(Headless::ParseLine("answer no", steps, error));
  EXPECT_TRUE(steps.at(0).yes);
  EXPECT_FALSE(steps.at(1).yes);
}

// Such lines succeed without a step, so an empty result is not an error. The lone "\r" is what a
// blank line with a CRLF ending leaves once its "\n" is gone.
TEST(ScriptLine, BlankAndCommentLinesGiveNothing) {
  for (const char* line : {"", "   ", "# look at the title", "\t# indented", "\r"}) {
    std::vector<Step> steps;
    std::string error;
    EXPECT_TRUE(Headless::ParseLine(line, steps, error)) << line;
    EXPECT_TRUE(steps.empty()) << line;
  }
}

// The limits are tested from both sides: click 639 349 is accepted above, while 640 across or 350
// down is outside. A negative number is refused for its range, not its form.
TEST(ScriptLine, RefusesBadLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"press x", "unknown command"},
      {"key", "unknown key"},
      {"key shift", "unknown key"},
      {"key ab", "unknown key"},
      {"key f11", "unknown key"},
      {"type", "expects a text"},
      {"early", "expects a text"},
      {"type \xE2\x82\xAC", "printable"},  // the euro sign is not in the character set
      {"early a\x01", "printable"},
      {"type \xC3", "printable"},
      {"key \xE2\x82\xAC", "unknown key"},
      {"click 10", "two whole numbers"},
      {"click 10 20 30", "two whole numbers"},
      {"click a b", "two whole numbers"},
      {"click 640 10", "outside"},
      {"click 10 350", "outside"},
      {"click -1 10", "outside"},
      {"snap", "bare file name"},
      {"snap ../up", "bare file name"},
      {"snap /tmp/x", "bare file name"},
      {"snap a 2", "page 0 or 1"},
      {"snap a 1 b", "page 0 or 1"},
      {"mouse maybe", "present, absent"},
      {"answer ok", "yes or no"},
      {"clock 24:00:00", "HH:MM:SS"},
      {"clock 12:60:00", "HH:MM:SS"},
      {"clock 12:00", "HH:MM:SS"},
      {"clock 12:00:00.5", "HH:MM:SS"},
      {"clock noon", "HH:MM:SS"},
      {"date 13-01-2000", "MM-DD-YYYY"},
      {"date 1-1-2000", "MM-DD-YYYY"},
      {"date 01-32-2000", "MM-DD-YYYY"},
  };
  for (const auto& [line, reason] : cases) {
    std::vector<Step> steps;
    std::string error;
    EXPECT_FALSE(Headless::ParseLine(line, steps, error)) << line;
    // Only a fragment of the message has to match, so the wording around it can change freely.
    EXPECT_NE(error.find(reason), std::string::npos) << line << " gave: " << error;
  }
}

}  // namespace

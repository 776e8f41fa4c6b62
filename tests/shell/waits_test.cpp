// Waits and pauses sleep on the host between their polls instead of spinning: a pause asks for
// what is left of its half second, an input wait to sleep until input comes. Read off the
// headless runner, which only notes what it is asked.
#include <gtest/gtest.h>

#include <sstream>

#include "app/program.h"
#include "host/headless/runner.h"
#include "mouse/mouse.h"
#include "shell/input.h"
#include "shell/toolkit.h"

namespace {

class Waits : public ::testing::Test {
 protected:
  void Load(const std::string& text) {
    App::ResetProgramState();
    script.str(text);
    Headless::LoadScript(script, false);
    ASSERT_TRUE(Headless::ReadSettings());
  }
  std::istringstream script;
};

TEST_F(Waits, APauseSleepsForWhatIsLeftOfIt) {
  for (const char* clock : {"clock 10:00:00\n", "clock 23:59:59.80\n"}) {  // and over midnight
    Load(clock);
    Shell::Pause();
    const std::vector<double>& naps = Headless::Naps;
    ASSERT_GE(naps.size(), 40u) << clock;  // one for each reading of the virtual clock
    EXPECT_LE(naps.front(), 0.5) << clock;
    for (std::size_t i = 1; i < naps.size(); ++i) EXPECT_LT(naps[i], naps[i - 1]) << clock;
    EXPECT_GT(naps.back(), 0) << clock;
  }
}

TEST_F(Waits, AnInputWaitSleepsUntilInputBetweenPolls) {
  struct Case {
    const char* script;
    std::string key;
  } cases[] = {
      {"key q\n", "q"},                     // there at the first poll: no sleep
      {"rclick 5 6\nkey q\n", "q"},         // a right click does not end the wait
      {"hold 10 20\nrelease 30 40\n", ""},  // the release is awaited
  };
  for (const Case& c : cases) {
    Load(c.script);
    Mouse::InitMouse();
    EXPECT_EQ(Shell::WaitForInput(), c.key) << c.script;
    const std::vector<double> naps = Headless::Naps;
    EXPECT_EQ(naps.empty(), c.key == "q" && std::string(c.script) == "key q\n") << c.script;
    for (const double nap : naps) EXPECT_EQ(nap, -1) << c.script;
  }
}

}  // namespace

// The runner's side of the input waits, the mouse driver stand-in and the virtual clock,
// driven in-process the way the program's WaitForInput drives them.
#include "host/headless/runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/i_clock.h"
#include "host/i_dialog.h"
#include "host/i_input.h"
#include "host/i_mouse.h"
#include "shell/unwind.h"

namespace {

// What one wait saw. An empty key means that a left press ended it; x and y are read after the
// release, and right is set if any poll found the right button down.
struct Seen {
  std::string key;
  int x = 0, y = 0;
  bool right = false;
  std::vector<std::string> discarded;
};

// Function 3 of the mouse driver returns the buttons in bx (bit 0 left, bit 1 right) and the
// position in cx and dx.
Host::MouseRegisters PointerStatus() {
  Host::MouseRegisters r{3, 0, 0, 0};
  Host::MouseInterrupt(Host::MouseDevice(), r);
  return r;
}

// One input wait as the program makes it: discard, poll until a key or left press, await the
// release, then read the pointer.
Seen Wait() {
  Seen seen;
  Host::InputWaitBegins();
  // Keys read before InputWaitReady are the early ones; the input meant for this wait comes only
  // after that call.
  for (std::string key; !(key = Host::NextKey()).empty();) seen.discarded.push_back(key);
  Host::InputWaitReady();
  bool left = false;
  while (seen.key.empty() && !left) {
    seen.key = Host::NextKey();
    const Host::MouseRegisters r = PointerStatus();
    left = r.bx & 1;
    seen.right |= (r.bx & 2) != 0;
  }
  while (left) left = PointerStatus().bx & 1;
  // The position is read after the release, so "hold 10 20" with "release 300 340" would give 300,
  // 340.
  const Host::MouseRegisters r = PointerStatus();
  seen.x = r.cx;
  seen.y = r.dx;
  return seen;
}

// The exit status with which the program is made to end inside `action`, or -1.
template <class Action>
int EndStatus(Action action) {
  try {
    action();
  } catch (const Shell::ExitRequest& request) {
    return request.status;
  }
  return -1;
}

class Runner : public ::testing::Test {
 protected:
  // Loads a script and reads its settings, as the runner does before the program starts.
  bool Load(const std::string& text, bool live = false) {
    // str() replaces the text but keeps the stream's state. Without clear(), the end-of-file flag
    // left by an earlier script would make the next one read as empty.
    script.str(text);
    script.clear();
    Headless::LoadScript(script, live);
    return Headless::ReadSettings();
  }
  // A member and not a local, because the lines of a live script are still being read at later
  // waits, after Load has returned.
  std::istringstream script;
};

TEST_F(Runner, DeliversOneInputAtEachWaitAndEndsWhenTheScriptRunsOut) {
  ASSERT_TRUE(Load("key a\nclick 100 200\n# a comment\nkey enter\ntype ok\n"));
  EXPECT_EQ(Wait().key, "a");
  const Seen click = Wait();
  EXPECT_EQ(click.key, "");
  EXPECT_EQ(click.x, 100);
  EXPECT_EQ(click.y, 200);
  EXPECT_EQ(Wait().key, "\r");
  EXPECT_EQ(Wait().key, "o");
  EXPECT_EQ(Wait().key, "k");
  EXPECT_EQ(EndStatus(Wait), 0);
}

// An early line takes no wait of its own: its keys arrive with the following input, and "xyz" is
// discarded as three separate keys.
TEST_F(Runner, EarlyKeysAreDiscardedByTheNextWait) {
  ASSERT_TRUE(Load("early q\nkey a\nearly xyz\nkey b\nkey c\n"));
  Seen first = Wait();
  EXPECT_EQ(first.discarded, std::vector<std::string>{"q"});
  EXPECT_EQ(first.key, "a");
  Seen second = Wait();
  EXPECT_EQ(second.discarded, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(second.key, "b");
  Seen third = Wait();
  EXPECT_TRUE(third.discarded.empty());
  EXPECT_EQ(third.key, "c");
}

TEST_F(Runner, KeysOutsideAWaitStayQueuedForTheDiscard) {
  ASSERT_TRUE(Load("key a\nearly z\nkey b\n"));
  EXPECT_EQ(Wait().key, "a");
  EXPECT_EQ(Host::NextKey(), "");  // the program is busy: nothing is typed yet
  EXPECT_EQ(Wait().key, "b");
}

TEST_F(Runner, RightClickAloneDoesNotEndTheWait) {
  // One wait uses up both lines: the right press only sets bit 1 of bx, so the polling goes on
  // until q.
  ASSERT_TRUE(Load("rclick 5 6\nkey q\n"));
  const Seen seen = Wait();
  EXPECT_TRUE(seen.right);
  EXPECT_EQ(seen.key, "q");
}

TEST_F(Runner, HoldReleasesWhereTheReleaseSays) {
  ASSERT_TRUE(Load("hold 10 20\nrelease 300 340\n"));
  // The steps are made by hand here because Wait() keeps only the position after the release, and
  // the position of the press matters too.
  Host::InputWaitBegins();
  Host::InputWaitReady();
  EXPECT_EQ(Host::NextKey(), "");
  Host::MouseRegisters r = PointerStatus();
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 10);
  EXPECT_EQ(r.dx, 20);
  while (r.bx & 1) r = PointerStatus();
  EXPECT_EQ(r.cx, 300);
  EXPECT_EQ(r.dx, 340);
}

// Without a working driver all four mouse lines are passed over within the same wait, so the first
// one already returns x.
TEST_F(Runner, ClicksWithoutADriverGoNowhere) {
  for (const char* mode : {"absent", "iret", "refuses"}) {
    ASSERT_TRUE(Load("mouse " + std::string(mode) +
                     "\nclick 300 340\nhold 1 1\nrelease 2 2\nrclick 3 3\nkey x\n"));
    EXPECT_EQ(Wait().key, "x") << mode;
  }
}

TEST_F(Runner, BadUseOfCommandsEndsWithStatus2) {
  // A hold without its release, a release without a hold, and a mouse setting after the first
  // input. All three load well and fail only when reached.
  const char* scripts[] = {"hold 1 1\nkey a\n", "release 1 1\n", "key a\nmouse absent\nkey b\n"};
  for (const char* text : scripts) {
    ASSERT_TRUE(Load(text)) << text;
    EXPECT_EQ(EndStatus([] {
                // The loop ends only through the exit request thrown inside Wait(). Status 2 and
                // not 0 shows that the misuse was noticed before the script ran out.
                for (;;) Wait();
              }),
              2)
        << text;
  }
}

TEST_F(Runner, ScriptFileIsCheckedWholeButLiveLinesOnlyWhenNeeded) {
  EXPECT_FALSE(Load("key a\nbogus\n"));
  // The same text loads when live, and its bad line ends the run only at the second wait.
  ASSERT_TRUE(Load("key a\nbogus\n", true));
  EXPECT_EQ(Wait().key, "a");
  EXPECT_EQ(EndStatus(Wait), 2);
}

TEST_F(Runner, SettingsAnswerTheMessageBoxAndGiveTheDate) {
  ASSERT_TRUE(Load(""));
  EXPECT_FALSE(Host::AskYesNo("Error", "End program?"));
  EXPECT_EQ(Host::DateText(), "01-01-2000");
  // A new load replaces the settings of the one before, here the defaults of No and 01-01-2000.
  ASSERT_TRUE(Load("answer yes\ndate 02-29-1996\n"));
  EXPECT_TRUE(Host::AskYesNo("Error", "End program?"));
  EXPECT_EQ(Host::DateText(), "02-29-1996");
}

// The ways a program can find the driver missing: a zero vector, a handler that is only an IRET
// instruction (byte 207, hex CF), or a reset that answers 0 in ax. A working driver answers -1,
// with 2 buttons in bx.
struct DriverCase {
  const char* script;
  bool zeroVector, iretByte;
  std::int16_t resetAx, resetBx;
};

TEST_F(Runner, MouseDriverCases) {
  const DriverCase cases[] = {
      {"", false, false, -1, 2},
      {"mouse present", false, false, -1, 2},
      {"mouse absent", true, false, 0, 0},
      {"mouse iret", false, true, 0, 0},
      {"mouse refuses", false, false, 0, 0},
  };
  for (const DriverCase& c : cases) {
    ASSERT_TRUE(Load(c.script));
    std::uint16_t segment, offset;
    Host::MouseVector(Host::MouseDevice(), segment, offset);
    EXPECT_EQ(segment == 0 && offset == 0, c.zeroVector) << c.script;
    // A zero vector points at no handler, so there is no first byte to look at.
    if (!c.zeroVector) {
      EXPECT_EQ(Host::MemoryByte(Host::MouseDevice(), segment, offset) == 207, c.iretByte)
          << c.script;
    }
    Host::MouseRegisters r{0, 0, 0, 0};
    Host::MouseInterrupt(Host::MouseDevice(), r);
    EXPECT_EQ(r.ax, c.resetAx) << c.script;
    EXPECT_EQ(r.bx, c.resetBx) << c.script;
  }
}

TEST_F(Runner, ShowAndHideReachTheDriver) {
  ASSERT_TRUE(Load(""));
  // Functions 1 and 2 of the mouse driver show and hide the pointer.
  Host::MouseRegisters show{1, 0, 0, 0}, hide{2, 0, 0, 0};
  Host::MouseInterrupt(Host::MouseDevice(), show);
  EXPECT_TRUE(Headless::PointerShown);
  Host::MouseInterrupt(Host::MouseDevice(), hide);
  EXPECT_FALSE(Headless::PointerShown);
}

TEST_F(Runner, VirtualClockStepsAndWrapsAtMidnight) {
  ASSERT_TRUE(Load(""));
  EXPECT_DOUBLE_EQ(Host::ClockSeconds(), 43200.0);
  ASSERT_TRUE(Load("clock 23:59:59.98\n"));
  // A read returns the time and then moves it on by 0.01 s. 23:59:59.98 is 86399.98 s, so the
  // third read would be 86400 and wraps to 0.
  const double expected[] = {86399.98, 86399.99, 0.0, 0.01};
  for (double seconds : expected) EXPECT_NEAR(Host::ClockSeconds(), seconds, 1e-9);
}

TEST_F(Runner, ClockCanBeSetAtAWait) {
  ASSERT_TRUE(Load("key a\nclock 23:59:59.50\nkey b\n"));
  Wait();
  Wait();
  EXPECT_NEAR(Host::ClockSeconds(), 86399.50, 1e-9);
}

TEST_F(Runner, AnHourWithoutAWaitEndsWithStatus3) {
  const auto read = [](long count) {
    return EndStatus([count] {
      for (long i = 0; i < count; ++i) Host::ClockSeconds();
    });
  };
  ASSERT_TRUE(Load("key a\n"));
  // Exactly WatchdogLimit reads are allowed; the single read after them ends the program with
  // status 3.
  EXPECT_EQ(read(Headless::WatchdogLimit), -1);
  EXPECT_EQ(read(1), 3);
  ASSERT_TRUE(Load("key a\n"));
  // Twice this count would pass the limit, so the second run succeeds only because the wait
  // between them sets the count back.
  EXPECT_EQ(read(Headless::WatchdogLimit - 10), -1);
  Wait();  // a wait starts the hour again
  EXPECT_EQ(read(Headless::WatchdogLimit - 10), -1);
}

// A program that polls for keys outside a wait would otherwise loop for ever without reading the
// clock.
TEST_F(Runner, PollingWithoutAWaitAlsoCountsAsTime) {
  ASSERT_TRUE(Load(""));
  EXPECT_EQ(EndStatus([] {
              for (;;) Host::NextKey();
            }),
            3);
}

}  // namespace

#include <gtest/gtest.h>

#include "host/headless/runner.h"
#include "mouse/mouse.h"

namespace {

using Headless::MouseMode;

// The headless driver stand-in counts the interrupts that reach it.
class MouseGateway : public ::testing::Test {
 protected:
  void SetUp() override {
    Mouse::ResetMouse();
    Headless::DriverCalls = 0;
    Headless::MouseActions.clear();
    Headless::Keys.clear();
    Headless::Waiting = false;
    Headless::AnswerYes = false;
  }
  void TearDown() override { Headless::Mouse = MouseMode::Present; }
  // InitMouse with the box answered No; true when the box was shown.
  static bool InitAsked() {
    // The headless box is written to standard error, so its text there shows that the question was
    // asked.
    testing::internal::CaptureStderr();
    Mouse::InitMouse();
    return testing::internal::GetCapturedStderr().find(
               "Mouse not present or mouse driver not "
               "installed. End program?") != std::string::npos;
  }
};

TEST_F(MouseGateway, FirstCallSettlesWhetherTheDriverIsEverCalled) {
  const struct {
    MouseMode mode;
    const char* name;
    bool asked;
    int resetCalls, callsPerLaterUse;
    int present;
  } cases[] = {
      {MouseMode::Present, "present", false, 1, 1, -1},
      {MouseMode::Absent, "absent", true, 0, 0, 0},    // zero vector: not even the reset
      {MouseMode::Iret, "iret", true, 0, 0, 0},        // vector on an IRET: not even the reset
      {MouseMode::Refuses, "refuses", true, 1, 0, 0},  // reset answers 0: nothing after it
  };
  for (const auto& c : cases) {
    // Called again by hand because the modes share one test: each needs a first call that has
    // settled nothing yet and a count from 0.
    SetUp();
    Headless::Mouse = c.mode;
    EXPECT_EQ(InitAsked(), c.asked) << c.name;
    EXPECT_EQ(Headless::DriverCalls, c.resetCalls) << c.name;
    EXPECT_EQ(Mouse::MouseTested, -1) << c.name;
    EXPECT_EQ(Mouse::MousePresent, c.present) << c.name;
    std::int16_t x = 0, y = 0;
    bool left, right;
    Mouse::ShowPointer();
    Mouse::ReadPointer(x, y, left, right);
    Mouse::HidePointer();
    // Three calls follow the reset. With a driver each adds one interrupt, 1 + 3 = 4; a driver
    // that refused stays at 1, and an absent one at 0.
    EXPECT_EQ(Headless::DriverCalls, c.resetCalls + 3 * c.callsPerLaterUse) << c.name;
  }
}

TEST_F(MouseGateway, YesInTheBoxEndsTheProgram) {
  Headless::Mouse = MouseMode::Absent;
  Headless::AnswerYes = true;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Mouse::InitMouse()) << "the program went on";
  testing::internal::GetCapturedStderr();
}

TEST_F(MouseGateway, WithoutDriverThePointerKeepsItsPlaceAndNoButtonIsDown) {
  Headless::Mouse = MouseMode::Refuses;
  InitAsked();
  // A press waits at another place, so a read that still reached the driver would show in the
  // values below.
  Headless::MouseActions.push_back({3, 100, 200, true});
  std::int16_t x = 17, y = 23;
  // Both start as true, so ReadPointer has to clear them itself while it leaves x and y alone.
  bool left = true, right = true;
  Mouse::ReadPointer(x, y, left, right);
  EXPECT_EQ(x, 17);
  EXPECT_EQ(y, 23);
  EXPECT_FALSE(left);
  EXPECT_FALSE(right);
}

TEST_F(MouseGateway, ButtonBitsGiveLeftAndRight) {
  InitAsked();
  const struct {
    int buttons;
    // Bit 0 is the left button and bit 1 the right, so 3 means both are down.
    bool left, right;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const auto& c : cases) {
    Headless::MouseActions.push_back({c.buttons, 320, 175, false});
    std::int16_t x = 0, y = 0;
    bool left, right;
    Mouse::ReadPointer(x, y, left, right);
    EXPECT_EQ(left, c.left) << c.buttons;
    EXPECT_EQ(right, c.right) << c.buttons;
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 175);
  }
}

}  // namespace

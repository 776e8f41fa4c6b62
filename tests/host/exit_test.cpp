// The runner's exit statuses for bad scripts and bad calls.
#include <gtest/gtest.h>

#include "headless_run.h"

namespace {

TEST(RunnerExit, BadScriptLineGivesStatus2WithItsNumber) {
  RunFolder folder;
  const HeadlessRun run = folder.RunScript("mouse absent\n# fine so far\nclick 10 900\nkey x\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("script line 3: point outside"), std::string::npos) << run.errors;
}

TEST(RunnerExit, BadCallsGiveStatus2) {
  RunFolder folder;
  for (const char* arguments : {"", "missing.txt", "a b"}) {
    const HeadlessRun run = folder.Run(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_FALSE(run.errors.empty()) << arguments;
  }
}

}  // namespace

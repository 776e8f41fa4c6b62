// The runner's exit statuses for bad scripts and bad calls.
#include <gtest/gtest.h>

#include "support/run.h"

namespace {

TEST(RunnerExit, BadScriptLineGivesStatus2WithItsNumber) {
  Support::RunFolder folder;
  const Support::RunResult run =
      folder.RunScript("mouse absent\n# fine so far\nclick 10 900\nkey x\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("script line 3: point outside"), std::string::npos) << run.errors;
}

TEST(RunnerExit, BadCallsGiveStatus2) {
  Support::RunFolder folder;
  for (const char* arguments : {"", "missing.txt", "a b", "."}) {
    const Support::RunResult run = folder.Run(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_FALSE(run.errors.empty()) << arguments;
  }
}

TEST(RunnerExit, ScriptRunningOutAtAWaitGivesStatus0) {
  Support::RunFolder folder;
  const Support::RunResult run = folder.RunScript("# nothing but the title\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.errors.find("the script has run out"), std::string::npos) << run.errors;
}

TEST(RunnerExit, FatalFileErrorGivesStatus1AndItsMessage) {
  Support::RunFolder folder;  // no documents in it
  const Support::RunResult run = folder.RunScript("key m\nkey 1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("Quorvellan: cannot open \"rateintr.txt\": No such file or directory"),
            std::string::npos)
      << run.errors;
}

// With `-` a test looks at a snapshot before it decides what to send next.
TEST(RunnerExit, LiveScriptIsReadOnlyWhenTheRunnerNeedsIt) {
  Support::RunFolder folder;
  Support::Session session(folder);
  const Support::Snapshot look = session.SnapNow("look");
  EXPECT_TRUE(look.Shows("QUORVELLAN 1.22")) << look.Text(1);
  session.Send("key x");
  EXPECT_EQ(session.Finish(), 0) << session.Errors();
  EXPECT_EQ(session.Errors().find("run out"), std::string::npos);
}

}  // namespace

// The runner's exit statuses for bad scripts and bad calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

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
  for (const char* arguments : {"", "missing.txt", "a b", "."}) {
    const HeadlessRun run = folder.Run(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_FALSE(run.errors.empty()) << arguments;
  }
}

TEST(RunnerExit, ScriptRunningOutAtAWaitGivesStatus0) {
  RunFolder folder;
  const HeadlessRun run = folder.RunScript("# nothing but the title\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.errors.find("the script has run out"), std::string::npos) << run.errors;
}

TEST(RunnerExit, FatalFileErrorGivesStatus1AndItsMessage) {
  RunFolder folder;  // no documents in it
  const HeadlessRun run = folder.RunScript("key m\nkey 1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("Quorvellan: cannot open \"rateintr.txt\": No such file or directory"),
            std::string::npos)
      << run.errors;
}

// With `-` a test looks at a snapshot before it decides what to send next.
TEST(RunnerExit, LiveScriptIsReadOnlyWhenTheRunnerNeedsIt) {
  RunFolder folder;
  const std::string command =
      "cd '" + folder.path + "' && '" QUORVELLAN_HEADLESS "' - >/dev/null 2>stderr.log";
  std::FILE* runner = popen(command.c_str(), "w");
  ASSERT_NE(runner, nullptr);
  std::fputs("snap look\n", runner);
  std::fflush(runner);
  std::string text;
  for (int i = 0; i < 200 && std::count(text.begin(), text.end(), '\n') < 25; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    text = folder.Read("look.txt");
  }
  EXPECT_NE(text.find("QUORVELLAN 1.22"), std::string::npos) << text;
  std::fputs("key x\n", runner);
  const int raw = pclose(runner);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << folder.Read("stderr.log");
  EXPECT_EQ(folder.Read("stderr.log").find("run out"), std::string::npos);
}

}  // namespace

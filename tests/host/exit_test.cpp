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

// No line of a script is held whole beyond 65536 characters: a longer one is refused, from a
// script file before the program starts, and from standard input when it is reached.
TEST(RunnerExit, OverlongScriptLineGivesStatus2) {
  const std::string overlong = "type " + std::string(70000, 'a') + "\n";
  Support::RunFolder folder;
  folder.Write("script.txt", "key n\n" + overlong + "key x\n");
  const Support::RunResult fromFile = folder.Run("script.txt");
  EXPECT_EQ(fromFile.status, 2);
  EXPECT_NE(fromFile.errors.find("script line 2: longer than 65536 characters"), std::string::npos)
      << fromFile.errors;
  EXPECT_FALSE(folder.Exists("title.png")) << "nothing ran";
  const Support::RunResult fromInput = folder.Run("- < script.txt");
  EXPECT_EQ(fromInput.status, 2);
  EXPECT_NE(fromInput.errors.find("script line 2: longer than 65536 characters"), std::string::npos)
      << fromInput.errors;
  folder.Write("script.txt", "type " + std::string(65531, 'n') + "\nkey x\n");
  EXPECT_EQ(folder.Run("script.txt").status, 0) << "a line of 65536 characters is read";
}

// A script file is checked whole before the program starts and then read as it is played: a
// bad line at its end stops the run before the first snapshot.
TEST(RunnerExit, BadLastLineOfALongScriptStopsItBeforeTheStart) {
  Support::RunFolder folder;
  std::string script = "snap title\nkey n\n";
  for (int i = 0; i < 20000; ++i) script += "key 9\n";
  const Support::RunResult bad = folder.RunScript(script + "snap menu\nbogus\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.errors.find("script line 20004: unknown command"), std::string::npos) << bad.errors;
  EXPECT_FALSE(folder.Exists("title.txt"));
  const Support::RunResult good = folder.RunScript(script + "snap menu\n");
  EXPECT_EQ(good.status, 0) << good.errors;
  EXPECT_TRUE(folder.Snap("menu").Shows("CLICK ON YOUR CHOICE"));
}

// A snapshot never takes the place of a file the program reads or writes: the documents, the
// catalogue and the records it names, the hall of fame. The script is refused, whole from a
// file and at that line from standard input, and the file is left as it was.
TEST(RunnerExit, SnapshotOverAFileOfThePlayFolderGivesStatus2) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"fame", "fame.txt"},         {"rategame", "rategame.txt"}, {"hints", "hints.txt"},
               {"rateintr", "rateintr.txt"}, {"anddu", "anddu.txt"},       {"board", "board.png"}};
  for (const auto& c : cases) {
    for (const char* how : {"script.txt", "- < script.txt"}) {
      Support::RunFolder folder;
      for (const char* file : {"fame.txt", "hints.txt", "rateintr.txt", "anddu.txt", "board.png"})
        folder.Write(file, "kept\r\n");
      folder.Write("rategame.txt", "anddu.txt\r\n01 A-B\r\nboard.png\r\n02 C-D\r\n");
      const std::string catalogue = folder.Read("rategame.txt");
      folder.Write("script.txt", std::string("snap title\nkey n\nsnap ") + c.name + "\n");
      const Support::RunResult run = folder.Run(how);
      EXPECT_EQ(run.status, 2) << c.name << " " << how;
      EXPECT_NE(run.errors.find(std::string("script line 3: snap ") + c.name + " would overwrite " +
                                c.file + ", a file of the play folder"),
                std::string::npos)
          << run.errors;
      EXPECT_EQ(folder.Read(c.file), c.file == std::string("rategame.txt") ? catalogue : "kept\r\n")
          << c.name << " " << how;
    }
  }
  Support::RunFolder folder;
  folder.Write("fame.txt", "kept\r\n");
  EXPECT_EQ(folder.RunScript("snap famous\nsnap fame.txt\n").status, 0);
  EXPECT_TRUE(folder.Exists("famous.txt"));
  EXPECT_EQ(folder.Read("fame.txt"), "kept\r\n");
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

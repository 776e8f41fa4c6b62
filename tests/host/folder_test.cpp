// The programs' command lines from the outside: the folder the runner plays in, help, version
// and bad options, and the desktop game started without a display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/run.h"

namespace {

namespace fs = std::filesystem;

// Runs a shell command in the folder; its exit status, with its output in out and err.
int Shell(const Support::RunFolder& folder, const std::string& command) {
  const int raw = std::system(("cd '" + folder.path + "' && " + command + " >out 2>err").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

const std::string Runner = "'" QUORVELLAN_HEADLESS "'";
const std::string Game = "'" QUORVELLAN_GAME "'";

// The script is read where the runner starts; the program's files, and the snapshots, are in
// the folder given.
TEST(RunnerFolder, PlaysInTheFolderGiven) {
  Support::RunFolder folder;
  fs::create_directory(folder.path + "/games");
  folder.WriteLines("games/hints.txt", {"Hints from the folder given"});
  folder.Write("script.txt", "key n\nkey 3\nsnap hintspage\n");
  EXPECT_EQ(Shell(folder, Runner + " --folder games script.txt"), 0) << folder.Read("err");
  EXPECT_FALSE(folder.Exists("hintspage.png"));
  const Support::Snapshot hints = Support::ReadSnapshot(folder.path + "/games", "hintspage");
  EXPECT_TRUE(hints.Shows("Hints from the folder given")) << hints.Text(1);
}

TEST(RunnerFolder, WithoutOneStaysInTheCurrentFolder) {
  Support::RunFolder folder;  // no games here: the runner still plays here, not in HOME
  folder.Write("script.txt", "snap title\n");
  EXPECT_EQ(Shell(folder, "env -u XDG_DATA_HOME HOME=\"$PWD/home\" " + Runner + " script.txt"), 0)
      << folder.Read("err");
  EXPECT_TRUE(folder.Exists("title.png"));
  EXPECT_FALSE(folder.Exists("home"));
}

TEST(RunnerFolder, MissingFolderEndsWithStatus1) {
  Support::RunFolder folder;
  folder.Write("script.txt", "snap title\n");
  EXPECT_EQ(Shell(folder, Runner + " --folder nowhere script.txt"), 1);
  EXPECT_NE(folder.Read("err").find("quorvellan-headless: cannot play in the folder \"nowhere\": "
                                    "No such file or directory"),
            std::string::npos)
      << folder.Read("err");
}

TEST(CommandLines, HelpVersionAndBadOptions) {
  struct Case {
    std::string command;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {Game + " --help", 0, "usage: quorvellan [--folder DIR] [--fullscreen] [--scale N]", ""},
      {Game + " --help", 0, "fame.txt", ""},
      {"env XDG_DATA_HOME=/nowhere/data " + Game + " --help", 0, "/nowhere/data/quorvellan", ""},
      {Game + " --version", 0, "quorvellan 1.22\n", ""},
      {Game + " --bogus", 2, "", "quorvellan: unknown option \"--bogus\"\nusage: quorvellan"},
      {Game + " --scale 99", 2, "", "--scale needs a whole number"},
      {Game + " games", 2, "", "unexpected argument \"games\""},
      {Runner + " --help", 0, "usage: quorvellan-headless [--folder DIR] SCRIPT", ""},
      {Runner + " --version", 0, "quorvellan-headless 1.22\n", ""},
      {Runner + " --fullscreen script.txt", 2, "", "unknown option \"--fullscreen\""},
      {Runner + " --folder", 2, "", "--folder needs the name of a folder"},
  };
  for (const Case& c : cases) {
    Support::RunFolder folder;
    EXPECT_EQ(Shell(folder, c.command), c.status) << c.command;
    EXPECT_NE(folder.Read("out").find(c.out), std::string::npos) << c.command;
    EXPECT_NE(folder.Read("err").find(c.err), std::string::npos) << c.command;
    if (!*c.err) {
      EXPECT_EQ(folder.Read("err"), "") << c.command;
    }
  }
}

// Over ssh or on a box without a desktop, the game says so in one line and ends, instead of
// waiting for keys on a screen nobody sees; nothing is made in the player's home.
TEST(NoDisplay, OneLineAndStatus1) {
  Support::RunFolder folder;
  const int status = Shell(folder,
                           "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME "
                           "HOME=\"$PWD/home\" timeout 10 " +
                               Game);
  EXPECT_EQ(status, 1);
  const std::string err = folder.Read("err");
  EXPECT_EQ(err,
            "quorvellan: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is "
            "set): start the game on a desktop, or play the browser version (scripts/web)\n");
  EXPECT_FALSE(folder.Exists("home"));
}

TEST(NoDisplay, AnUnreachableDisplayIsNamed) {
  Support::RunFolder folder;
  const int status =
      Shell(folder, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97531 timeout 10 " + Game);
  EXPECT_EQ(status, 1);
  const std::string err = folder.Read("err");
  EXPECT_EQ(err.rfind("quorvellan: cannot open the display \":97531\" (", 0), 0u) << err;
  EXPECT_NE(err.find("the browser version (scripts/web)\n"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

}  // namespace

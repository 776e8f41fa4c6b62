// Starting from a command line: the options each program takes, the folder it plays in, the
// player's folder kept up to date with the shipped games, and the display the game needs.
#include "host/common/launch.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/headless/runner.h"
#include "host/sdl/sdl_host.h"
#include "support/run.h"

namespace {

namespace fs = std::filesystem;

// Each row is parsed for one program. The fields from folder on are compared only after a good
// parse, so in a row with an error they are just fillers.
struct CommandLineCase {
  std::vector<std::string> args;
  bool game;           // the desktop game, else the headless runner
  // It is matched as a substring, so a row names only the words that must appear.
  const char* error;   // part of the message, or "" when the line is good
  std::string folder;  // what a good line asks for
  bool fullScreen;
  // 0 means that no scale was asked for.
  int scale;
  std::vector<std::string> operands;
};

TEST(CommandLine, TheOptionsEachProgramTakes) {
  // The rows sit at the edges of the rules: scale 16 is accepted while 17, 0 and "2x" are refused,
  // and an empty "--folder=" fails just like a missing value. The game refuses an operand, while
  // the runner wants exactly one. A lone "-" is an operand, and after "--" even "--folder" is one.
  const CommandLineCase cases[] = {
      {{}, true, "", "", false, 0, {}},
      {{"--folder", "games"}, true, "", "games", false, 0, {}},
      {{"--folder=my games"}, true, "", "my games", false, 0, {}},
      {{"--fullscreen", "--scale", "3"}, true, "", "", true, 3, {}},
      {{"--scale=16"}, true, "", "", false, 16, {}},
      {{"--folder"}, true, "--folder needs", "", false, 0, {}},
      {{"--folder="}, true, "--folder needs", "", false, 0, {}},
      {{"--scale", "0"}, true, "--scale needs", "", false, 0, {}},
      {{"--scale", "17"}, true, "--scale needs", "", false, 0, {}},
      {{"--scale", "2x"}, true, "--scale needs", "", false, 0, {}},
      {{"--scale"}, true, "--scale needs", "", false, 0, {}},
      {{"--full"}, true, "unknown option \"--full\"", "", false, 0, {}},
      {{"-x"}, true, "unknown option \"-x\"", "", false, 0, {}},
      {{"games"}, true, "unexpected argument \"games\"", "", false, 0, {}},
      {{"script.txt"}, false, "", "", false, 0, {"script.txt"}},
      {{"-"}, false, "", "", false, 0, {"-"}},
      {{"--folder", "d", "s"}, false, "", "d", false, 0, {"s"}},
      {{"--", "--folder"}, false, "", "", false, 0, {"--folder"}},
      {{}, false, "missing argument", "", false, 0, {}},
      {{"a", "b"}, false, "unexpected argument \"b\"", "", false, 0, {}},
      {{"--fullscreen", "s"}, false, "unknown option \"--fullscreen\"", "", false, 0, {}},
      {{"--scale", "2", "s"}, false, "unknown option \"--scale\"", "", false, 0, {}},
  };
  for (const CommandLineCase& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " " + arg;
    // A fresh launch and error for each row keep a value parsed in one row from satisfying the
    // next.
    Host::Launch launch;
    std::string error;
    // The Program value decides what is accepted: "--fullscreen" is good for the game and an
    // unknown option for the runner.
    const bool good = Host::ParseCommandLine(c.args, c.game ? SdlHost::Program : Headless::Program,
                                             launch, error);
    // An empty error string starts with its terminator, so !*c.error is true exactly for the rows
    // that must parse.
    EXPECT_EQ(good, !*c.error) << line;
    if (!good) {
      EXPECT_NE(error.find(c.error), std::string::npos) << line << ": " << error;
      continue;
    }
    EXPECT_EQ(launch.folder, c.folder) << line;
    EXPECT_EQ(launch.fullScreen, c.fullScreen) << line;
    EXPECT_EQ(launch.scale, c.scale) << line;
    EXPECT_EQ(launch.operands, c.operands) << line;
  }
}

// The runner normally fails without a script ("missing argument"); these options must lift that
// requirement.
TEST(CommandLine, HelpAndVersionNeedNothingElse) {
  for (const char* arg : {"--help", "-h", "--version"}) {
    Host::Launch launch;
    std::string error;
    EXPECT_TRUE(Host::ParseCommandLine({arg}, Headless::Program, launch, error)) << arg;
    EXPECT_TRUE(launch.help || launch.version) << arg;
  }
}

TEST(PlayFolder, FolderGivenThenCurrentThenPlayers) {
  // A given folder wins even without a catalogue. Otherwise the current folder is used if it has
  // one, or if playerFolder is false. For the player's folder, dataHome counts only when absolute:
  // "/d" gives "/d/quorvellan", but null, "" and "rel" fall back to home. With no home either, the
  // kind is still Player and the path is empty.
  struct Case {
    const char* given;
    bool currentHasCatalogue, playerFolder;
    const char *dataHome, *home;
    Host::FolderKind kind;
    const char* path;
  } cases[] = {
      {"games", true, true, "/d", "/h", Host::FolderKind::Given, "games"},
      {"games", false, false, nullptr, nullptr, Host::FolderKind::Given, "games"},
      {"", true, true, "/d", "/h", Host::FolderKind::Current, "."},
      {"", false, false, "/d", "/h", Host::FolderKind::Current, "."},
      {"", false, true, "/d", "/h", Host::FolderKind::Player, "/d/quorvellan"},
      {"", false, true, nullptr, "/h", Host::FolderKind::Player, "/h/.local/share/quorvellan"},
      {"", false, true, "", "/h", Host::FolderKind::Player, "/h/.local/share/quorvellan"},
      {"", false, true, "rel", "/h", Host::FolderKind::Player, "/h/.local/share/quorvellan"},
      {"", false, true, nullptr, nullptr, Host::FolderKind::Player, ""},
      {"", false, true, nullptr, "", Host::FolderKind::Player, ""},
  };
  for (const Case& c : cases) {
    // The environment's values come in as arguments, so the table can try them without changing
    // the environment of the test process.
    const Host::FolderChoice choice =
        Host::ChoosePlayFolder(c.given, c.currentHasCatalogue, c.playerFolder, c.dataHome, c.home);
    EXPECT_EQ(choice.kind, c.kind) << c.given << c.currentHasCatalogue << c.playerFolder;
    EXPECT_EQ(choice.path, c.path) << c.given << c.currentHasCatalogue << c.playerFolder;
  }
}

// No file is made at the executable's path: the lookup goes by the path alone, from
// usr/games/quorvellan to usr/share/games/quorvellan.
TEST(PlayFolder, ShippedGamesAreFoundBesideTheExecutable) {
  Support::RunFolder folder;
  fs::create_directories(folder.path + "/usr/games");
  fs::create_directories(folder.path + "/usr/share/games/quorvellan");
  const std::string executable = folder.path + "/usr/games/quorvellan";
  // Without a catalogue there, the folder fixed at build time is used.
  EXPECT_EQ(Host::InstalledDataFolder(executable), QUORVELLAN_INSTALLED_DATA_DIR);
  // An empty file is enough, because the presence of the catalogue decides and not its contents.
  folder.Write("usr/share/games/quorvellan/rategame.txt", "");
  EXPECT_EQ(Host::InstalledDataFolder(executable), folder.path + "/usr/share/games/quorvellan");
}

class PlayerFolder : public ::testing::Test {
 protected:
  // Only the shipped side is made here. The home folder is left out, so the first refresh has to
  // create both it and the player's folder inside it.
  void SetUp() override {
    fs::create_directories(data);
    fs::create_directories(data + "/extras");
    folder.Write("data/rategame.txt", "games");
    folder.Write("data/hints.txt", "hints");
    folder.Write("data/fame.txt", "empty fame");
  }
  // The reason is reported here and the result returned, so that a test can stop with ASSERT_TRUE,
  // which cannot be used directly in a function returning bool.
  bool Refresh() {
    std::string reason;
    const bool done = Host::RefreshPlayerFolder(data, player, reason);
    EXPECT_TRUE(done) << reason;
    return done;
  }
  std::string Read(const std::string& name) { return folder.Read("home/quorvellan/" + name); }

  // This must stay the first member: data and player are initialised from its path, and members
  // are initialised in the order of their declaration.
  Support::RunFolder folder;
  const std::string data = folder.path + "/data";
  const std::string player = folder.path + "/home/quorvellan";
};

TEST_F(PlayerFolder, MadeAtTheFirstStartWithTheGamesAndAnEmptyHallOfFame) {
  ASSERT_TRUE(Refresh());
  EXPECT_EQ(Read("rategame.txt"), "games");
  EXPECT_EQ(Read("hints.txt"), "hints");
  EXPECT_EQ(Read("fame.txt"), "empty fame");
  EXPECT_FALSE(fs::exists(player + "/extras"));  // only files are shipped games or documents
  // A copy is written under the name with ".new" added; none may remain once the refresh is done.
  EXPECT_FALSE(fs::exists(player + "/fame.txt.new"));
}

TEST_F(PlayerFolder, GamesAreCopiedAfreshButTheHallOfFameIsKept) {
  ASSERT_TRUE(Refresh());
  // The shipped catalogue does not change in this test, so a refresh that only looked for newer
  // shipped files would leave this edit in place.
  folder.Write("home/quorvellan/rategame.txt", "changed by hand");
  folder.Write("home/quorvellan/fame.txt", "the player's scores");
  folder.Write("home/quorvellan/history.csv", "the player's own file");
  folder.Write("data/hints.txt", "new hints");
  ASSERT_TRUE(Refresh());
  EXPECT_EQ(Read("rategame.txt"), "games");
  EXPECT_EQ(Read("hints.txt"), "new hints");
  EXPECT_EQ(Read("fame.txt"), "the player's scores");
  EXPECT_EQ(Read("history.csv"), "the player's own file");
}

// A plain file named home blocks the creation of home/quorvellan. The function is called directly
// because Refresh() would count the expected refusal as a test failure.
TEST_F(PlayerFolder, AFolderThatCannotBeMadeIsReported) {
  folder.Write("home", "a file where the folder should be");
  std::string reason;
  EXPECT_FALSE(Host::RefreshPlayerFolder(data, player, reason));
  EXPECT_NE(reason.find("cannot make the folder"), std::string::npos) << reason;
}

// Copies of the game started at the same moment each refresh the player's folder: they take
// turns, and every one of them starts.
TEST_F(PlayerFolder, CopiesStartingAtOnceAllStart) {
  const std::string shipped = QUORVELLAN_SOURCE_DIR "/data";
  // 10 rounds of 8 copies make 80 starts. Each round uses a new folder, so creating it is part of
  // the race every time.
  constexpr int Rounds = 10, Copies = 8;
  int refused = 0;
  for (int round = 1; round <= Rounds; ++round) {
    const std::string into = player + std::to_string(round);
    // RunAtOnce gives the number of copies that succeeded, so 7 successes out of 8 add 1 to
    // refused. Each call has its own reason, which the copies therefore do not share.
    refused += Copies - Support::RunAtOnce(Copies, [&] {
                 std::string reason;
                 return Host::RefreshPlayerFolder(shipped, into, reason);
               });
    for (const fs::directory_entry& entry : fs::directory_iterator(into))
      EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
  EXPECT_EQ(refused, 0) << "of " << Rounds * Copies << " starts";
}

// A player's folder that cannot be written still plays while it holds the current games; when
// it needs a new copy, the message gives the real reason.
TEST_F(PlayerFolder, AReadOnlyFolderPlaysWhileItsGamesAreCurrent) {
  ASSERT_TRUE(Refresh());
  // Read and search permission for group and others, on the parent folders too, lets a process
  // that does not own these folders reach the shipped and the player's files. No write permission
  // is added.
  const fs::perms reach = fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                          fs::perms::others_exec;
  for (const std::string& path : {folder.path, folder.path + "/home", data})
    fs::permissions(path, reach, fs::perm_options::add);
  fs::permissions(player, fs::perms::owner_write, fs::perm_options::remove);
  const auto refresh = [&](std::string& reason) {
    return Host::RefreshPlayerFolder(data, player, reason);
  };
  std::string reason;
  EXPECT_TRUE(Support::RunUnprivileged(refresh, reason)) << reason;
  // From here the player's hints.txt is out of date, so the refresh can no longer do without
  // writing.
  folder.Write("data/hints.txt", "new hints");
  EXPECT_FALSE(Support::RunUnprivileged(refresh, reason));
  EXPECT_NE(reason.find(std::string("hints.txt: ") + std::strerror(EACCES)), std::string::npos)
      << reason;
  // Files can be deleted from a folder only with write permission on it, so it is given back
  // before the test's folder is cleaned up.
  fs::permissions(player, fs::perms::owner_write, fs::perm_options::add);
  // The refused copy must leave the old file whole, not cut short or missing.
  EXPECT_EQ(Read("hints.txt"), "hints");
}

// Nothing in the player's folder is written through a link planted there, least of all the
// temporary of a copy.
TEST_F(PlayerFolder, ALinkPlantedAsTheTemporaryIsNotFollowed) {
  ASSERT_TRUE(Refresh());
  folder.Write("precious.txt", "precious");
  // Opening this name for writing in the ordinary way would follow the link and overwrite
  // precious.txt.
  fs::create_symlink(folder.path + "/precious.txt", player + "/hints.txt.new");
  folder.Write("data/hints.txt", "new hints");
  ASSERT_TRUE(Refresh());
  EXPECT_EQ(folder.Read("precious.txt"), "precious");
  EXPECT_EQ(Read("hints.txt"), "new hints");
  EXPECT_FALSE(fs::is_symlink(player + "/hints.txt"));
  // symlink_status looks at the link itself; a plain exists() would follow it, and would miss a
  // link whose target is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(player + "/hints.txt.new")));
}

// Without a desktop the game must not fall back to an invisible screen and wait for keys that
// nobody can press; what the player asks for in SDL_VIDEODRIVER is still tried.
TEST(Display, OnlyTheDesktopsTheEnvironmentNames) {
  struct Case {
    // A requested driver replaces the whole choice: "kmsdrm" with display ":0" gives only
    // "kmsdrm". Otherwise x11 comes before wayland, an empty variable counts as unset, and an
    // empty result means there is nothing to try.
    const char *requested, *display, *wayland, *drivers;
  } cases[] = {
      {nullptr, nullptr, nullptr, ""},
      {"", "", "", ""},
      {nullptr, ":0", nullptr, "x11"},
      {nullptr, nullptr, "wayland-0", "wayland"},
      {nullptr, ":0", "wayland-0", "x11,wayland"},
      {"offscreen", nullptr, nullptr, "offscreen"},
      {"kmsdrm", ":0", nullptr, "kmsdrm"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SdlHost::VideoDrivers(c.requested, c.display, c.wayland), c.drivers)
        << (c.requested ? c.requested : "-") << (c.display ? c.display : "-")
        << (c.wayland ? c.wayland : "-");
}

}  // namespace

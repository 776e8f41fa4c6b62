// The Debian package, unpacked into a scratch root and never onto the machine: what it holds,
// what Debian's checkers say of it, and the installed game started there with an empty HOME.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/desktop.h"

namespace {

namespace fs = std::filesystem;

const char* Package() { return std::getenv("QUORVELLAN_DEB"); }

// Runs a shell command in the folder; its exit status, with what it wrote in `output`.
int RunCommand(const Support::RunFolder& folder, const std::string& command, std::string& output) {
  const int status =
      std::system(("cd '" + folder.path + "' && (" + command + ") >output 2>&1").c_str());
  output = folder.Read("output");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Unpacks the package into root/ of the folder.
void Unpack(const Support::RunFolder& folder) {
  if (!Package() || !*Package())
    GTEST_SKIP() << "QUORVELLAN_DEB does not name a package (scripts/test builds one)";
  std::string output;
  ASSERT_EQ(RunCommand(folder, "dpkg-deb -x '" + std::string(Package()) + "' root", output), 0)
      << output;
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override { Unpack(folder); }
  std::string Root() const { return folder.path + "/root"; }
  Support::RunFolder folder;
};

class InstalledGame : public Support::DesktopGame {
 protected:
  void SetUp() override {
    Unpack(folder);
    if (!IsSkipped() && !HasFatalFailure()) DesktopGame::SetUp();
  }
  std::string Root() const { return folder.path + "/root"; }
};

TEST_F(Installed, HoldsTheProgramsTheirDataAndTheDesktopsFiles) {
  for (const char* path :
       {"usr/games/quorvellan", "usr/games/quorvellan-headless", "usr/games/quorvellan-author",
        "usr/share/games/quorvellan/rategame.txt", "usr/share/games/quorvellan/fame.txt",
        "usr/share/applications/org.quorvellan.Quorvellan.desktop",
        "usr/share/metainfo/org.quorvellan.Quorvellan.metainfo.xml",
        "usr/share/icons/hicolor/32x32/apps/quorvellan.png",
        "usr/share/icons/hicolor/64x64/apps/quorvellan.png",
        "usr/share/icons/hicolor/128x128/apps/quorvellan.png", "usr/share/man/man6/quorvellan.6.gz",
        "usr/share/man/man6/quorvellan-headless.6.gz", "usr/share/man/man6/quorvellan-author.6.gz",
        "usr/share/doc/quorvellan/copyright", "usr/share/doc/quorvellan/changelog.gz"})
    EXPECT_TRUE(fs::is_regular_file(Root() + "/" + path)) << path;
  for (const int size : {32, 64, 128}) {
    const std::string icon = Root() + "/usr/share/icons/hicolor/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/apps/quorvellan.png";
    const Support::RgbImage image = Support::ReadRgb(icon);
    EXPECT_EQ(image.w, size);
    EXPECT_EQ(image.h, size);
  }
  std::string depends;
  EXPECT_EQ(RunCommand(folder, "dpkg-deb -f '" + std::string(Package()) + "' Depends", depends), 0);
  // Only runtime libraries: no development files, no tools.
  for (const char* library : {"libsdl2-2.0-0", "libpng16-16", "libc6", "libstdc++6"})
    EXPECT_NE(depends.find(library), std::string::npos) << depends;
  EXPECT_EQ(depends.find("-dev"), std::string::npos) << depends;
}

// Each checker is one that scripts/test installs.
TEST_F(Installed, DebiansCheckersFindNoFault) {
  struct Check {
    const char *tool, *command;
  } checks[] = {
      {"lintian", "lintian --fail-on error,warning \"$QUORVELLAN_DEB\""},
      {"appstreamcli",
       "appstreamcli validate --no-net root/usr/share/metainfo/org.quorvellan.Quorvellan."
       "metainfo.xml"},
      {"desktop-file-validate",
       "desktop-file-validate root/usr/share/applications/org.quorvellan.Quorvellan.desktop"},
  };
  for (const Check& check : checks) {
    if (!Support::Have(check.tool)) {
      ADD_FAILURE() << check.tool << " is not installed";
      continue;
    }
    std::string report;
    EXPECT_EQ(RunCommand(folder, check.command, report), 0) << report;
  }
}

TEST_F(Installed, AuthoringToolFindsTheShippedGamesSound) {
  std::string report;
  EXPECT_EQ(
      RunCommand(folder, "root/usr/games/quorvellan-author check root/usr/share/games/quorvellan",
                 report),
      0);
  EXPECT_EQ(report, "no problems found\n");
}

// The installed game finds the installed games beside it, though the root is not /.
TEST_F(InstalledGame, StartsWithAnEmptyHomeAndKeepsTheHallOfFame) {
  folder.Write("title.script", "snap title\n");
  ASSERT_EQ(Shell("root/usr/games/quorvellan-headless title.script 2>/dev/null"), 0);
  const Support::RgbImage title = Support::ReadRgb(folder.path + "/title.png");
  ExpectPlayersFolder(Root() + "/usr/games/quorvellan", Root() + "/usr/share/games/quorvellan",
                      title);
}

}  // namespace

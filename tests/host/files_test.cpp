// Whole-file services: bare names only, and a replacement that never leaves a broken file.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "host/i_files.h"
#include "support/run.h"

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(getcwd(home, sizeof home), home);
    ASSERT_EQ(chdir(folder.path.c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(home), 0); }
  bool Exists(const std::string& name) {
    struct stat info;
    return stat(name.c_str(), &info) == 0;
  }
  Support::RunFolder folder;
  char home[4096];
};

TEST_F(Files, OnlyBareNamesOfTheCurrentFolder) {
  folder.Write("fame.txt", "old");
  for (const char* name :
       {"", ".", "..", "../fame.txt", "/etc/passwd", "sub/fame.txt", "a\\b", "c:fame.txt"}) {
    std::string contents, reason;
    EXPECT_FALSE(Host::ReadFile(name, contents, reason)) << name;
    EXPECT_FALSE(reason.empty()) << name;
    reason.clear();
    EXPECT_FALSE(Host::ReplaceFile(name, "new", reason)) << name;
    EXPECT_FALSE(reason.empty()) << name;
  }
  EXPECT_EQ(folder.Read("fame.txt"), "old");
}

TEST_F(Files, ReadsWholeFilesAndNamesTheReason) {
  folder.Write("hints.txt", std::string("a\r\nb\0c", 6));
  std::string contents, reason;
  ASSERT_TRUE(Host::ReadFile("hints.txt", contents, reason));
  EXPECT_EQ(contents, std::string("a\r\nb\0c", 6));
  EXPECT_FALSE(Host::ReadFile("missing.txt", contents, reason));
  EXPECT_EQ(reason, "No such file or directory");
}

TEST_F(Files, ReplacesWholeAndLeavesNothingBeside) {
  folder.Write("fame.txt", "old");
  std::string reason;
  ASSERT_TRUE(Host::ReplaceFile("fame.txt", "new\r\n", reason)) << reason;
  EXPECT_EQ(folder.Read("fame.txt"), "new\r\n");
  EXPECT_FALSE(Exists("fame.txt.new"));
  ASSERT_TRUE(Host::ReplaceFile("fresh.txt", "", reason)) << reason;
  EXPECT_TRUE(Exists("fresh.txt"));
}

TEST_F(Files, FailedReplacementKeepsTheOldFile) {
  folder.Write("fame.txt", "old");
  ASSERT_EQ(mkdir("fame.txt.new", 0755), 0);  // the new file cannot be made
  std::string reason;
  EXPECT_FALSE(Host::ReplaceFile("fame.txt", "new", reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(folder.Read("fame.txt"), "old");
}

// Anything that is not a regular file is refused at once, without waiting for a writer or
// reading without end, and so is a file larger than any the program has.
TEST_F(Files, ReadsOnlyRegularFilesWithinTheLimit) {
  ASSERT_EQ(mkfifo("pipe.txt", 0644), 0);
  ASSERT_EQ(mkdir("folder.txt", 0755), 0);
  ASSERT_EQ(symlink("/dev/zero", "zero.txt"), 0);
  ASSERT_EQ(symlink("/dev/null", "null.txt"), 0);
  const int unix = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "socket.txt");
  ASSERT_EQ(bind(unix, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  folder.Write("large.txt", std::string(Host::MaxFileBytes + 1, 'x'));
  folder.Write("limit.txt", std::string(Host::MaxFileBytes, 'x'));
  ASSERT_EQ(symlink("limit.txt", "link.txt"), 0);
  const struct {
    const char* name;
    const char* reason;
  } refused[] = {{"pipe.txt", "it is a named pipe, not a file"},
                 {"folder.txt", "it is a directory, not a file"},
                 {"zero.txt", "it is a device, not a file"},
                 {"null.txt", "it is a device, not a file"},
                 {"socket.txt", "No such device or address"},
                 {"large.txt", "it is larger than 4 MB"}};
  for (const auto& c : refused) {
    std::string contents = "kept", reason;
    EXPECT_FALSE(Host::ReadFile(c.name, contents, reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
    EXPECT_EQ(contents, "kept") << c.name;
  }
  close(unix);
  for (const char* name : {"limit.txt", "link.txt"}) {
    std::string contents, reason;
    EXPECT_TRUE(Host::ReadFile(name, contents, reason)) << name << ": " << reason;
    EXPECT_EQ(contents.size(), Host::MaxFileBytes) << name;
  }
}

// A temporary left by a copy that died while saving is removed, even when it is a link: the
// save never writes through it, and fame.txt ends up a file of this folder.
TEST_F(Files, StaleTemporaryIsRemovedAndNeverWrittenThrough) {
  Support::RunFolder elsewhere;
  elsewhere.Write("target.txt", "outside");
  for (const bool link : {true, false}) {
    folder.Write("fame.txt", "old");
    if (link)
      ASSERT_EQ(symlink((elsewhere.path + "/target.txt").c_str(), "fame.txt.new"), 0);
    else
      folder.Write("fame.txt.new", "half a table");
    std::string reason;
    ASSERT_TRUE(Host::ReplaceFile("fame.txt", "new\r\n", reason)) << reason;
    struct stat info;
    ASSERT_EQ(lstat("fame.txt", &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << link;
    EXPECT_EQ(folder.Read("fame.txt"), "new\r\n");
    EXPECT_FALSE(Exists("fame.txt.new"));
    EXPECT_EQ(elsewhere.Read("target.txt"), "outside");
  }
}

// A fame.txt that is a symbolic link is read through, but never replaced: the link and the file
// it leads to are left as they are, and the save says why.
TEST_F(Files, SymbolicLinkIsNotReplaced) {
  folder.Write("real.txt", "old");
  ASSERT_EQ(symlink("real.txt", "fame.txt"), 0);
  std::string contents, reason;
  ASSERT_TRUE(Host::ReadFile("fame.txt", contents, reason));
  EXPECT_EQ(contents, "old");
  EXPECT_FALSE(Host::ReplaceFile("fame.txt", "new", reason));
  EXPECT_EQ(reason, "it is a symbolic link, not a file");
  struct stat info;
  ASSERT_EQ(lstat("fame.txt", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(folder.Read("real.txt"), "old");
}

// A reviews folder that is a link may lead anywhere, even out of the play folder: nothing is
// written in it, and the save says why.
TEST_F(Files, AFolderThatIsALinkIsNeverWrittenIn) {
  Support::RunFolder elsewhere;
  ASSERT_EQ(symlink(elsewhere.path.c_str(), "reviews"), 0);
  std::string reason;
  EXPECT_FALSE(Host::MakeFolder("reviews", reason));
  EXPECT_EQ(reason, "reviews is a symbolic link, not a folder");
  reason.clear();
  EXPECT_FALSE(Host::CreateFile("reviews/game.pgn", "review", reason));
  EXPECT_EQ(reason, "reviews is a symbolic link, not a folder");
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path));
}

// The temporaries that copies stopped while saving left in a folder go at the next save there;
// a link among them is removed, not followed.
TEST_F(Files, TemporariesLeftInAFolderGoAtItsNextSave) {
  Support::RunFolder elsewhere;
  elsewhere.Write("target.txt", "outside");
  ASSERT_EQ(mkdir("reviews", 0755), 0);
  folder.Write("reviews/a.pgn.new", "half a review");
  ASSERT_EQ(symlink((elsewhere.path + "/target.txt").c_str(), "reviews/b.pgn.new"), 0);
  folder.Write("reviews/kept.pgn", "a review");
  std::string reason;
  ASSERT_TRUE(Host::CreateFile("reviews/c.pgn", "new review", reason)) << reason;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("reviews"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"c.pgn", "kept.pgn"}));
  EXPECT_EQ(elsewhere.Read("target.txt"), "outside");
}

TEST_F(Files, ReplacementKeepsThePermissions) {
  folder.Write("fame.txt", "old");
  ASSERT_EQ(chmod("fame.txt", 0600), 0);
  std::string reason;
  ASSERT_TRUE(Host::ReplaceFile("fame.txt", "new", reason)) << reason;
  struct stat info;
  ASSERT_EQ(stat("fame.txt", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// While another process holds the lock, a save waits for it, and gives up after a few seconds
// rather than hang behind a copy that is stopped.
TEST_F(Files, SaveWaitsForTheLockAndGivesUpOnAStoppedHolder) {
  folder.Write("fame.txt", "old");
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    Host::FileLock lock;
    std::string reason;
    char c = lock.Take("fame.txt", reason) ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1 || read(done[0], &c, 1) < 0) _exit(1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  std::string reason;
  EXPECT_FALSE(Host::ReplaceFile("fame.txt", "new", reason));
  EXPECT_EQ(reason, "another copy is saving it");
  EXPECT_EQ(folder.Read("fame.txt"), "old");
  ASSERT_EQ(write(done[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(Host::ReplaceFile("fame.txt", "new", reason)) << reason;
  EXPECT_EQ(folder.Read("fame.txt"), "new");
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

}  // namespace

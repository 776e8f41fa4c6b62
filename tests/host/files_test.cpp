// Whole-file services: bare names only, and a replacement that never leaves a broken file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

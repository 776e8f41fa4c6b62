/*
 * Exercises the shell's text files: reading by line and by character, the answers at the end of a
 * file, the exit when a file is missing, and writing a whole file of lines. The read calls take no
 * handle, so they all work on the file that OpenForReading opened last, and that shared state must
 * be closed between tests. The helpers Write and Read go round the shell to set up and check the
 * exact bytes on disk.
 */
#include "shell/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/unwind.h"

using namespace Shell;
namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh folder, as the program runs in the folder of its files.
class FileChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    home = fs::current_path();
    // mkdtemp replaces the X's in place, so the pattern must be a writable array and not a
    // literal.
    char pattern[] = "/tmp/shell_files_XXXXXX";
    folder = mkdtemp(pattern);
    fs::current_path(folder);
  }
  void TearDown() override {
    CloseAllFiles();
    // The folder is left before it is removed; otherwise the process would stand in a deleted
    // folder and the next SetUp could not read its current path.
    fs::current_path(home);
    fs::remove_all(folder);
  }
  static void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test opens it.
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path home, folder;
};

TEST_F(FileChannel, LinesEndAtEveryKindOfLineEnd) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},       {"one\r\ntwo", {"one", "two"}},
      {"one\ntwo\n", {"one", "two"}},           {"one\rtwo\r", {"one", "two"}},
      {"\r\n\r\nthird\r\n", {"", "", "third"}}, {"a, b\tc \r\n", {"a, b\tc "}},
  };
  for (const auto& c : cases) {
    Write("doc.txt", c.bytes);
    OpenForReading("doc.txt");
    std::vector<std::string> lines;
    while (!AtEndOfFile()) lines.push_back(ReadLine());
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
}

TEST_F(FileChannel, CharactersArePeekedTakenAndCounted) {
  Write("items.txt", "ab\xE9");
  OpenForReading("items.txt");
  EXPECT_EQ(FileLength(), 3u);
  EXPECT_EQ(PeekChar(), 'a');
  EXPECT_EQ(NextChar(), 'a');
  EXPECT_EQ(NextChar(), 'b');
  EXPECT_FALSE(AtEndOfFile());
  // A byte above 127 comes back as 233, not as a negative number, so it cannot be confused with
  // the -1 that marks the end.
  EXPECT_EQ(NextChar(), 0xE9);
  EXPECT_TRUE(AtEndOfFile());
  EXPECT_EQ(NextChar(), -1);
  EXPECT_EQ(PeekChar(), -1);
  EXPECT_EQ(ReadLine(), "");
}

TEST_F(FileChannel, ClosingLeavesNothingToRead) {
  Write("a.txt", "x\r\n");
  OpenForReading("a.txt");
  CloseAllFiles();
  EXPECT_TRUE(AtEndOfFile());
  EXPECT_EQ(FileLength(), 0u);
  EXPECT_EQ(NextChar(), -1);
}

TEST_F(FileChannel, EmptyFileIsAtItsEndAtOnce) {
  Write("empty.txt", "");
  OpenForReading("empty.txt");
  EXPECT_TRUE(AtEndOfFile());
  EXPECT_EQ(ReadLine(), "");
}

TEST_F(FileChannel, MissingFileEndsTheProgramNamingTheFileAndReason) {
  testing::internal::CaptureStderr();
  try {
    OpenForReading("hints.txt");
    ADD_FAILURE() << "a missing file was opened";
  } catch (const ExitRequest& request) {
    // The program's exit arrives as an exception, which lets the test check the status and go on
    // to the message.
    EXPECT_EQ(request.status, 1);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Quorvellan: cannot open \"hints.txt\": No such file or directory"),
            std::string::npos)
      << said;
}

TEST_F(FileChannel, WrittenLinesEndInCarriageReturnAndLineFeed) {
  Write("fame.txt", "old contents\r\n");
  OpenForReading("fame.txt");
  const std::string lines[] = {"12", "03-04-2026", ""};
  std::string reason;
  ASSERT_TRUE(WriteLines("fame.txt", lines, 3, reason)) << reason;
  // The empty string still makes a line: a bare carriage return and line feed.
  EXPECT_EQ(Read("fame.txt"), "12\r\n03-04-2026\r\n\r\n");
  EXPECT_TRUE(AtEndOfFile());  // writing closes what was open
}

TEST_F(FileChannel, WriteFailureKeepsTheOldFileAndGivesTheReason) {
  Write("fame.txt", "kept\r\n");
  // A folder in the way stops the write even for root, whom file permissions would not stop.
  fs::create_directory("fame.txt.new");  // the new file cannot be made beside the old one
  const std::string lines[] = {"lost"};
  std::string reason;
  EXPECT_FALSE(WriteLines("fame.txt", lines, 1, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(Read("fame.txt"), "kept\r\n");
}

}  // namespace

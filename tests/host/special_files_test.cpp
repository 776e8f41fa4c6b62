// Names in the play folder that are no ordinary file (a named pipe, a device, a directory) or
// that are far too large: the program ends at once with its file error, naming the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "host/i_files.h"
#include "support/run.h"

namespace {

using Support::RunFolder;

// The runner on a script, killed after a minute: opening a pipe or reading a device must never
// hold the program up, and a run that does fails here instead of hanging the test.
Support::RunResult RunGuarded(const RunFolder& folder, const std::string& script) {
  folder.Write("script.txt", script);
  const std::string command = "cd '" + folder.path + "' && exec timeout -s KILL 60 '" +
                              QUORVELLAN_HEADLESS "' script.txt >runner.out 2>runner.err";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, folder.Read("runner.err")};
}

void WriteGame(const RunFolder& folder) {
  std::string catalogue;
  for (int g = 1; g <= 20; ++g)
    catalogue += std::string("game.txt\r\n") + (g < 10 ? "0" : "") + std::to_string(g) +
                 " Alpha-Beta Town 1990  1-0\r\n";
  folder.Write("rategame.txt", catalogue);
  folder.Write("game.txt", "e2e4\r\n");
}

// Each takes the place of the ordinary file of that name.
void MakeFifo(const RunFolder& folder, const std::string& name) {
  std::filesystem::remove(folder.path + "/" + name);
  ASSERT_EQ(mkfifo((folder.path + "/" + name).c_str(), 0644), 0);
}

void MakeFolder(const RunFolder& folder, const std::string& name) {
  std::filesystem::remove(folder.path + "/" + name);
  ASSERT_TRUE(std::filesystem::create_directory(folder.path + "/" + name));
}

void LinkTo(const RunFolder& folder, const std::string& name, const std::string& target) {
  std::filesystem::remove(folder.path + "/" + name);
  ASSERT_EQ(symlink(target.c_str(), (folder.path + "/" + name).c_str()), 0);
}

const char* const ToHints = "key n\nkey 3\n";
const char* const ToCatalogue = "key n\nkey 4\n";
const char* const ToRecord = "key n\nkey 4\nkey enter\n";
// The record's one move, the end of the game, the rating screen, the hall of fame.
const char* const ToFame = "key n\nkey 4\nkey enter\nkey space\nkey space\nkey n\nkey n\n";

TEST(SpecialFiles, EndTheProgramWithTheFileError) {
  const struct {
    const char* what;
    std::function<void(const RunFolder&)> make;
    const char* script;
    const char* error;
  } cases[] = {
      {"pipe as fame.txt", [](const RunFolder& f) { MakeFifo(f, "fame.txt"); }, ToFame,
       "\"fame.txt\": it is a named pipe, not a file"},
      {"pipe as the record", [](const RunFolder& f) { MakeFifo(f, "game.txt"); }, ToRecord,
       "\"game.txt\": it is a named pipe, not a file"},
      {"record linked to /dev/zero", [](const RunFolder& f) { LinkTo(f, "game.txt", "/dev/zero"); },
       ToRecord, "\"game.txt\": it is a device, not a file"},
      {"directory as fame.txt", [](const RunFolder& f) { MakeFolder(f, "fame.txt"); }, ToFame,
       "\"fame.txt\": it is a directory, not a file"},
      {"directory as hints.txt", [](const RunFolder& f) { MakeFolder(f, "hints.txt"); }, ToHints,
       "\"hints.txt\": it is a directory, not a file"},
      {"directory as rategame.txt", [](const RunFolder& f) { MakeFolder(f, "rategame.txt"); },
       ToCatalogue, "\"rategame.txt\": it is a directory, not a file"},
      {"hints.txt over 4 MB",
       [](const RunFolder& f) { f.Write("hints.txt", std::string(Host::MaxFileBytes + 1, 'x')); },
       ToHints, "\"hints.txt\": it is larger than 4 MB"},
  };
  for (const auto& c : cases) {
    RunFolder folder;
    WriteGame(folder);
    c.make(folder);
    const Support::RunResult run = RunGuarded(folder, std::string("date 07-04-1998\n") + c.script);
    EXPECT_EQ(run.status, 1) << c.what << "\n" << run.errors;
    EXPECT_NE(run.errors.find(std::string("Quorvellan: cannot open ") + c.error), std::string::npos)
        << c.what << "\n"
        << run.errors;
  }
}

// A name read from the catalogue goes into the message as the catalogue gives it, but a control
// byte in it reaches the terminal escaped: it can neither colour, clear nor retitle it.
TEST(SpecialFiles, ControlBytesInAMessageAreEscaped) {
  RunFolder folder;
  WriteGame(folder);
  folder.Write("rategame.txt",
               "\x1b]0;owned\x07\x1b[2J\x7fgame.txt\r\n01 Alpha-Beta Town 1990  1-0\r\n");
  const Support::RunResult run = RunGuarded(folder, std::string("date 07-04-1998\n") + ToRecord);
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_NE(run.errors.find("\"\\x1b]0;owned\\x07\\x1b[2J\\x7fgame.txt\""), std::string::npos)
      << run.errors;
  for (const char c : run.errors)
    EXPECT_TRUE((static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) || c == '\n') << int(c);
}

}  // namespace

// Running quorvellan-author as the authors do, in a scratch folder of the test's own.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace AuthorTest {

// The outcome of one call. The status is the tool's exit status, or -1 when the command did not
// end by exiting, for example through a signal.
struct Run {
  int status;
  std::string out, err;
};

// Binary mode keeps \r\n as it is, which tests of line ends rely on. A file that cannot be opened
// reads as empty text, so a test that expects content fails on its own comparison.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own, removed afterwards unless the test failed.
struct ScratchFolder {
  std::filesystem::path path;
  // Must run inside a test, because the folder takes its name from the current one.
  ScratchFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // Parameterized tests have slashes in their names, which would otherwise make nested folders.
    for (auto& c : name)
      if (c == '/') c = '_';
    // The process id keeps test programs that run at the same time out of each other's folders.
    path = std::filesystem::temp_directory_path() /
           ("quorvellan-author-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    if (!testing::Test::HasFailure()) std::filesystem::remove_all(path);
  }
  operator const std::filesystem::path&() const { return path; }
  std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

// The arguments go through the shell unquoted, so a caller can pass several words or quote one
// itself. Each call overwrites the stdout.txt and stderr.txt of the call before; the texts are
// therefore returned by value.
inline Run Author(const std::string& arguments, const std::filesystem::path& scratch) {
  const auto out = scratch / "stdout.txt", err = scratch / "stderr.txt";
  const std::string command = "cd '" + scratch.string() + "' && " + QUORVELLAN_AUTHOR + " " +
                              arguments + " > '" + out.string() + "' 2> '" + err.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

inline bool EngineInstalled() {
  return access("/usr/games/stockfish", X_OK) == 0 ||
         std::system("command -v stockfish > /dev/null 2>&1") == 0;
}

inline bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Splits at end, which must not be empty or the loop would not advance. A final terminator adds no
// empty line, but one in the middle does: "a\n\nb\n" gives "a", "" and "b".
inline std::vector<std::string> Lines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    auto next = text.find(end, at);
    if (next == std::string::npos) next = text.size();
    lines.push_back(text.substr(at, next - at));
    at = next + end.size();
  }
  return lines;
}

// A test name made of a case's description: letters and digits, the rest as underscores.
struct NameOfCase {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string name = info.param.what;
    // The cast matters because isalnum is undefined for negative char values. Descriptions that
    // differ only in punctuation would become the same name, which the test library refuses.
    for (auto& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
};

}  // namespace AuthorTest

#include "harness.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/program.h"
#include "host/headless/runner.h"

namespace Fuzz {

namespace fs = std::filesystem;

namespace {
fs::path Folder;
std::set<std::string> Kept;  // the shipped files and those the target writes
std::map<std::string, std::string> Shipped;

const std::string FolderPrefix = "quorvellan-fuzz-";

void RemoveFolder() {
  std::error_code ignored;
  if (!Folder.empty()) fs::remove_all(Folder, ignored);
}

// A fuzzer that ends on a finding or a signal leaves its folder behind; the folder's name
// holds its process number, so the next one to start removes it.
void RemoveFoldersOfEndedFuzzers(const fs::path& root) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(root, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, FolderPrefix.size(), FolderPrefix) != 0) continue;
    const long pid = std::atol(name.c_str() + FolderPrefix.size());
    if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove_all(entry, ignored);
  }
}

// The program writes files of its own (the journal's history and reviews): each run starts
// without them, so that an input always meets the same folder.
void TidyFolder() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(".", ignored))
    if (!Kept.count(entry.path().filename().string())) fs::remove_all(entry.path(), ignored);
}

// A folder in memory where there is one, so that writing an input costs no disk.
fs::path TemporaryRoot() {
  std::error_code ignored;
  if (fs::is_directory("/dev/shm", ignored) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}
std::vector<std::string> Arguments;
std::vector<char*> ArgumentPointers;

std::string Absolute(const std::string& path) {
  return path.empty() ? path : fs::absolute(path).string();
}

// The fuzzer starts itself again by its first argument (for -fork, -jobs, -merge and
// -minimize_crash) from the play folder: a relative one is made absolute by starting again.
void StartByAbsolutePath(char** argv) {
  const std::string self = argv[0];
  if (self.empty() || self[0] == '/' || self.find('/') == std::string::npos) return;
  const std::string absolute = Absolute(self);
  argv[0] = const_cast<char*>(absolute.c_str());
  execv("/proc/self/exe", argv);
  std::perror("quorvellan fuzz: cannot start again by an absolute path");
  std::abort();
}

// The fuzzer reads its arguments after this initialisation, so they can still be rewritten.
void KeepPathsAbsolute(int& argc, char**& argv) {
  const std::string pathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
  bool prefixed = false;
  Arguments.assign(argv, argv + argc);
  for (std::size_t i = 1; i < Arguments.size(); ++i) {
    std::string& arg = Arguments[i];
    if (arg[0] != '-') {
      arg = Absolute(arg);
      continue;
    }
    for (const std::string& flag : pathFlags) {
      if (arg.compare(0, flag.size(), flag) != 0) continue;
      const std::string path = arg.substr(flag.size());
      // A prefix may end in a partial file name ("findings/crash-"): keep its last part.
      arg = flag + Absolute(path);
      prefixed |= flag == pathFlags[0];
    }
  }
  if (!prefixed) Arguments.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
  for (std::string& arg : Arguments) ArgumentPointers.push_back(arg.data());
  ArgumentPointers.push_back(nullptr);
  argc = int(Arguments.size());
  argv = ArgumentPointers.data();
}

void EnterPlayFolder(int* argc, char*** argv) {
  StartByAbsolutePath(*argv);
  KeepPathsAbsolute(*argc, *argv);
  const fs::path root = TemporaryRoot();
  RemoveFoldersOfEndedFuzzers(root);
  std::string pattern = (root / (FolderPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    std::perror("quorvellan fuzz: cannot make a play folder");
    std::abort();
  }
  Folder = pattern;
  std::atexit(RemoveFolder);
  fs::current_path(Folder);
  // Streams, unlike copy_file, go on after a signal (the fuzzer's timer) interrupts them.
  for (const auto& entry : fs::directory_iterator(QUORVELLAN_DATA_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    Shipped[name] = FileText(entry.path().string());
    PutFile(name, Shipped[name]);
  }
  // The runner's own messages (the script has run out, a fatal file error) would drown the
  // fuzzer's report; sanitizer reports go to the descriptor and still show.
  std::cerr.rdbuf(nullptr);
}

}  // namespace

__attribute__((weak)) void Prepare() {}

std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

void PutFile(const std::string& name, const std::string& bytes) {
  Kept.insert(name);
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void PutFixtureCatalogue() {
  std::vector<std::string> catalogue;
  for (int g = 1; g <= 40; ++g) {
    catalogue.push_back(g <= 20 ? "game.txt" : "ogame.txt");
    catalogue.push_back((g < 10 ? "0" : "") + std::to_string(g) +
                        (g <= 20 ? " Alpha-Beta Town 1990  1-0" : " Red-Blue Land 1956  1-0"));
  }
  PutFile("rategame.txt", CrLfLines(catalogue));
}

void RestoreShipped(const std::string& name) { PutFile(name, Shipped.at(name)); }

int RunProgram(const std::string& script, bool live) {
  TidyFolder();
  std::istringstream in(script);
  Headless::LoadScript(in, live);
  App::ConnectHost();
  Headless::Hosted = {App::RunProgram, App::ProgramFiles};
  return Headless::RunScript();
}

std::string Repeat(const std::string& line, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += line + "\n";
  return text;
}

unsigned InputHash(const std::string& bytes) {
  unsigned h = 2166136261u;
  for (const unsigned char c : bytes) h = (h ^ c) * 16777619u;
  return h;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "quorvellan fuzz: %s\n", what);
  std::abort();
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Fuzz::EnterPlayFolder(argc, argv);
  Fuzz::Prepare();
  return 0;
}

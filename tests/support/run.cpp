/*
 * Runs the headless program for tests, each run in a temporary folder of its own. RunFolder writes
 * the input files, runs a finished script and reads back the output; Session instead keeps a pipe
 * open, so that a test can look at a snapshot before deciding what to send next. The last
 * functions fork the test process itself, to run code without root's rights or in several copies
 * at once.
 */
#include "support/run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace Support {

namespace {

// Gives -1 for a process ended by a signal, and also when system or pclose itself failed and
// returned -1.
int ExitStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

constexpr uid_t Nobody = 65534;

// The cd makes the output files land in the run's folder. With exec the runner takes the shell's
// place, so the status collected is its own. The folder's path must not contain a single quote.
std::string RunnerCommand(const std::string& folder, const std::string& arguments) {
  return "cd '" + folder + "' && exec '" QUORVELLAN_HEADLESS "' " + arguments +
         " >runner.out 2>runner.err";
}

}  // namespace

RunFolder::RunFolder() {
  std::string pattern = (fs::temp_directory_path() / "quorvellan-run-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path = pattern;
}

RunFolder::~RunFolder() {
  std::error_code ignored;
  // A test may have taken away its own rights to the folder, which would block the removal. The
  // error_code forms keep this destructor from throwing.
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
  if (::testing::Test::HasFailure())
    std::cerr << "the files of the failed run are kept in " << path << "\n";
  else
    fs::remove_all(path, ignored);
}

void RunFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path + "/" + name, std::ios::binary) << bytes;
}

void RunFolder::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  Write(name, bytes);
}

std::string RunFolder::Read(const std::string& name) const {
  std::ifstream in(path + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> RunFolder::ReadLines(const std::string& name) const {
  const std::string bytes = Read(name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  // Keeps a last line without an ending, while a final line ending adds no empty line: "a\r\nb"
  // and "a\r\nb\r\n" both give a and b.
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool RunFolder::Exists(const std::string& name) const { return fs::exists(path + "/" + name); }

void RunFolder::GiveToUnprivileged() const {
  // Only root can give files away; any other user already runs without privileges. lchown changes
  // a link itself and not the file it points to.
  if (geteuid() != 0) return;
  if (lchown(path.c_str(), Nobody, Nobody) != 0) throw std::runtime_error("cannot give " + path);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
    if (lchown(entry.path().c_str(), Nobody, Nobody) != 0)
      throw std::runtime_error("cannot give " + entry.path().string());
}

RunResult RunFolder::Run(const std::string& arguments) const {
  RunResult run;
  run.status = ExitStatus(std::system(RunnerCommand(path, arguments).c_str()));
  run.errors = Read("runner.err");
  return run;
}

RunResult RunFolder::RunScript(const std::string& script) const {
  Write("script.txt", script);
  return Run("script.txt");
}

Session::Session(const RunFolder& folder) : folder_(folder) {
  // A line sent after the runner has ended (a test that sends on after eXit) must not kill the
  // test with SIGPIPE: the write fails, and Finish reports the runner's status.
  std::signal(SIGPIPE, SIG_IGN);
  pipe_ = popen(RunnerCommand(folder.path, "-").c_str(), "w");
  if (!pipe_) throw std::runtime_error("cannot start the runner");
}

Session::~Session() { Finish(); }

void Session::Send(const std::string& line) {
  std::fputs((line + "\n").c_str(), pipe_);
  // The pipe is buffered; without the flush the runner might not see the command, and SnapNow
  // would wait for a file nobody was asked to make.
  std::fflush(pipe_);
}

Snapshot Session::SnapNow(const std::string& name) {
  // The runner writes each file aside and renames it into place, the text after the PNG: once
  // the text is there, both are whole.
  const std::string text = folder_.path + "/" + name + ".txt";
  // A snapshot left from an earlier call with this name would end the wait at once and be taken
  // for the new one.
  fs::remove(text);
  fs::remove(folder_.path + "/" + name + ".png");
  Send("snap " + name);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(text)) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("no snapshot " + name + ": " + Errors());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return folder_.Snap(name);
}

int Session::Finish() {
  // pclose ends the runner's input and waits for it to exit. Clearing the pipe lets the destructor
  // call Finish again after a test has done so; the stored status is returned.
  if (pipe_) status_ = ExitStatus(pclose(pipe_));
  pipe_ = nullptr;
  return status_;
}

bool RunUnprivileged(const std::function<bool(std::string& said)>& body, std::string& said) {
  int told[2];
  if (pipe(told) != 0) return false;
  // Output still in the buffers would be copied into the child and could appear twice. For the
  // same reason the child leaves through _exit, which flushes nothing.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(told[0]);
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(125);
    std::string text;
    const bool done = body(text);
    const bool sent = write(told[1], text.data(), text.size()) == ssize_t(text.size());
    _exit(done && sent ? 0 : 1);
  }
  // The read loop ends only when no write end is open, so the parent must close its own. Reading
  // comes before waitpid because a child with more text than the pipe holds would block until
  // someone reads.
  close(told[1]);
  said.clear();
  char buffer[4096];
  for (ssize_t n; (n = read(told[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  close(told[0]);
  int raw = 0;
  // The check on child comes first because a failed fork gives -1, and waitpid(-1) would wait for
  // any child at all.
  return child > 0 && waitpid(child, &raw, 0) == child && ExitStatus(raw) == 0;
}

bool CanRunUnprivileged() {
  std::string said;
  // The user must reach the runner too: a checkout in a folder only root may enter (mktemp -d
  // makes one) hides it.
  return RunUnprivileged(
      [](std::string&) { return geteuid() != 0 && access(QUORVELLAN_HEADLESS, X_OK) == 0; }, said);
}

int RunAtOnce(int copies, const std::function<bool()>& body) {
  int start[2];
  if (pipe(start) != 0) return 0;
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (int i = 0; i < copies; ++i) {
    const pid_t child = fork();
    if (child == 0) {
      // The child must drop its copy of the write end, or its own read would never see the pipe
      // close.
      close(start[1]);
      char go;
      const bool started = read(start[0], &go, 1) == 0;  // every copy wakes when the pipe closes
      _exit(started && body() ? 0 : 1);
    }
    // A copy that could not be forked is left out and so lowers the count returned.
    if (child > 0) children.push_back(child);
  }
  close(start[0]);
  // This is the starting signal: with the parent's write end gone, the waiting reads return 0 and
  // the copies run their bodies together.
  close(start[1]);
  int succeeded = 0;
  for (const pid_t child : children) {
    int raw = 0;
    succeeded += waitpid(child, &raw, 0) == child && ExitStatus(raw) == 0;
  }
  return succeeded;
}

}  // namespace Support

/*
 * Wraps POSIX calls for files, the working folder and one-line-at-a-time talk with a child
 * process. Operations that can fail for a system reason return false and put the error text in the
 * caller's reason string. A Child is filled by StartChild, used by WriteLine and ReadLine, and
 * emptied again by StopChild. Between reads, its pending string keeps bytes that have arrived but
 * not yet been handed out as lines.
 */
#include "author/system.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace Author {

bool ReadTextFile(const std::string& path, std::string& contents, std::string& reason) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return reason = std::strerror(errno), false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  contents = buffer.str();
  return true;
}

bool IsFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeFolders(const std::string& path, std::string& reason) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) return reason = error.message(), false;
  return true;
}

namespace {

bool WriteAll(int fd, const std::string& text) {
  // write may take only part of the text, so each turn goes on from the first byte not yet taken.
  // Empty text succeeds without a write.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

}  // namespace

bool AppendToFile(const std::string& path, const std::string& text, std::string& reason) {
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return reason = std::strerror(errno), false;
  const bool written = WriteAll(fd, text);
  // The reason is taken before close, which may change errno.
  if (!written) reason = std::strerror(errno);
  close(fd);
  return written;
}

bool WriteFileWhole(const std::string& path, const std::string& text, std::string& reason) {
  // The temporary stands in the same folder as the target, since rename cannot move a file between
  // file systems.
  const std::string temporary = path + ".new";
  const int fd = open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return reason = std::strerror(errno), false;
  bool written = WriteAll(fd, text);
  if (!written) reason = std::strerror(errno);
  // Some file systems report a failed write only at close, so it is checked before the rename. An
  // earlier failure keeps its own reason.
  if (close(fd) != 0 && written) written = false, reason = std::strerror(errno);
  if (written && rename(temporary.c_str(), path.c_str()) != 0)
    written = false, reason = std::strerror(errno);
  if (!written) unlink(temporary.c_str());
  return written;
}

bool ChangeFolder(const std::string& path, std::string& reason) {
  if (chdir(path.c_str()) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

std::string FindExecutable(const std::string& name, const std::string& fallback) {
  const char* path = std::getenv("PATH");
  // An unset PATH gives no folders, which leaves only the fallback.
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // An empty entry in PATH means the working folder: "/usr/bin::/bin" tries /usr/bin, then ".",
    // then /bin.
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    // Folders can pass the X_OK test too, hence the check for a regular file.
    if (IsFile(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return IsFile(fallback) && access(fallback.c_str(), X_OK) == 0 ? fallback : "";
}

bool StartChild(Child& child, const std::string& path, std::string& reason) {
  // Close-on-exec: an engine started later must not hold this one's pipes open, or closing
  // them would not end it.
  int toChild[2], fromChild[2];
  if (pipe2(toChild, O_CLOEXEC) != 0) return reason = std::strerror(errno), false;
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    close(toChild[0]), close(toChild[1]);
    return reason = std::strerror(errno), false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 do not inherit close-on-exec, so descriptors 0 and 1 stay open in the
  // new program.
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid;
  const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the child's ends. If it kept fromChild[1], ReadLine would never see the end
  // of the output.
  close(toChild[0]), close(fromChild[1]);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (failed) {
    close(toChild[1]), close(fromChild[0]);
    return reason = std::strerror(failed), false;
  }
  signal(SIGPIPE, SIG_IGN);  // an engine that dies must not take the tool with it
  child = Child{pid, toChild[1], fromChild[0], ""};
  return true;
}

void WriteLine(Child& child, const std::string& line) {
  const std::string text = line + "\n";
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = write(child.input, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += std::size_t(n);
  }
}

bool ReadLine(Child& child, std::string& line) {
  for (;;) {
    // One read can bring several lines or part of one. With "a\r\nb" pending, this call gives "a"
    // and "b" waits for its newline.
    const auto end = child.pending.find('\n');
    if (end != std::string::npos) {
      line = child.pending.substr(0, end);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      child.pending.erase(0, end + 1);
      return true;
    }
    char buffer[4096];
    // Blocks until the child writes something or its output ends.
    const ssize_t n = read(child.output, buffer, sizeof buffer);
    if (n <= 0) return false;
    child.pending.append(buffer, std::size_t(n));
  }
}

void StopChild(Child& child) {
  if (child.pid < 0) return;
  // Closing the pipes comes before the wait: a child that reads until end of input ends only once
  // its input is closed.
  close(child.input), close(child.output);
  waitpid(child.pid, nullptr, 0);
  // Resetting pid to -1 makes a second call return at once.
  child = Child{};
}

}  // namespace Author

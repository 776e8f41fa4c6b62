// File services for hosts with an ordinary file system: the current directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/i_files.h"

namespace Host {

namespace {
// Names come from data files (the catalogue names the records), so only bare names are allowed:
// nothing may reach outside the current directory.
bool IsBareName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos && name.find(':') == std::string::npos;
}

// A file written by the program may also stand one folder down: "reviews/game.pgn".
bool IsPlayPath(const std::string& name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return IsBareName(name);
  return IsBareName(name.substr(0, slash)) && IsBareName(name.substr(slash + 1));
}

bool WriteAll(int fd, const std::string& contents) {
  for (std::size_t done = 0; done < contents.size();) {
    const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

// Called once a file has been replaced; a back-end whose files live elsewhere (the browser's
// IndexedDB) defines its own to save the file there. Everywhere else the rename is enough.
__attribute__((weak)) void FileReplaced(const std::string&) {}

bool ReadFile(const std::string& name, std::string& contents, std::string& reason) {
  if (!IsBareName(name)) {
    reason = "not a file name of the current folder";
    return false;
  }
  errno = 0;
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    reason = errno ? std::strerror(errno) : "cannot be opened";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    reason = "read error";
    return false;
  }
  contents = buffer.str();
  return true;
}

bool ReplaceFile(const std::string& name, const std::string& contents, std::string& reason) {
  if (!IsPlayPath(name)) {
    reason = "not a file name of the current folder";
    return false;
  }
  const std::string temporary = name + ".new";
  const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    reason = std::strerror(errno);
    return false;
  }
  // The new contents reach the disk before the rename makes them the file, and the folder's
  // new entry reaches it after: a power cut leaves either the old file or the new one whole.
  const bool written = WriteAll(out, contents) && fsync(out) == 0;
  const int savedErrno = errno;
  if (close(out) != 0 || !written) {
    reason = std::strerror(written ? errno : savedErrno);
    unlink(temporary.c_str());
    return false;
  }
  if (rename(temporary.c_str(), name.c_str()) != 0) {
    reason = std::strerror(errno);
    unlink(temporary.c_str());
    return false;
  }
  const std::size_t slash = name.find('/');
  const std::string where = slash == std::string::npos ? "." : name.substr(0, slash);
  const int folder = open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  FileReplaced(name);
  return true;
}

bool MakeFolder(const std::string& name, std::string& reason) {
  if (!IsBareName(name)) {
    reason = "not a folder name of the current folder";
    return false;
  }
  if (mkdir(name.c_str(), 0755) == 0 || errno == EEXIST) return true;
  reason = std::strerror(errno);
  return false;
}

}  // namespace Host

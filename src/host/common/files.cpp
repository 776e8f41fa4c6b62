// File services for hosts with an ordinary file system: the current directory.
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
}  // namespace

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
  if (!IsBareName(name)) {
    reason = "not a file name of the current folder";
    return false;
  }
  const std::string temporary = name + ".new";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) {
    reason = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(contents.data(), 1, contents.size(), out) == contents.size();
  const int savedErrno = errno;
  const bool flushed = std::fflush(out) == 0;
  const bool closed = std::fclose(out) == 0;
  if (!written || !flushed || !closed) {
    reason = std::strerror(savedErrno ? savedErrno : errno);
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), name.c_str()) != 0) {
    reason = std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace Host

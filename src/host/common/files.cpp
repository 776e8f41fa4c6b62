// File services for hosts with an ordinary file system: the current directory.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "host/i_files.h"

namespace Host {

bool IsBareName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos;
}

namespace {

constexpr int LockTries = 500, LockRetryMicroseconds = 10000;  // five seconds in all
const std::string TemporarySuffix = ".new";  // NAME.new: the new contents of NAME being written

std::set<std::string> heldLocks;  // names whose lock this process holds

// Names come from data files (the catalogue names the records), so only bare names are allowed:
// nothing may reach outside the current directory.
bool IsBareName(const std::string& name, std::string& reason) {
  const bool bare = Host::IsBareName(name);
  if (!bare) reason = "not a file name of the current folder";
  return bare;
}

// A file the program makes may also stand one folder down: "reviews/game.pgn".
bool IsPlayPath(const std::string& name, std::string& reason) {
  const std::size_t slash = name.find('/');
  if (slash == std::string::npos) return IsBareName(name, reason);
  return IsBareName(name.substr(0, slash), reason) && IsBareName(name.substr(slash + 1), reason);
}

bool Fail(std::string& reason, const std::string& why) {
  reason = why;
  return false;
}

bool FailErrno(std::string& reason) { return Fail(reason, std::strerror(errno)); }

// What a name that is no regular file stands for, as the reason it is refused.
std::string NotAFile(mode_t mode) {
  const char* kind = S_ISDIR(mode)                    ? "a directory"
                     : S_ISFIFO(mode)                 ? "a named pipe"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                     : S_ISLNK(mode)                  ? "a symbolic link"
                                                      : "no ordinary file";
  return std::string("it is ") + kind + ", not a file";
}

const char* const TooLarge = "it is larger than 4 MB";

// The open descriptor's contents, when it is a regular file within the size limit.
bool ReadRegular(int in, std::string& contents, std::string& reason) {
  struct stat info;
  if (fstat(in, &info) != 0) return FailErrno(reason);
  if (!S_ISREG(info.st_mode)) return Fail(reason, NotAFile(info.st_mode));
  if (info.st_size > static_cast<off_t>(MaxFileBytes)) return Fail(reason, TooLarge);
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FailErrno(reason);
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > MaxFileBytes) return Fail(reason, TooLarge);  // it grew while read
  }
  contents.swap(bytes);
  return true;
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

// Writes the new contents to the temporary, with the old file's permissions, and to the disk.
bool WriteTemporary(const std::string& temporary, const std::string& contents, const mode_t* mode,
                    std::string& reason) {
  // Only a copy holding the file's lock writes its temporary, so one found now was left by a
  // copy that died while saving: it is removed. O_EXCL and O_NOFOLLOW make sure that what is
  // written is a new file of this folder, never a link planted under the name.
  unlink(temporary.c_str());
  const int out =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (out < 0) return FailErrno(reason);
  if (mode) fchmod(out, *mode & 07777);
  const bool written = WriteAll(out, contents) && fsync(out) == 0;
  const int savedErrno = errno;
  if (close(out) != 0 || !written) {
    reason = std::strerror(written ? errno : savedErrno);
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

// Brings the entries of the file's folder to the disk: the current folder for a bare name.
void SyncFolder(const std::string& name) {
  const std::size_t slash = name.find('/');
  const std::string where = slash == std::string::npos ? "." : name.substr(0, slash);
  const int folder = open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// The new contents reach the disk before the rename makes them the file, and the folder's new
// entry reaches it after: a power cut leaves either the old file (or none) or the new one whole.
bool PutInPlace(const std::string& name, const std::string& contents, const mode_t* mode,
                std::string& reason) {
  const std::string temporary = name + TemporarySuffix;
  if (!WriteTemporary(temporary, contents, mode, reason)) return false;
  if (rename(temporary.c_str(), name.c_str()) != 0) {
    FailErrno(reason);
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(name);
  return FileReplaced(name, reason);
}

}  // namespace

// Called once a file has been replaced and when a lock is taken or released; a back-end whose
// files live elsewhere (the browser's IndexedDB) defines its own. Elsewhere the file system is
// shared by every copy, and the rename and the lock are enough.
__attribute__((weak)) bool FileReplaced(const std::string&, std::string&) { return true; }
__attribute__((weak)) bool FileLockTaken(const std::string&, std::string&) { return true; }
__attribute__((weak)) void FileLockReleased(const std::string&) {}

ReadResult ReadFileIfThere(const std::string& name, std::string& contents, std::string& reason) {
  if (!IsBareName(name, reason)) return ReadResult::Failed;
  // O_NONBLOCK: opening a named pipe must not wait for a writer; it is refused once open.
  const int in = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (in < 0) {
    const bool missing = errno == ENOENT;
    FailErrno(reason);
    return missing ? ReadResult::Missing : ReadResult::Failed;
  }
  const bool read = ReadRegular(in, contents, reason);
  close(in);
  return read ? ReadResult::Read : ReadResult::Failed;
}

bool ReadFile(const std::string& name, std::string& contents, std::string& reason) {
  return ReadFileIfThere(name, contents, reason) == ReadResult::Read;
}

namespace {

// The file's own lock is taken unless `guarded`: this copy holds it, or a lock of a set of files.
bool Replace(const std::string& name, const std::string& contents, bool guarded,
             std::string& reason) {
  if (!IsBareName(name, reason)) return false;
  struct stat old;
  const bool exists = lstat(name.c_str(), &old) == 0;
  // A link may lead anywhere, even out of the folder: it is left as it is, and so is its target.
  if (exists && !S_ISREG(old.st_mode)) return Fail(reason, NotAFile(old.st_mode));
  FileLock lock;
  if (!guarded && !heldLocks.count(name) && !lock.Take(name, reason)) return false;
  return PutInPlace(name, contents, exists ? &old.st_mode : nullptr, reason);
}

}  // namespace

bool ReplaceFile(const std::string& name, const std::string& contents, std::string& reason) {
  return Replace(name, contents, false, reason);
}

bool ReplaceFileUnder(const FileLock& lock, const std::string& name, const std::string& contents,
                      std::string& reason) {
  if (!lock.Held()) return Fail(reason, "the lock of its files is not held");
  return Replace(name, contents, true, reason);
}

namespace {

// A folder the program writes in is a folder of the play folder, never a link to one elsewhere.
bool IsRealFolder(const std::string& name, std::string& reason) {
  struct stat info;
  if (lstat(name.c_str(), &info) != 0) return FailErrno(reason);
  if (S_ISLNK(info.st_mode)) return Fail(reason, name + " is a symbolic link, not a folder");
  if (!S_ISDIR(info.st_mode)) return Fail(reason, name + " is there, but not as a folder");
  return true;
}

// Removes the temporaries left in the folder by copies that died while saving.
void RemoveTemporaries(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  DIR* entries = fdopendir(fd);
  if (!entries) return (void)close(fd);
  const std::size_t length = TemporarySuffix.size();
  while (const dirent* entry = readdir(entries)) {
    const std::string name = entry->d_name;
    if (name.size() > length && name.compare(name.size() - length, length, TemporarySuffix) == 0)
      unlinkat(fd, entry->d_name, 0);  // a link is removed itself, never followed
  }
  closedir(entries);
}

}  // namespace

// Copies of the program make their new files in a folder one after another, under the folder's
// lock: a name another copy has just taken is seen as taken, and a temporary found there was
// left by a copy that died while saving, and is removed. A new file of the play folder itself is
// made under its own lock.
bool CreateFile(const std::string& name, const std::string& contents, std::string& reason) {
  if (!IsPlayPath(name, reason)) return false;
  const std::size_t slash = name.find('/');
  const std::string folder = name.substr(0, slash);
  if (slash != std::string::npos && !IsRealFolder(folder, reason)) return false;
  FileLock lock;
  if (!lock.Take(folder, reason)) return false;
  if (slash != std::string::npos) RemoveTemporaries(folder);
  struct stat old;
  if (lstat(name.c_str(), &old) == 0) return Fail(reason, "it is there already");
  return PutInPlace(name, contents, nullptr, reason);
}

bool MakeFolder(const std::string& name, std::string& reason) {
  if (!IsBareName(name, reason)) return false;
  if (mkdir(name.c_str(), 0755) == 0) {
    SyncFolder(name);  // the current folder, which now holds the new one
    return true;
  }
  if (errno != EEXIST) return FailErrno(reason);
  return IsRealFolder(name, reason);
}

// The lock is an advisory lock on NAME.lock, a file kept beside NAME for this alone: NAME itself
// is replaced by every save, so a lock on it would not outlive the save.
bool FileLock::Take(const std::string& name, std::string& reason) {
  Release();
  if (!IsBareName(name, reason)) return false;
  const std::string lockName = name + ".lock";
  const int fd = open(lockName.c_str(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) return FailErrno(reason);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Fail(reason, lockName + " is not a file");
  }
  // A copy stopped while it holds the lock must not stop this one for ever.
  for (int tries = 1; flock(fd, LOCK_EX | LOCK_NB) != 0; ++tries) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || tries >= LockTries) {
      const int error = errno;
      close(fd);
      return Fail(reason,
                  error == EWOULDBLOCK ? "another copy is saving it" : std::strerror(error));
    }
    usleep(LockRetryMicroseconds);
  }
  if (!FileLockTaken(name, reason)) {
    close(fd);
    return false;
  }
  handle_ = fd;
  name_ = name;
  heldLocks.insert(name);
  return true;
}

void FileLock::Release() {
  if (handle_ < 0) return;
  FileLockReleased(name_);
  close(handle_);  // closing the last descriptor of the lock file releases the lock
  heldLocks.erase(name_);
  handle_ = -1;
  name_.clear();
}

}  // namespace Host

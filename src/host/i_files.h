// Host file services: whole files of the current directory, named by bare names.
#pragma once
#include <cstddef>
#include <string>

namespace Host {

// No file of the program comes near this size; a larger one is refused rather than read.
constexpr std::size_t MaxFileBytes = 4 << 20;

// True for a bare name: one of a file of the current directory, not empty, not "." or "..", and
// without "/", "\\" or ":".
bool IsBareName(const std::string& name);

// Reads a whole regular file without ever blocking; false, with the reason, when it is missing,
// cannot be read, is a directory, a device or a pipe, or is larger than MaxFileBytes.
bool ReadFile(const std::string& name, std::string& contents, std::string& reason);
// ReadFile for a file that may not have been made yet: it tells a file that is not there from
// one that cannot be read; either way with the reason.
enum class ReadResult { Read, Missing, Failed };
ReadResult ReadFileIfThere(const std::string& name, std::string& contents, std::string& reason);

// Replaces a file whole and safely, under its lock: the new contents go to a file of their own
// beside it, reach the disk and are renamed over it, so the old file stays whole when anything
// fails; false, with the reason, on failure (a symbolic link is refused, never written through).
bool ReplaceFile(const std::string& name, const std::string& contents, std::string& reason);

class FileLock;

// Replaces a file as ReplaceFile does, but under the lock given, which guards a set of files
// (the shipped games), rather than under the file's own; false, with the reason, when that lock
// is not held.
bool ReplaceFileUnder(const FileLock& lock, const std::string& name, const std::string& contents,
                      std::string& reason);

// Writes a new file whole: its contents go to a file of their own beside it, reach the disk and
// are renamed to the name, so the file appears whole or not at all; false, with the reason, when
// the name is taken or anything fails. The name is a bare name, or a folder's bare name, "/" and
// a bare name for a file in that folder; a folder that is a symbolic link is never written in.
// Copies of the program make their files in a folder one after another, and the temporaries
// that copies stopped while saving have left there are removed.
bool CreateFile(const std::string& name, const std::string& contents, std::string& reason);

// Makes a folder of the current directory, named by a bare name, unless it is there already;
// false, with the reason, on failure or when the name is a symbolic link.
bool MakeFolder(const std::string& name, std::string& reason);

// A file's lock, held while the object lives or until Release: copies of the program running
// at the same time read and replace the file one after another, never at once.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Waits for the lock of the named file (a few seconds at most); false, with the reason.
  bool Take(const std::string& name, std::string& reason);
  void Release();
  bool Held() const { return handle_ >= 0; }

 private:
  int handle_ = -1;
  std::string name_;
};

// Back-end hooks. After a file has been replaced or made: false, with the reason, when the
// back-end could not keep it, and the file is then as it was before. When a file's lock has been
// taken: false, with the reason, when the back-end cannot give it. When it is released.
bool FileReplaced(const std::string& name, std::string& reason);
bool FileLockTaken(const std::string& name, std::string& reason);
void FileLockReleased(const std::string& name);

}  // namespace Host

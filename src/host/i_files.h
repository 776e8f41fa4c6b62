// Host file services: whole files of the current directory, named by bare names.
#pragma once
#include <string>

namespace Host {

// Reads a whole file; false, with the reason, when it cannot be opened or read.
bool ReadFile(const std::string& name, std::string& contents, std::string& reason);

// Replaces a file whole: the new contents are written beside it and renamed over it, so the
// old file stays intact when anything fails; false, with the reason, on failure.
bool ReplaceFile(const std::string& name, const std::string& contents, std::string& reason);

// Back-end hook, called after a file has been replaced.
void FileReplaced(const std::string& name);

}  // namespace Host

// Host file services: whole files of the current directory, named by bare names.
#pragma once
#include <string>

namespace Host {

// Reads a whole file; false, with the reason, when it cannot be opened or read.
bool ReadFile(const std::string& name, std::string& contents, std::string& reason);

// Replaces a file whole: the new contents are written beside it and renamed over it, so the
// old file stays intact when anything fails; false, with the reason, on failure. The name is a
// bare name, or a folder's bare name, "/" and a bare name for a file in that folder.
bool ReplaceFile(const std::string& name, const std::string& contents, std::string& reason);

// Makes a folder of the current directory, named by a bare name, unless it is there already;
// false, with the reason, on failure.
bool MakeFolder(const std::string& name, std::string& reason);

// Back-end hook, called after a file has been replaced.
void FileReplaced(const std::string& name);

}  // namespace Host

// Placeholder until the file channel lands.
#include "shell/files.h"
namespace Shell {
void CloseAllFiles() {}
void OpenForReading(const std::string&) {}
bool AtEndOfFile() { return true; }
std::size_t FileLength() { return 0; }
int NextChar() { return -1; }
int PeekChar() { return -1; }
std::string ReadLine() { return ""; }
bool WriteLines(const std::string&, const std::string*, int, std::string&) { return false; }
}  // namespace Shell

// The program's file channel: one text file open at a time, read character by character
// or line by line, as the old file services did.
#pragma once
#include <string>

namespace Shell {

// A file's text ends at its first end-of-file mark, Ctrl-Z (code 26), which DOS editors wrote
// after the last line: the mark and what follows it are cut off.
void CutAtEndMark(std::string& text);
// Closes any open file.
void CloseAllFiles();
// Opens a file of the current directory for reading; a failure is fatal.
void OpenForReading(const std::string& name);
// True when the open file has no more characters.
bool AtEndOfFile();
// Length in bytes of the open file.
std::size_t FileLength();
// The next character, or -1 at the end.
int NextChar();
// The next character without taking it, or -1 at the end.
int PeekChar();
// The next line without its CR LF.
std::string ReadLine();
// Writes a whole file of lines, each ended by CR LF, replacing the old one safely;
// false, with the reason, when it fails.
bool WriteLines(const std::string& name, const std::string* lines, int count, std::string& reason);

}  // namespace Shell

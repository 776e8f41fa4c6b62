// What the authoring tool asks of the operating system: files by path, the working folder,
// and a child process spoken to through pipes.
#pragma once
#include <string>

namespace Author {

// Reads a whole file by its path; false, with the reason, when it cannot.
bool ReadTextFile(const std::string& path, std::string& contents, std::string& reason);
// True when the path names a regular file.
bool IsFile(const std::string& path);
// Makes the folder and the folders above it that are missing; false, with the reason, when
// it cannot.
bool MakeFolders(const std::string& path, std::string& reason);
// Adds the text at the end of the file in one write, so that two runs adding at once do not
// mix their lines; false, with the reason, when it cannot.
bool AppendToFile(const std::string& path, const std::string& text, std::string& reason);
// Writes the file whole: the text goes to a file beside it that is then renamed over it, so a
// write cut short leaves the old file; false, with the reason, when it cannot.
bool WriteFileWhole(const std::string& path, const std::string& text, std::string& reason);
// Makes the folder the working folder, where the program's file channel looks.
bool ChangeFolder(const std::string& path, std::string& reason);
// The path of an executable found on PATH, else the fallback when it exists, else "".
std::string FindExecutable(const std::string& name, const std::string& fallback);

// A child process with its standard input and output on pipes.
struct Child {
  int pid = -1, input = -1, output = -1;
  std::string pending;
};
// Starts the program with no arguments; false, with the reason, when it cannot.
bool StartChild(Child& child, const std::string& path, std::string& reason);
// Writes one line to the child's standard input.
void WriteLine(Child& child, const std::string& line);
// Reads one line of the child's output; false when the child has closed it.
bool ReadLine(Child& child, std::string& line);
// Closes the pipes and waits for the child to end.
void StopChild(Child& child);

}  // namespace Author

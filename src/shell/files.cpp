// The file channel: the one open file is read whole at open and then taken from memory.
#include "shell/files.h"

#include "host/i_files.h"
#include "shell/unwind.h"

namespace Shell {

namespace {
std::string contents;
std::size_t position = 0;
bool open = false;
}  // namespace

void CutAtEndMark(std::string& text) {
  const std::size_t mark = text.find('\x1a');
  if (mark != std::string::npos) text.resize(mark);
}

void CloseAllFiles() {
  contents.clear();
  position = 0;
  open = false;
}

void OpenForReading(const std::string& name) {
  CloseAllFiles();
  std::string reason;
  if (!Host::ReadFile(name, contents, reason)) FatalFileError(name, reason);
  CutAtEndMark(contents);
  open = true;
}

bool AtEndOfFile() { return !open || position >= contents.size(); }

std::size_t FileLength() { return open ? contents.size() : 0; }

int NextChar() { return AtEndOfFile() ? -1 : static_cast<unsigned char>(contents[position++]); }

int PeekChar() { return AtEndOfFile() ? -1 : static_cast<unsigned char>(contents[position]); }

// Lines end in CR LF; a lone CR or a lone LF is taken as a line end as well, so a file
// saved with other line ends still reads line by line instead of as one long line.
std::string ReadLine() {
  std::string line;
  for (int c = NextChar(); c != -1; c = NextChar()) {
    if (c == '\n') break;
    if (c == '\r') {
      if (PeekChar() == '\n') NextChar();
      break;
    }
    line += static_cast<char>(c);
  }
  return line;
}

bool WriteLines(const std::string& name, const std::string* lines, int count, std::string& reason) {
  CloseAllFiles();
  std::string text;
  for (int i = 0; i < count; ++i) text += lines[i] + "\r\n";
  return Host::ReplaceFile(name, text, reason);
}

}  // namespace Shell

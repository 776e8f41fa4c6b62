// Whole runs of the program on fixture files, and their snapshots read back as text and pixels.
#pragma once
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/run.h"

namespace QuizScreen {

// A snapshot with the board's squares and the move list's cells picked out.
struct Shot : Support::Snapshot {
  explicit Shot(Support::Snapshot snap) : Snapshot(std::move(snap)) {}
  // The text of a row without its blanks at either end.
  std::string Word(int row) const { return Support::Trimmed(Text(row)); }
  using Snapshot::CountInRow;
  // Pixels of a colour in the text cells of a row, from a column to the last (70) inside the list.
  int CountInRow(int row, int column, int colour) const {
    return CountInRow(row, column, 70, colour);
  }
  // The inside of a display square (file and rank 1 to 8 as drawn, a1 at the lower left).
  std::vector<std::uint8_t> Square(int file, int rank) const {
    std::vector<std::uint8_t> block;
    const int left = 260 + 40 * (file - 1), top = 5 + 29 * (8 - rank);
    for (int y = top + 2; y < top + 27; ++y)
      for (int x = left + 2; x < left + 38; ++x) block.push_back(At(x, y));
    return block;
  }
  int CountInSquare(int file, int rank, int colour) const {
    int count = 0;
    for (std::uint8_t pixel : Square(file, rank)) count += pixel == colour;
    return count;
  }
  bool SquareEmpty(int file, int rank) const {
    const std::vector<std::uint8_t> block = Square(file, rank);
    for (std::uint8_t pixel : block)
      if (pixel != block[0]) return false;
    return true;
  }
};

// A folder with the files of one run, the script and the snapshots it took.
class GameRun {
 public:
  // Writes a file, turning each "\n" into the CR LF the program's files need.
  void File(const std::string& name, const std::string& lines) const {
    std::string text;
    for (char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    folder.Write(name, text);
  }
  void Raw(const std::string& name, const std::string& bytes) const { folder.Write(name, bytes); }
  std::string Read(const std::string& name) const { return folder.Read(name); }
  // Runs the script: the title's Next and PLAY come first.
  Support::RunResult Play(const std::string& script) const {
    return folder.RunScript("key n\nkey 4\n" + script);
  }
  Shot Snap(const std::string& name) const { return Shot(folder.Snap(name)); }

 private:
  Support::RunFolder folder;
};

// A catalogue line: record name and a description in the list's columns.
inline std::string Game(const std::string& name, int number, const std::string& white,
                        const std::string& black, const std::string& result = "1-0") {
  char description[80];
  std::snprintf(description, sizeof description, "%02d   %-24s%-14s%-8s%4s", number,
                (white + "-" + black).c_str(), "Oslo", "1950", result.c_str());
  return name + ",\"" + description + "\"\n";
}

}  // namespace QuizScreen

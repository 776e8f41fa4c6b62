// Whole runs of the program on fixture files, and their snapshots read back as text and pixels.
#pragma once
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "headless_run.h"

namespace QuizaTest {

// A snapshot: the 25 text rows (padded to 80 columns) and the colour index of every pixel.
struct Shot {
  std::vector<std::string> rows;  // rows[1] to rows[25]
  std::vector<std::vector<std::uint8_t>> pixels;

  bool Taken() const { return !pixels.empty(); }
  // The text from a column (1-based) of a row, as far as it goes, trailing blanks dropped.
  std::string Text(int row, int column = 1) const {
    std::string text = rows[row].substr(column - 1);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  // The text of a row without its blanks at either end.
  std::string Word(int row) const {
    const std::string text = Text(row);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
  }
  bool Shows(const std::string& text) const {
    for (const std::string& row : rows)
      if (row.find(text) != std::string::npos) return true;
    return false;
  }
  // Pixels of a colour in the text cells of a row, from a column to the last (70) inside the list.
  int CountInRow(int row, int column, int colour) const {
    int count = 0;
    for (int y = (row - 1) * 14; y < row * 14; ++y)
      for (int x = (column - 1) * 8; x < 70 * 8; ++x) count += pixels[y][x] == colour;
    return count;
  }
  // The inside of a display square (file and rank 1 to 8 as drawn, a1 at the lower left).
  std::vector<std::uint8_t> Square(int file, int rank) const {
    std::vector<std::uint8_t> block;
    const int left = 260 + 40 * (file - 1), top = 5 + 29 * (8 - rank);
    for (int y = top + 2; y < top + 27; ++y)
      for (int x = left + 2; x < left + 38; ++x) block.push_back(pixels[y][x]);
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

inline std::vector<std::vector<std::uint8_t>> ReadIndicesFrom(std::FILE* file) {
  std::vector<std::vector<std::uint8_t>> rows;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  rows.assign(png_get_image_height(png, info),
              std::vector<std::uint8_t>(png_get_rowbytes(png, info)));
  for (auto& row : rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return rows;
}

inline std::vector<std::vector<std::uint8_t>> ReadIndices(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  auto rows = ReadIndicesFrom(file);
  std::fclose(file);
  return rows;
}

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
  HeadlessRun Play(const std::string& script) const {
    return folder.RunScript("key n\nkey 4\n" + script);
  }
  Shot Snap(const std::string& name) const {
    Shot shot;
    shot.rows.assign(26, std::string(80, ' '));
    std::ifstream in(folder.path + "/" + name + ".txt");
    std::string line;
    for (int row = 1; row <= 25 && std::getline(in, line); ++row)
      shot.rows[row] = line + std::string(line.size() < 80 ? 80 - line.size() : 0, ' ');
    shot.pixels = ReadIndices(folder.path + "/" + name + ".png");
    return shot;
  }

 private:
  RunFolder folder;
};

// A catalogue line: record name and a description in the list's columns.
inline std::string Game(const std::string& name, int number, const std::string& white,
                        const std::string& black, const std::string& result = "1-0") {
  char description[80];
  std::snprintf(description, sizeof description, "%02d   %-24s%-14s%-8s%4s", number,
                (white + "-" + black).c_str(), "Oslo", "1950", result.c_str());
  return name + ",\"" + description + "\"\n";
}

}  // namespace QuizaTest

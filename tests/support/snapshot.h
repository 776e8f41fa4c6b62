// Snapshots of the runner read back: NAME.txt as 25 text rows, NAME.png as colour indices.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Support {

// A PNG as stored: its header fields, its palette and its rows of samples.
struct Png {
  int width = 0, height = 0, depth = 0, type = -1;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::vector<std::uint8_t>> rows;
};

// The file's contents; width 0 when it is missing or not a PNG.
Png ReadPng(const std::string& path);

// One page: rows[1] to rows[25] padded with blanks to 80 columns, and the colour index of every
// pixel (none when the PNG is missing or not a 640 x 350 indexed image). With the companion panel
// shown the image is 960 pixels wide and its rows read on from column 81.
struct Snapshot {
  std::vector<std::string> rows;
  std::vector<std::uint8_t> pixels;  // width x 350, row by row
  std::array<std::array<std::uint8_t, 3>, 16> palette{};
  int width = 0;

  bool Taken() const { return !pixels.empty(); }
  int At(int x, int y) const { return pixels.at(std::size_t(y) * width + x); }
  // The characters of a row from a column (both from 1), blanks past its end.
  std::string Cells(int row, int column, int length) const;
  // The text of a row from a column to its end, trailing blanks dropped.
  std::string Text(int row, int column = 1) const;
  bool Shows(const std::string& text) const;
  // Pixels of the colour in the text cells of a row, columns first to last.
  int CountInRow(int row, int first, int last, int colour) const;
};

// Reads FOLDER/NAME.txt and FOLDER/NAME.png.
Snapshot ReadSnapshot(const std::string& folder, const std::string& name);

// The text without its blanks at either end.
std::string Trimmed(const std::string& text);

}  // namespace Support

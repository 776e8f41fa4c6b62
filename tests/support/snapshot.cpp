/*
 * Reads the runner's snapshots from disk and answers questions about their text and pixels.
 * ReadSnapshot loads the text in any case, but copies pixels and palette only when the PNG passes
 * IsPage, so a bad image leaves a snapshot with rows and no pixels. Text rows and columns count
 * from 1, pixels from 0.
 */
#include "support/snapshot.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Support {

namespace {

bool ReadPngFile(std::FILE* file, Png& result) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // When an allocation fails, setjmp is not reached. Later libpng errors jump back here, and
  // ReadPng then discards the partly filled result.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  result.width = png_get_image_width(png, info);
  result.height = png_get_image_height(png, info);
  result.depth = png_get_bit_depth(png, info);
  result.type = png_get_color_type(png, info);
  png_colorp colours;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count))
    for (int i = 0; i < count; ++i)
      result.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  // The row size comes from libpng because it depends on depth and colour type; it equals the
  // width for 8-bit indices.
  result.rows.assign(result.height, std::vector<std::uint8_t>(png_get_rowbytes(png, info)));
  for (auto& row : result.rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool IsPage(const Png& png) {
  return (png.width == 640 || png.width == 960) && png.height == 350 && png.depth == 8 &&
         png.type == PNG_COLOR_TYPE_PALETTE;
}

std::vector<std::string> ReadRows(const std::string& path) {
  // Row 0 is a blank filler, and rows the file lacks stay blank. Lines longer than 80 keep their
  // full length, which the panel's columns need.
  std::vector<std::string> rows(26, std::string(80, ' '));
  std::ifstream in(path, std::ios::binary);
  std::string line;
  for (int row = 1; row <= 25 && std::getline(in, line); ++row)
    rows[row] = line + std::string(line.size() < 80 ? 80 - line.size() : 0, ' ');
  return rows;
}

}  // namespace

Png ReadPng(const std::string& path) {
  Png result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return result;
  if (!ReadPngFile(file, result)) result = Png{};
  std::fclose(file);
  return result;
}

std::string Snapshot::Cells(int row, int column, int length) const {
  std::string text = rows[row];
  // Columns 79 to 83 of an 80-column row need 78 + 5 = 83 characters, so three blanks are added
  // before the cut.
  text.resize(std::max<std::size_t>(text.size(), column - 1 + length), ' ');
  return text.substr(column - 1, length);
}

std::string Snapshot::Text(int row, int column) const {
  const std::string& line = rows[row];
  std::string text = std::size_t(column) <= line.size() ? line.substr(column - 1) : "";
  // For blank text the search gives npos, and adding 1 wraps it to 0, so everything is erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

bool Snapshot::Shows(const std::string& text) const {
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

int Snapshot::CountInRow(int row, int first, int last, int colour) const {
  int count = 0;
  // A text cell is 8 x 14 pixels, as 80 x 25 cells fill 640 x 350. Row 2, columns 3 to 4, covers y
  // 14 to 27 and x 16 to 31.
  for (int y = 14 * (row - 1); y < 14 * row; ++y)
    for (int x = 8 * (first - 1); x < 8 * last; ++x) count += At(x, y) == colour;
  return count;
}

Snapshot ReadSnapshot(const std::string& folder, const std::string& name) {
  Snapshot snap;
  snap.rows = ReadRows(folder + "/" + name + ".txt");
  const Png png = ReadPng(folder + "/" + name + ".png");
  if (!IsPage(png)) return snap;
  snap.width = png.width;
  for (const auto& row : png.rows) snap.pixels.insert(snap.pixels.end(), row.begin(), row.end());
  for (std::size_t i = 0; i < png.palette.size() && i < 16; ++i) snap.palette[i] = png.palette[i];
  return snap;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Blank text has no first character to cut from, so it is answered here.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace Support

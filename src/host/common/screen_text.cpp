/*
 * Turns page pixels back into text by packing each 8 x 14 cell into a bitmap and looking that up
 * in a reverse map of the font. ReadBackText hands a whole page to ReadBackCells, which builds one
 * UTF-8 line per row. ReadBackColours decodes the same cells but counts their colours instead. The
 * map is shared and filled on first use.
 */
#include "host/common/screen_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>

#include "host/font.h"

namespace Host {

namespace {

constexpr int CellWidth = 8, CellHeight = 14, Rows = 25, Columns = 80;
using Bitmap = std::array<std::uint8_t, CellHeight>;

// Glyph bitmaps to character codes; printable ASCII wins where two glyphs coincide.
const std::map<Bitmap, int>& GlyphCodes() {
  static std::map<Bitmap, int> codes;
  if (!codes.empty()) return codes;
  auto add = [](int code) {
    Bitmap bitmap;
    std::memcpy(bitmap.data(), FontGlyphs[code], CellHeight);
    // emplace leaves an existing entry alone, so the printable codes added first keep their bitmap
    // when the full pass meets it again.
    codes.emplace(bitmap, code);
  };
  for (int code = 32; code < 127; ++code) add(code);
  for (int code = 0; code < 256; ++code) add(code);
  return codes;
}

// The character of a cell whose pixels are one glyph in one colour over colour 0, else 0;
// that colour in `colour`.
int CellCode(const std::uint8_t* cell, int stride, int& colour) {
  Bitmap bitmap{};
  colour = 0;
  for (int y = 0; y < CellHeight; ++y)
    for (int x = 0; x < CellWidth; ++x) {
      const int pixel = cell[y * stride + x];
      if (pixel == 0) continue;
      if (colour && pixel != colour) return 0;
      colour = pixel;
      // The leftmost pixel goes to bit 7, as in the font's rows, so x = 2 sets 0x20.
      bitmap[y] |= 0x80 >> x;
    }
  const auto found = GlyphCodes().find(bitmap);
  return found == GlyphCodes().end() ? 0 : found->second;
}

void AppendUtf8(std::string& text, int code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else {
    // Two bytes are enough for codes up to 255: 0xE9 becomes C3 A9.
    text += static_cast<char>(0xC0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::vector<std::string> ReadBackText(const Screen& screen, int page) {
  return ReadBackCells(&screen.pages[page][0][0], ScreenWidth, Columns, Rows);
}

std::vector<std::string> ReadBackCells(const std::uint8_t* topLeft, int stride, int columns,
                                       int rows) {
  std::vector<std::string> lines(rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      int colour;
      const int code = CellCode(
          topLeft + std::size_t(row) * CellHeight * stride + column * CellWidth, stride, colour);
      // Unreadable cells (0) and codes below 32 still add a blank, which keeps later characters in
      // their columns.
      AppendUtf8(lines[row], code > ' ' ? code : ' ');
    }
    lines[row].erase(lines[row].find_last_not_of(' ') + 1);
  }
  return lines;
}

std::vector<int> ReadBackColours(const Screen& screen, int page) {
  std::vector<int> colours(Rows);
  for (int row = 0; row < Rows; ++row) {
    int cells[16] = {};
    for (int column = 0; column < Columns; ++column) {
      int colour;
      const std::uint8_t* cell = &screen.pages[page][row * CellHeight][column * CellWidth];
      if (CellCode(cell, ScreenWidth, colour) > ' ') ++cells[colour & 15];
    }
    // A later colour needs strictly more cells, so a tie keeps the lower number.
    for (int c = 1; c < 16; ++c)
      if (cells[c] > cells[colours[row]]) colours[row] = c;
  }
  return colours;
}

}  // namespace Host

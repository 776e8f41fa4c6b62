/*
 * Draws pixels, text and bevelled boxes into the one shared picture, Drawn. Boxes and bevel lines
 * go through Fill, which clips them and keeps colours within 0 to 15. Glyphs are written straight
 * into the pixels, so Print and PrintAt must check each cell's place first.
 */
#include "panel/surface.h"

#include <algorithm>

#include "shell/display.h"
#include "shell/toolkit.h"

namespace Panel {

Picture Drawn;

namespace {
constexpr int CellWidth = 8, CellHeight = 14;
constexpr int BoxLeft = 4, BoxRight = Width - 5;  // columns 2 to 39 lie wholly inside a box

void FillBevel(const Shell::BoxRect& box, int topLeft, int bottomRight) {
  Shell::DrawBevelLines(box, topLeft, bottomRight, Fill);
}
}  // namespace

void Fill(int x1, int y1, int x2, int y2, int colour) {
  // The corners may come in either order; a box wholly outside the picture runs no loop.
  for (int y = std::max(std::min(y1, y2), 0); y <= std::min(std::max(y1, y2), Height - 1); ++y)
    for (int x = std::max(std::min(x1, x2), 0); x <= std::min(std::max(x1, x2), Width - 1); ++x)
      Drawn.pixels[y][x] = static_cast<std::uint8_t>(colour & 15);
}

void Print(int row, int column, const std::string& text, int colour) {
  if (row < 1 || row > Rows) return;
  for (std::size_t i = 0; i < text.size() && column + int(i) <= Columns; ++i)
    if (column + int(i) >= 1)
      Shell::PutGlyphCell(&Drawn.pixels[(row - 1) * CellHeight][(column + i - 1) * CellWidth],
                          Width, static_cast<unsigned char>(text[i]), colour);
}

void PrintAt(int x, int y, const std::string& text, int colour) {
  // A character whose cell does not fit whole is left out, not cut: at x = -1 the first is dropped
  // and the second drawn at 7.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (x + int(i + 1) * CellWidth <= Width && x + int(i) * CellWidth >= 0 && y >= 0 &&
        y + CellHeight <= Height)
      Shell::PutGlyphCell(&Drawn.pixels[y][x + int(i) * CellWidth], Width,
                          static_cast<unsigned char>(text[i]), colour);
}

void PrintCentred(int row, const std::string& text, int colour) {
  const std::string shown = text.substr(0, Columns - 2);
  // Ten characters start at column 2 + 28 / 2 = 16.
  Print(row, 2 + (Columns - 2 - int(shown.size())) / 2, shown, colour);
}

void Background(int colour) {
  Fill(0, 0, Width - 1, Height - 1, colour);
  FillBevel({0, 0, Width - 1, Height - 1, 1}, Shell::LightEdge, Shell::DarkEdge);
}

void TextBox(int first, int last) {
  // The edges lie 6 pixels beyond the text: rows 3 to 5 fill y 28 to 69, so the box runs from 22
  // to 75.
  const Shell::BoxRect box{BoxLeft, std::int16_t((first - 1) * CellHeight - 6), BoxRight,
                           std::int16_t(last * CellHeight + 5), 1};
  Fill(box.x1, box.y1, box.x2, box.y2, Shell::BoxFace);
  FillBevel(box, Shell::LightEdge, Shell::DarkEdge);
}

}  // namespace Panel

// The visible text of a page, read back from its pixels with the program's font.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/i_video.h"

namespace Host {

// 25 rows: a cell whose pixels are one glyph in one colour over colour 0 gives that character
// (UTF-8; printable ASCII where glyphs coincide), any other cell a blank; trailing blanks dropped.
std::vector<std::string> ReadBackText(const Screen& screen, int page);
// The same reading of any block of text cells: `columns` by `rows` cells from the top-left
// pixel, whose rows of pixels lie `stride` apart.
std::vector<std::string> ReadBackCells(const std::uint8_t* topLeft, int stride, int columns,
                                       int rows);
// The colour each of the page's 25 rows is written in: that of most of its readable cells, 0
// for a row with none.
std::vector<int> ReadBackColours(const Screen& screen, int page);

}  // namespace Host

// The visible text of a page, read back from its pixels with the program's font.
#pragma once
#include <string>
#include <vector>

#include "host/i_video.h"

namespace Host {

// 25 rows: a cell whose pixels are one glyph in one colour over colour 0 gives that character
// (UTF-8; printable ASCII where glyphs coincide), any other cell a blank; trailing blanks dropped.
std::vector<std::string> ReadBackText(const Screen& screen, int page);

}  // namespace Host

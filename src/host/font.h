// The 8 x 14 PC character set: 14 rows of 8 pixels per character code, bit 7 leftmost.
#pragma once
#include <cstdint>

namespace Shell {

extern const std::uint8_t FontGlyphs[256][14];

// Writes one 8 x 14 text cell whole into rows of pixels `stride` apart, from its top-left pixel:
// the glyph's pixels in the colour, the rest index 0.
void PutGlyphCell(std::uint8_t* topLeft, int stride, unsigned char code, int colour);

}  // namespace Shell

// The 8 x 14 PC character set: 14 rows of 8 pixels per character code, bit 7 leftmost.
#pragma once
#include <cstdint>

namespace Host {

extern const std::uint8_t FontGlyphs[256][14];

}  // namespace Host

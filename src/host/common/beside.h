// What a host shows: the visible page and, while it is shown, the companion panel beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/i_video.h"

namespace Host {

// The width in pixels of what is shown: 640, or 960 with the panel.
int ShownWidth();
// One row of pixels of what is shown, as colour indices: the page's row, then the panel's.
void ShownRow(const Screen& screen, int page, int y, std::uint8_t* row);
// The text of what is shown, read back as the snapshots read it: 25 rows, each the page's row
// followed, while the panel is shown, by the panel's row from column 81.
std::vector<std::string> ShownText(const Screen& screen, int page);
// A number that changes whenever what is shown may have changed: the page or the panel.
std::uint64_t ShownVersion(const Screen& screen);

}  // namespace Host

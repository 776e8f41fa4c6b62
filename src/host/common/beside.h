// What a host shows: the visible page and, while it is shown, the second surface beside it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/i_video.h"

namespace Host {

// True while the program's second surface is shown.
bool SideShown();
// Shows or hides the second surface, as the program does it.
void ShowSide(bool shown);
// Offers a key to the second surface before the program gets it; true when the surface took it.
bool OfferSideKey(const std::string& key, bool repeat);
// Offers a left click or touch at a pixel of the second surface; true when the surface took it.
bool OfferSideClick(int x, int y);
// Tells the second surface that it fits beside the screen at the window's first size.
void OfferSideRoom();
// What the program has to read aloud besides the screen since it was last asked, or "".
std::string SideNarration();
// The second surface's picture as it stands; only while it is shown.
const SidePicture& CurrentSide();

// The width in pixels of what is shown: 640, or 960 with the second surface.
int ShownWidth();
// One row of pixels of what is shown, as colour indices: the page's row, then the side's.
void ShownRow(const Screen& screen, int page, int y, std::uint8_t* row);
// The text of what is shown, read back as the snapshots read it: 25 rows, each the page's row
// followed, while the side is shown, by its row from column 81.
std::vector<std::string> ShownText(const Screen& screen, int page);
// A number that changes whenever what is shown may have changed: the page or the side.
std::uint64_t ShownVersion(const Screen& screen);

}  // namespace Host

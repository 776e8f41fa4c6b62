/*
 * Joins the screen page and the second surface into one row of pixels, one text and one version
 * number, and hands keys, clicks and show requests to the surface through the callbacks AttachSide
 * stores in Side. Where a callback is tested first, an empty one makes the surface count as hidden
 * or turn the input down. CurrentSide makes no such test, so SideShown has to be asked before it.
 */
#include "host/common/beside.h"

#include <cstring>

#include "host/common/screen_text.h"

namespace Host {

namespace {
SideSurface Side;
}  // namespace

void AttachSide(const SideSurface& side) { Side = side; }

bool SideShown() { return Side.shown && Side.shown(); }

void ShowSide(bool shown) {
  if (Side.show) Side.show(shown);
}

bool OfferSideKey(const std::string& key, bool repeat) { return Side.key && Side.key(key, repeat); }

bool OfferSideClick(int x, int y) { return SideShown() && Side.press && Side.press(x, y); }

void OfferSideRoom() {
  if (Side.roomy) Side.roomy();
}

std::string SideNarration() { return Side.narration ? Side.narration() : ""; }

const SidePicture& CurrentSide() { return Side.picture(); }

int ShownWidth() { return ScreenWidth + (SideShown() ? SideWidth : 0); }

void ShownRow(const Screen& screen, int page, int y, std::uint8_t* row) {
  std::memcpy(row, screen.pages[page][y], ScreenWidth);
  if (SideShown()) std::memcpy(row + ScreenWidth, CurrentSide().pixels[y], SideWidth);
}

std::vector<std::string> ShownText(const Screen& screen, int page) {
  std::vector<std::string> rows = ReadBackText(screen, page);
  if (!SideShown()) return rows;
  const std::vector<std::string> side =
      ReadBackCells(&CurrentSide().pixels[0][0], SideWidth, SideWidth / 8, 25);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (side[r].empty()) continue;
    // Columns are counted in characters: a Latin-1 letter takes two bytes of UTF-8.
    std::size_t characters = 0;
    for (unsigned char c : rows[r]) characters += (c & 0xC0) != 0x80;
    // A row of 3 characters gets 77 spaces; the unsigned subtraction relies on rows of at most 80.
    rows[r] += std::string(80 - characters, ' ') + side[r];
  }
  return rows;
}

std::uint64_t ShownVersion(const Screen& screen) {
  if (!SideShown()) return screen.version;
  // Bit 63 tells a shown side at version 0 from a hidden one: screen version 7 gives 7 without the
  // side, 2^63 + 7 with it.
  return std::uint64_t(CurrentSide().version) << 32 ^ screen.version ^ 1ull << 63;
}

}  // namespace Host

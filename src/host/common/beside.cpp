/*
 * Joins the page and the panel into one picture, one text and one version number, asking
 * Panel::Shown() on each call, so a row buffer must hold ShownWidth() bytes as of that moment.
 */
#include "host/common/beside.h"

#include <cstring>

#include "host/common/screen_text.h"
#include "panel/panel.h"

namespace Host {

int ShownWidth() { return ScreenWidth + (Panel::Shown() ? Panel::Width : 0); }

void ShownRow(const Screen& screen, int page, int y, std::uint8_t* row) {
  std::memcpy(row, screen.pages[page][y], ScreenWidth);
  if (Panel::Shown()) std::memcpy(row + ScreenWidth, Panel::Current().pixels[y], Panel::Width);
}

std::vector<std::string> ShownText(const Screen& screen, int page) {
  std::vector<std::string> rows = ReadBackText(screen, page);
  if (!Panel::Shown()) return rows;
  const std::vector<std::string> panel =
      ReadBackCells(&Panel::Current().pixels[0][0], Panel::Width, Panel::Width / 8, 25);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // An empty panel row adds no padding, so the page's row keeps its length.
    if (panel[r].empty()) continue;
    // Columns are counted in characters: a Latin-1 letter takes two bytes of UTF-8.
    std::size_t characters = 0;
    for (unsigned char c : rows[r]) characters += (c & 0xC0) != 0x80;
    rows[r] += std::string(80 - characters, ' ') + panel[r];
  }
  return rows;
}

std::uint64_t ShownVersion(const Screen& screen) {
  if (!Panel::Shown()) return screen.version;
  // The shifts bind before ^: the panel's version fills the upper half, the page's is mixed in
  // below, and bit 63 is flipped.
  return std::uint64_t(Panel::Current().version) << 32 ^ screen.version ^ 1ull << 63;
}

}  // namespace Host

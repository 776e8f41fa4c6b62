// The display surface: pages, palette register 0, the coordinate window and the text grid.
#include "shell/display.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/font.h"
#include "host/i_clock.h"

namespace Shell {

Host::Screen Screen;
int ActivePage = 0, TextRow = 1, TextColumn = 1, TextColour = 7;

namespace {

constexpr int CellWidth = 8, CellHeight = 14;
// The coordinate window (0,0)-(640,350) onto pixels 0-639 and 0-349.
constexpr double WindowFactorX = 639.0 / 640.0;
constexpr double WindowFactorY = 349.0 / 350.0;

bool attached = false;

// SetScreenMode and ClearScreen both come through here; the flag keeps the screen from being
// attached twice.
void AttachOnce() {
  if (!attached) Host::AttachScreen(&Screen);
  attached = true;
}

// Raised after a change to the pages, the palette register or the page choice; FillBox counts
// once, PlotPixel for each pixel.
void Changed() { ++Screen.version; }

void ClearPage(int page) { std::memset(Screen.pages[page], 0, sizeof Screen.pages[page]); }

// A full screen of text moves up one row, as the BIOS does when the cursor runs off the foot.
void ScrollUp() {
  auto& page = Screen.pages[ActivePage];
  // 24 * 14 = 336 pixel rows move up by 14. The two ranges overlap, hence memmove; rows 336 to 349
  // are then blanked.
  const int moved = (TextRows - 1) * CellHeight;
  std::memmove(page[0], page[CellHeight], sizeof page[0] * moved);
  std::memset(page[moved], 0, sizeof page[0] * CellHeight);
  Changed();
}

void NewLine() {
  TextColumn = 1;
  if (++TextRow > TextRows) {
    ScrollUp();
    TextRow = TextRows;
  }
}

void PutGlyph(unsigned char code) {
  auto& page = Screen.pages[ActivePage];
  // Row 25, column 80 gives left 632 and top 336, so the cell ends on the last pixel, (639,349).
  // Nothing clips here: PrintText must wrap a cursor at column 81 first.
  const int left = (TextColumn - 1) * CellWidth, top = (TextRow - 1) * CellHeight;
  PutGlyphCell(&page[top][left], Host::ScreenWidth, code, TextColour);
}

}  // namespace

// The top bit of a glyph row is its leftmost pixel. The caller must have room for 14 rows of 8.
void PutGlyphCell(std::uint8_t* topLeft, int stride, unsigned char code, int colour) {
  for (int row = 0; row < CellHeight; ++row)
    for (int bit = 0; bit < CellWidth; ++bit)
      topLeft[row * stride + bit] = Host::FontGlyphs[code][row] & (0x80 >> bit) ? colour : 0;
}

// The window's centre shows the rounding: x = 320 gives 319.5 and goes up to 320, while y = 175
// gives 174.5 and goes down to 174.
int PixelX(double x) { return static_cast<int>(std::nearbyint(x * WindowFactorX)); }
int PixelY(double y) { return static_cast<int>(std::nearbyint(y * WindowFactorY)); }

bool OnPage(int px, int py) {
  return px >= 0 && px < Host::ScreenWidth && py >= 0 && py < Host::ScreenHeight;
}

void PlotPixel(int px, int py, int colour) {
  if (!OnPage(px, py)) return;
  Screen.pages[ActivePage][py][px] = static_cast<std::uint8_t>(colour & 15);
  Changed();
}

int PagePixel(int px, int py) { return OnPage(px, py) ? Screen.pages[ActivePage][py][px] : 0; }

void SetScreenMode() {
  AttachOnce();
  ClearPage(0);
  ClearPage(1);
  Screen.paletteRegister0 = 0;
  ActivePage = Screen.visiblePage = 0;
  TextRow = TextColumn = 1;
  Changed();
}

void SetPages(int active, int visible) {
  ActivePage = active & 1;
  Screen.visiblePage = visible & 1;
  Changed();
}

void ClearScreen() {
  AttachOnce();
  ClearPage(ActivePage);
  TextRow = TextColumn = 1;
  Changed();
}

void SetTextColour(int foreground) { TextColour = foreground & 15; }

// Index 0 pixels already drawn are not rewritten; only the palette register behind them changes,
// cut to six bits.
void SetTextColour(int foreground, int background) {
  SetTextColour(foreground);
  Screen.paletteRegister0 = static_cast<std::uint8_t>(background & 63);
  Changed();
}

void MoveTextCursor(int row, int column) {
  TextRow = std::clamp(row, 1, TextRows);
  TextColumn = std::clamp(column, 1, TextColumns);
}

// A character written in column 80 leaves the cursor just past the row; it wraps only when
// another character follows, so a full row ended by a line end gives no empty row.
void PrintText(const std::string& text, bool endLine) {
  for (const char c : text) {
    if (TextColumn > TextColumns) NewLine();
    PutGlyph(static_cast<unsigned char>(c));
    ++TextColumn;
  }
  if (!text.empty()) Changed();
  if (endLine) NewLine();
}

int CursorRow() { return TextRow; }

std::string NumberText(long value) {
  // Unsigned subtraction gives the size of even the lowest long, whose plain negation would
  // overflow. -5 becomes "-5 " and 7 becomes " 7 ".
  const unsigned long magnitude = value < 0 ? 0UL - value : value;
  return (value < 0 ? "-" : " ") + std::to_string(magnitude) + " ";
}

void FillBox(double x1, double y1, double x2, double y2, int colour) {
  // Corners are sorted and clamped first because the loop writes without OnPage. A box wholly off
  // the page leaves an empty range and draws nothing.
  const int left = std::max(std::min(PixelX(x1), PixelX(x2)), 0);
  const int right = std::min(std::max(PixelX(x1), PixelX(x2)), Host::ScreenWidth - 1);
  const int top = std::max(std::min(PixelY(y1), PixelY(y2)), 0);
  const int bottom = std::min(std::max(PixelY(y1), PixelY(y2)), Host::ScreenHeight - 1);
  for (int py = top; py <= bottom; ++py)
    for (int px = left; px <= right; ++px)
      Screen.pages[ActivePage][py][px] = static_cast<std::uint8_t>(colour & 15);
  Changed();
}

float ReadClock() { return static_cast<float>(Host::ClockSeconds()); }

void ResetDisplay() {
  SetScreenMode();
  // SetScreenMode leaves the text colour as it was, so it is put back here.
  TextColour = 7;
}

}  // namespace Shell

// The display surface: two 640 x 350 pages of 16 colours, a text grid over them, the
// coordinate window and the drawing operations every screen uses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/i_video.h"

namespace Shell {

enum Colour {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  White,
  Grey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  BrightWhite
};

// A block of colour indices, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

constexpr int TextRows = 25, TextColumns = 80;  // the text grid

extern Host::Screen Screen;
extern int ActivePage;
extern int TextRow, TextColumn;  // the text cursor, 1-based
extern int TextColour;

// Logical window coordinates to pixels: x * 639/640 and y * 349/350, rounded half to even.
int PixelX(double x);
int PixelY(double y);

// True for a pixel of the 640 x 350 page.
bool OnPage(int px, int py);
// One pixel of the active page, in pixels (not mapped); off-page pixels are ignored.
void PlotPixel(int px, int py, int colour);
// Colour index of a pixel of the active page, in pixels (not mapped); 0 off the page.
int PagePixel(int px, int py);

// Sets the 640 x 350 16-colour mode: both pages cleared, palette reset.
void SetScreenMode();
// Chooses the page drawn on and the page shown.
void SetPages(int active, int visible);
// Active page to index 0; cursor to row 1, column 1.
void ClearScreen();
// Foreground for later text.
void SetTextColour(int foreground);
// Foreground, and palette register 0 set at once to the background's EGA value.
void SetTextColour(int foreground, int background);
void MoveTextCursor(int row, int column);
// Writes one 8 x 14 text cell whole into rows of pixels `stride` apart, from its top-left pixel:
// the glyph's pixels in the colour, the rest index 0.
void PutGlyphCell(std::uint8_t* topLeft, int stride, unsigned char code, int colour);
// Prints whole cells (glyph in the text colour, the rest index 0); ends the line or not.
void PrintText(const std::string& text, bool endLine);
int CursorRow();
// A number as the display prints it: a blank or minus sign, the digits, one trailing blank.
std::string NumberText(long value);

// Filled box, both corners included, corners in any order (logical coordinates).
void FillBox(double x1, double y1, double x2, double y2, int colour);
// Solid line, both ends drawn.
void DrawLine(double x1, double y1, double x2, double y2, int colour);
// Box outline.
void DrawBox(double x1, double y1, double x2, double y2, int colour);
// Ellipse outline with radii radius*639/640 and that*187/256, rounded.
void DrawCircle(double x, double y, double radius, int colour);
// Fills the 4-connected region of non-border pixels that holds the seed.
void FloodFill(double x, double y, int fill, int border);
void SetPixel(double x, double y, int colour);
// Colour index of the mapped pixel, or 0 off the page.
int PixelAt(double x, double y);
// The block between the mapped corners, both included.
Image CaptureImage(double x1, double y1, double x2, double y2);
// Copies the image with its top-left corner on the mapped point; off-page pixels clipped.
void PutImage(double x, double y, const Image& image);

// Seconds since midnight, single precision.
float ReadClock();

// Back to the state before the screen was set up.
void ResetDisplay();

}  // namespace Shell

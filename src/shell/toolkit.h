// Screen toolkit: panels, bevelled boxes, centred text and the half-second pause.
#pragma once
#include <cstdint>
#include <string>

namespace Shell {

struct BoxRect {
  std::int16_t x1, y1, x2, y2;
  std::int16_t bevel;
};

// The bevelled look for any surface: each edge as bevel + 1 one-pixel lines, line i inset by i,
// the top and left edges in one colour, the right and bottom edges in the other; `fill` draws a
// filled box (x1, y1, x2, y2, colour).
template <typename Fill>
void DrawBevelLines(const BoxRect& b, int topLeft, int bottomRight, Fill fill) {
  for (int i = 0; i <= b.bevel; ++i) fill(b.x1 + i, b.y1 + i, b.x2 - i, b.y1 + i, topLeft);
  for (int i = 0; i <= b.bevel; ++i) fill(b.x1 + i, b.y1 + i, b.x1 + i, b.y2 - i, topLeft);
  for (int i = 0; i <= b.bevel; ++i) fill(b.x2 - i, b.y1 + i, b.x2 - i, b.y2 - i, bottomRight);
  for (int i = 0; i <= b.bevel; ++i) fill(b.x1 + i, b.y2 - i, b.x2 - i, b.y2 - i, bottomRight);
}

// The faces and edges of the toolkit's boxes.
constexpr int BoxFace = 7, LightEdge = 15, DarkEdge = 8;

// Fills the screen in the colour and frames it; cursor to row 1, column 1.
void DrawPanel(int colour);
// Face 7 with a raised bevel.
void DrawRaisedBox(const BoxRect& box);
// Raised bevel only.
void DrawRaisedFrame(const BoxRect& box);
// Sunken bevel only.
void DrawSunkenFrame(const BoxRect& box);
// Two-pixel sunken outline over the box's outer edge.
void DrawSunkenOutline(const BoxRect& box);
// The columns the centred texts stand on: the screen's middle and the left-hand pane's.
constexpr float ScreenCentre = 40, LeftPaneCentre = 13;
// The column where a text of the length starts when centred on the column (never before 1).
int CentredColumn(float centre, std::size_t length);
// Prints the text centred on column 40 of the cursor row and ends the line.
void PrintCentred(const std::string& text);
// The same, centred on column 13 (the quiz panels left of the board).
void PrintCentredLeft(const std::string& text);
// Waits half a second on the clock, across midnight too.
void Pause();

}  // namespace Shell

// Screen toolkit: panels, bevelled boxes, centred text and the half-second pause.
#pragma once
#include <cstdint>
#include <string>

namespace Shell {

struct BoxRect {
  std::int16_t x1, y1, x2, y2;
  std::int16_t bevel;
};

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
// Prints the text centred on column 40 of the cursor row and ends the line.
void PrintCentred(const std::string& text);
// The same, centred on column 13 (the quiz panels left of the board).
void PrintCentredLeft(const std::string& text);
// Waits half a second on the clock, across midnight too.
void Pause();

}  // namespace Shell

// Drawing on the panel's picture in pixels and text cells, in the look of the program's screens.
#pragma once
#include <string>

#include "panel/panel.h"

namespace Panel {

constexpr int Columns = 40, Rows = 25;

// The picture being drawn.
extern Picture Drawn;

// A filled box, both corners included, clipped to the picture.
void Fill(int x1, int y1, int x2, int y2, int colour);
// Whole text cells from a row and column (both from 1): glyphs in the colour over index 0;
// what passes the right edge is cut.
void Print(int row, int column, const std::string& text, int colour);
// Text from any pixel (its top left), glyphs in the colour; what passes an edge is cut.
void PrintAt(int x, int y, const std::string& text, int colour);
// The text centred on the row between the box edges.
void PrintCentred(int row, const std::string& text, int colour);
// The whole picture in the colour, framed with the raised bevel of the program's panels.
void Background(int colour);
// A raised box with the face colour around text rows first to last, across the panel: its edges
// lie in the rows above and below, which hold no text.
void TextBox(int first, int last);

}  // namespace Panel

// Piece glyphs drawn once at start-up and captured as images, and the coordinate labels.
#pragma once
#include "board/board.h"
#include "shell/display.h"

namespace Chessboard {

enum Shade { Dark = 0, Light = 1 };

// [side 0 White, 1 Black][kind 1 king .. 6 pawn][shade]
extern Shell::Image PieceSprites[2][7][2];
// Entries 1 to 16: "A" to "H", then "1" to "8".
extern Shell::Image LabelImages[17];

// Draws the six glyphs in both colours on page 1 and captures the 24 piece images.
void BuildPieceSprites();
// Captures the 16 label images from the line start-up printed on page 1.
void CaptureLabelImages();
// The image of a piece code on a shade, or nullptr for codes without one.
const Shell::Image* PieceImage(PieceCode code, int shade);
const Shell::Image& LabelImage(int i);

}  // namespace Chessboard

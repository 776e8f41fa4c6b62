// The board's geometry and colours, settled at start-up.
#pragma once

namespace Chessboard {

extern float AspectFactor;  // 35/48: a pixel's height over its width on the 640 x 350 screen
extern int SquareWidth;     // 40
extern int SquareHeight;    // 29
extern float GlyphScale;    // 1.45
extern int LightSquareColour, DarkSquareColour;

// The settings start-up makes: squares 40 wide and as high as the aspect gives, cyan and blue.
void SettleGeometry();

}  // namespace Chessboard

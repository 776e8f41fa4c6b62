/*
 * Holds the board's measurements and square colours, which SettleGeometry sets back to their
 * starting values.
 */
#include "board/geometry.h"

#include <cmath>

#include "shell/display.h"

namespace Chessboard {

float AspectFactor = 35.0f / 48.0f, GlyphScale = 1.45f;
int SquareWidth = 40, SquareHeight = 29, LightSquareColour = Shell::LightCyan,
    DarkSquareColour = Shell::LightBlue;

void SettleGeometry() {
  AspectFactor = 35.0f / 48.0f;
  SquareWidth = 40;
  // 40 * 35 / 48 is about 29.17, which rounds to 29.
  SquareHeight = static_cast<int>(std::nearbyint(SquareWidth * AspectFactor));
  GlyphScale = 1.45f;
  LightSquareColour = Shell::LightCyan;
  DarkSquareColour = Shell::LightBlue;
}

}  // namespace Chessboard

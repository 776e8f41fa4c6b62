// Start-up's image capture, as the board tests need it: the piece images drawn on hidden
// page 1 over the grey panel, then the labels captured from the printed line.
#pragma once
#include "board/pieces.h"
#include "shell/display.h"
#include "shell/toolkit.h"

namespace BoardTest {

inline void CaptureImages() {
  Shell::SetScreenMode();
  Shell::SetPages(1, 0);
  Shell::DrawPanel(Shell::Grey);
  Chessboard::BuildPieceSprites();
  Shell::ClearScreen();
  Shell::SetTextColour(Shell::Grey, Shell::White);
  Shell::MoveTextCursor(2, 2);
  Shell::PrintText("A B C D E F G H 1 2 3 4 5 6 7 8", true);
  Chessboard::CaptureLabelImages();
  Shell::SetPages(0, 0);
}

}  // namespace BoardTest

// Start-up's image capture as the board tests need it: the screen and the settings made, the
// title's text colours in force, then the piece and label images drawn and captured on hidden
// page 1.
#pragma once
#include "app/startup.h"
#include "shell/display.h"

namespace BoardTest {

inline void CaptureImages() {
  Shell::SetScreenMode();
  Shell::SetPages(0, 0);
  App::SettleSettings();
  Shell::SetTextColour(Shell::Grey, Shell::White);
  App::CaptureImages();
}

}  // namespace BoardTest

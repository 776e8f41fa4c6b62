// Screen toolkit: the panel, the bevelled look, centred text and the pause.
#include "shell/toolkit.h"

#include <algorithm>
#include <cmath>

#include "host/i_input.h"
#include "shell/display.h"

namespace Shell {

namespace {

constexpr double SecondsPerDay = 86400, PauseSeconds = 0.5;

void DrawBevel(const BoxRect& b, int topLeft, int bottomRight) {
  DrawBevelLines(b, topLeft, bottomRight, [](int x1, int y1, int x2, int y2, int colour) {
    FillBox(x1, y1, x2, y2, colour);
  });
}

void PrintCentredOn(float centre, const std::string& text) {
  MoveTextCursor(CursorRow(), CentredColumn(centre, text.size()));
  PrintText(text, true);
}

}  // namespace

void DrawPanel(int colour) {
  FillBox(0, 0, 640, 350, colour);
  for (int i = 0; i <= 1; ++i) FillBox(i, i, 640 - i, i, LightEdge);
  for (int i = 0; i <= 1; ++i) FillBox(i, i, i, 350 - i, LightEdge);
  for (int i = 0; i <= 1; ++i) FillBox(640 - i, i, 640 - i, 350 - i, DarkEdge);
  for (int i = 0; i <= 1; ++i) FillBox(i, 350 - i, 640 - i, 350 - i, DarkEdge);
  MoveTextCursor(1, 1);
}

void DrawRaisedBox(const BoxRect& box) {
  FillBox(box.x1, box.y1, box.x2, box.y2, BoxFace);
  DrawRaisedFrame(box);
}

void DrawRaisedFrame(const BoxRect& box) { DrawBevel(box, LightEdge, DarkEdge); }

void DrawSunkenFrame(const BoxRect& box) { DrawBevel(box, DarkEdge, LightEdge); }

void DrawSunkenOutline(const BoxRect& b) {
  FillBox(b.x1 - 1, b.y1 - 1, b.x2, b.y1, DarkEdge);
  FillBox(b.x1 - 1, b.y1 - 1, b.x1, b.y2, DarkEdge);
  FillBox(b.x2, b.y1, b.x2 + 1, b.y2 + 1, LightEdge);
  FillBox(b.x1, b.y2, b.x2 + 1, b.y2 + 1, LightEdge);
}

int CentredColumn(float centre, std::size_t length) {
  float column = centre - static_cast<float>(length) / 2.0f;
  if (column < 1) column = 1;
  return static_cast<int>(std::nearbyint(column));
}

void PrintCentred(const std::string& text) { PrintCentredOn(ScreenCentre, text); }

void PrintCentredLeft(const std::string& text) { PrintCentredOn(LeftPaneCentre, text); }

// The time-of-day clock starts again at 0 at midnight, so a reading below the start
// means a day has rolled over. Between readings the host sleeps for what is left, at least a
// millisecond: a reading of exactly half a second is not yet the end.
void Pause() {
  const double start = ReadClock();
  for (;;) {
    double elapsed = ReadClock() - start;
    if (elapsed < 0) elapsed += SecondsPerDay;
    if (elapsed > PauseSeconds) return;
    Host::AwaitEvent(std::max(PauseSeconds - elapsed, 0.001));
  }
}

}  // namespace Shell

// Where a window shows the 640 x 350 page: at the 4:3 shape of a monitor of its day.
#pragma once

namespace Host {

struct ViewRect {
  int x, y, w, h;
};

// The largest 4:3 rectangle centred in an output of w x h pixels (black bars elsewhere).
ViewRect FitView(int w, int h);
// Whole-number scale factors for the crisp intermediate image: at least the view's size.
void UpscaleFactors(const ViewRect& view, int& sx, int& sy);
// A pointer position in output pixels as the program's pixel, clamped to the page.
void ViewToPage(const ViewRect& view, int x, int y, int& pageX, int& pageY);
// The first window size: 4:3, a whole multiple of 320 x 240 that fits the usable desktop
// comfortably (within 95 % of it), at least 640 x 480.
void FirstWindowSize(int desktopW, int desktopH, int& w, int& h);

}  // namespace Host

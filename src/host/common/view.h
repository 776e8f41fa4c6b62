// Where a window shows the 640 x 350 page: at the 4:3 shape of a monitor of its day. With the
// companion panel beside it what is shown is wider (pageWidth 960), each pixel the same shape.
#pragma once

#include "host/i_video.h"

namespace Host {

struct ViewRect {
  int x, y, w, h;
};

// The largest rectangle of the page's shape (4:3 for 640 pixels) centred in an output of w x h
// pixels (black bars elsewhere).
ViewRect FitView(int w, int h, int pageWidth = ScreenWidth);
// Whole-number scale factors for the crisp intermediate image: at least the view's size.
void UpscaleFactors(const ViewRect& view, int& sx, int& sy, int pageWidth = ScreenWidth);
// A pointer position in output pixels as the pixel of what is shown, clamped to it.
void ViewToPage(const ViewRect& view, int x, int y, int& pageX, int& pageY,
                int pageWidth = ScreenWidth);
// The first window size: the page alone at a whole multiple of 320 x 240 that fits the usable
// desktop comfortably (within 95 % of it), at least 2 of them; with the panel beside it, as tall
// where the desktop is wide enough, else the widest that fits (the view's sharp scaling takes
// any size).
void FirstWindowSize(int desktopW, int desktopH, int& w, int& h, int pageWidth = ScreenWidth);
// True when the panel fits beside the page at the first window's size: the page as tall with
// the panel as without.
bool SideFitsBeside(int desktopW, int desktopH);
// The window's size once what is shown changes width (the panel shown or hidden): what it shows
// as tall as before, narrowed with its height where the desktop has no room.
void ResizedWindow(int w, int h, int oldWidth, int newWidth, int desktopW, int desktopH, int& newW,
                   int& newH);

}  // namespace Host

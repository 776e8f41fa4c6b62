#include "host/common/view.h"

#include <algorithm>

#include "host/i_video.h"

namespace Host {

ViewRect FitView(int w, int h) {
  ViewRect view{0, 0, w, h};
  if (w * 3 > h * 4)
    view.w = h * 4 / 3;
  else
    view.h = w * 3 / 4;
  view.x = (w - view.w) / 2;
  view.y = (h - view.h) / 2;
  return view;
}

void UpscaleFactors(const ViewRect& view, int& sx, int& sy) {
  // Rounding up keeps every page pixel whole; linear filtering then only ever shrinks a little.
  sx = std::clamp((view.w + ScreenWidth - 1) / ScreenWidth, 1, 8);
  sy = std::clamp((view.h + ScreenHeight - 1) / ScreenHeight, 1, 8);
}

void ViewToPage(const ViewRect& view, int x, int y, int& pageX, int& pageY) {
  const long w = std::max(view.w, 1), h = std::max(view.h, 1);
  pageX = std::clamp(static_cast<int>((x - view.x) * long{ScreenWidth} / w), 0, ScreenWidth - 1);
  pageY = std::clamp(static_cast<int>((y - view.y) * long{ScreenHeight} / h), 0, ScreenHeight - 1);
}

void FirstWindowSize(int desktopW, int desktopH, int& w, int& h) {
  const int k = std::max(2, std::min(desktopW * 19 / 20 / 320, desktopH * 19 / 20 / 240));
  w = 320 * k;
  h = 240 * k;
}

}  // namespace Host

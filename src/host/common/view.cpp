#include "host/common/view.h"

#include <algorithm>

namespace Host {

namespace {
// What is shown is pageWidth x 350 pixels seen as pageWidth x 480: 4:3 for the page alone.
constexpr int ShownHeight = 480;
}  // namespace

ViewRect FitView(int w, int h, int pageWidth) {
  ViewRect view{0, 0, w, h};
  if (long{w} * ShownHeight > long{h} * pageWidth)
    view.w = static_cast<int>(long{h} * pageWidth / ShownHeight);
  else
    view.h = static_cast<int>(long{w} * ShownHeight / pageWidth);
  view.x = (w - view.w) / 2;
  view.y = (h - view.h) / 2;
  return view;
}

void UpscaleFactors(const ViewRect& view, int& sx, int& sy, int pageWidth) {
  // Rounding up keeps every page pixel whole; linear filtering then only ever shrinks a little.
  sx = std::clamp((view.w + pageWidth - 1) / pageWidth, 1, 8);
  sy = std::clamp((view.h + ScreenHeight - 1) / ScreenHeight, 1, 8);
}

void ViewToPage(const ViewRect& view, int x, int y, int& pageX, int& pageY, int pageWidth) {
  const long w = std::max(view.w, 1), h = std::max(view.h, 1);
  pageX = std::clamp(static_cast<int>((x - view.x) * long{pageWidth} / w), 0, pageWidth - 1);
  pageY = std::clamp(static_cast<int>((y - view.y) * long{ScreenHeight} / h), 0, ScreenHeight - 1);
}

void FirstWindowSize(int desktopW, int desktopH, int& w, int& h, int pageWidth) {
  const int unit = pageWidth / 2;
  const int k = std::max(2, std::min(desktopW * 19 / 20 / unit, desktopH * 19 / 20 / 240));
  w = unit * k;
  h = 240 * k;
}

void ResizedWindow(int w, int h, int oldWidth, int newWidth, int desktopW, int desktopH, int& newW,
                   int& newH) {
  int k = std::max(2, std::min(w / (oldWidth / 2), h / 240));
  while (k > 2 && (newWidth / 2 * k > desktopW || 240 * k > desktopH)) --k;
  newW = newWidth / 2 * k;
  newH = 240 * k;
}

}  // namespace Host

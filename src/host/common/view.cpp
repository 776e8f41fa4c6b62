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

namespace {
// The window of the shape of what is shown at the height given, narrowed with its height to fit
// the desktop's width and height.
void AtHeight(int height, int pageWidth, int desktopW, int desktopH, int& w, int& h) {
  h = std::min(height, desktopH);
  w = static_cast<int>(long{h} * pageWidth / ShownHeight);
  if (w > desktopW) w = desktopW, h = static_cast<int>(long{w} * ShownHeight / pageWidth);
  if (w < pageWidth) w = pageWidth, h = ShownHeight;  // never below one page pixel a pixel
}
}  // namespace

void FirstWindowSize(int desktopW, int desktopH, int& w, int& h, int pageWidth) {
  const int unit = ScreenWidth / 2;
  const int k = std::max(2, std::min(desktopW * 19 / 20 / unit, desktopH * 19 / 20 / 240));
  AtHeight(240 * k, pageWidth, desktopW, desktopH, w, h);
}

bool SideFitsBeside(int desktopW, int desktopH) {
  const int wide = ScreenWidth + SideWidth;
  int w, h, sideW, sideH;
  FirstWindowSize(desktopW, desktopH, w, h);
  FirstWindowSize(desktopW, desktopH, sideW, sideH, wide);
  return sideH >= h && sideW <= desktopW;
}

void ResizedWindow(int w, int h, int oldWidth, int newWidth, int desktopW, int desktopH, int& newW,
                   int& newH) {
  AtHeight(FitView(w, h, oldWidth).h, newWidth, desktopW, desktopH, newW, newH);
}

}  // namespace Host

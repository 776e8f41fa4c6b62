// The raster operations of the display surface: lines, box outlines, ellipses, flood fill,
// single pixels and image blocks, all on the active page and clipped to it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "shell/display.h"

namespace Shell {

namespace {

std::uint8_t& Pixel(int px, int py) { return Screen.pages[ActivePage][py][px]; }

// Bresenham between two pixels, both ends drawn. Steep lines run downwards and shallow ones
// rightwards whichever end is given first, so a line covers the same pixels both ways round.
void PixelLine(int x1, int y1, int x2, int y2, int colour) {
  bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  if (steep ? y1 > y2 : x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    PlotPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    int twice = 2 * error;
    if (twice >= dy) error += dy, x1 += sx;
    if (twice <= dx) error += dx, y1 += sy;
  }
}

void PlotQuadrants(int cx, int cy, int x, int y, int colour) {
  PlotPixel(cx + x, cy + y, colour);
  PlotPixel(cx - x, cy + y, colour);
  PlotPixel(cx + x, cy - y, colour);
  PlotPixel(cx - x, cy - y, colour);
}

// Midpoint ellipse with integer decision terms scaled by 4 to keep the halves exact.
void PixelEllipse(int cx, int cy, int rx, int ry, int colour) {
  long long a2 = 1LL * rx * rx, b2 = 1LL * ry * ry;
  int x = 0, y = ry;
  long long dx = 0, dy = 2 * a2 * y;
  long long d = 4 * b2 - 4 * a2 * ry + a2;
  while (dx < dy) {
    PlotQuadrants(cx, cy, x, y, colour);
    ++x, dx += 2 * b2;
    if (d < 0)
      d += 4 * (dx + b2);
    else
      --y, dy -= 2 * a2, d += 4 * (dx - dy + b2);
  }
  d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    PlotQuadrants(cx, cy, x, y, colour);
    --y, dy -= 2 * a2;
    if (d > 0)
      d += 4 * (a2 - dy);
    else
      ++x, dx += 2 * b2, d += 4 * (dx - dy + a2);
  }
}

}  // namespace

void DrawLine(double x1, double y1, double x2, double y2, int colour) {
  PixelLine(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), colour);
  Screen.version++;
}

void DrawBox(double x1, double y1, double x2, double y2, int colour) {
  int left = PixelX(x1), top = PixelY(y1), right = PixelX(x2), bottom = PixelY(y2);
  PixelLine(left, top, right, top, colour);
  PixelLine(left, bottom, right, bottom, colour);
  PixelLine(left, top, left, bottom, colour);
  PixelLine(right, top, right, bottom, colour);
  Screen.version++;
}

void DrawCircle(double x, double y, double radius, int colour) {
  int rx = std::abs(static_cast<int>(std::nearbyint(radius * 639 / 640)));
  int ry = static_cast<int>(std::nearbyint(rx * 187.0 / 256));
  int cx = PixelX(x), cy = PixelY(y);
  if (ry == 0)
    PixelLine(cx - rx, cy, cx + rx, cy, colour);
  else
    PixelEllipse(cx, cy, rx, ry, colour);
  Screen.version++;
}

// Row spans from an explicit stack, not recursion: a fill can cover the whole page. Pixels
// already filled are marked apart from their colour, since the region may hold the fill colour;
// the marks are kept in one buffer for the whole run, as start-up fills many regions.
void FloodFill(double x, double y, int fill, int border) {
  int sx = PixelX(x), sy = PixelY(y);
  if (!OnPage(sx, sy)) return;
  static std::vector<std::uint8_t> filled(Host::ScreenWidth * Host::ScreenHeight);
  std::fill(filled.begin(), filled.end(), 0);
  auto open = [&](int px, int py) {
    return Pixel(px, py) != border && !filled[py * Host::ScreenWidth + px];
  };
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    if (!open(px, py)) continue;
    int left = px, right = px;
    while (left > 0 && open(left - 1, py)) --left;
    while (right < Host::ScreenWidth - 1 && open(right + 1, py)) ++right;
    for (int column = left; column <= right; ++column) {
      Pixel(column, py) = static_cast<std::uint8_t>(fill);
      filled[py * Host::ScreenWidth + column] = 1;
    }
    for (int row : {py - 1, py + 1}) {
      if (row < 0 || row >= Host::ScreenHeight) continue;
      for (int column = left; column <= right; ++column)
        if (open(column, row) && (column == left || !open(column - 1, row)))
          stack.emplace_back(column, row);
    }
  }
  Screen.version++;
}

void SetPixel(double x, double y, int colour) {
  PlotPixel(PixelX(x), PixelY(y), colour);
  Screen.version++;
}

int PixelAt(double x, double y) { return PagePixel(PixelX(x), PixelY(y)); }

Image CaptureImage(double x1, double y1, double x2, double y2) {
  int left = std::min(PixelX(x1), PixelX(x2)), right = std::max(PixelX(x1), PixelX(x2));
  int top = std::min(PixelY(y1), PixelY(y2)), bottom = std::max(PixelY(y1), PixelY(y2));
  Image image;
  image.width = right - left + 1;
  image.height = bottom - top + 1;
  image.pixels.reserve(image.width * image.height);
  for (int py = top; py <= bottom; ++py)
    for (int px = left; px <= right; ++px)
      image.pixels.push_back(static_cast<std::uint8_t>(PagePixel(px, py)));
  return image;
}

void PutImage(double x, double y, const Image& image) {
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) return;
  int left = PixelX(x), top = PixelY(y);
  for (int row = 0; row < image.height; ++row)
    for (int column = 0; column < image.width; ++column)
      PlotPixel(left + column, top + row, image.pixels[row * image.width + column]);
  Screen.version++;
}

}  // namespace Shell

// Placeholder until the raster operations land.
#include "shell/display.h"
namespace Shell {
void DrawLine(double, double, double, double, int) {}
void DrawBox(double, double, double, double, int) {}
void DrawCircle(double, double, double, int) {}
void FloodFill(double, double, int, int) {}
void SetPixel(double, double, int) {}
int PixelAt(double, double) { return 0; }
Image CaptureImage(double, double, double, double) { return {}; }
void PutImage(double, double, const Image&) {}
}  // namespace Shell

#include <emscripten.h>

#include <cstdint>

#include "host/i_video.h"
#include "host/web/web.h"

namespace Host {

namespace {
const Screen* Attached = nullptr;
std::uint32_t ShownVersion = ~0u;
std::uint8_t Rgba[ScreenHeight][ScreenWidth][4];
constexpr int PollMilliseconds = 10;

EM_JS(void, DrawRgba, (const std::uint8_t* rgba), {
  Module.qv.draw(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
});

void Convert(const Screen& screen) {
  Rgb colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = ShownColour(screen, i);
  const auto& page = screen.pages[screen.visiblePage & 1];
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const Rgb c = colours[page[y][x] & 15];
      Rgba[y][x][0] = c.r, Rgba[y][x][1] = c.g, Rgba[y][x][2] = c.b, Rgba[y][x][3] = 255;
    }
}
}  // namespace

void AttachScreen(const Screen* screen) { Attached = screen; }

bool SetVideoMode(int) { return true; }

void PresentIfChanged() {
  if (!Attached || Attached->version == ShownVersion) return;
  ShownVersion = Attached->version;
  Convert(*Attached);
  DrawRgba(&Rgba[0][0][0]);
}

void YieldToBrowser() {
  PresentIfChanged();
  emscripten_sleep(PollMilliseconds);
}

}  // namespace Host

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "host/common/screen_text.h"
#include "host/i_video.h"
#include "host/web/web.h"

namespace Host {

const Screen* Attached = nullptr;

namespace {
std::uint32_t ShownVersion = ~0u;
std::uint8_t Rgba[ScreenHeight][ScreenWidth][4];

// clang-format off
EM_JS(void, DrawRgba, (const std::uint8_t* rgba), {
  Module.qv.draw(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
});
// clang-format on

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

}  // namespace Host

// For the page's tests: the visible page as 25 rows of text, one row a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorvellan_screen_text() {
  static std::string text;
  text.clear();
  if (!Host::Attached) return "";
  for (const std::string& row :
       Host::ReadBackText(*Host::Attached, Host::Attached->visiblePage & 1))
    text += row + '\n';
  return text.c_str();
}

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/common/beside.h"
#include "host/common/screen_text.h"
#include "host/common/spoken.h"
#include "host/i_video.h"
#include "host/web/web.h"

namespace Host {

const Screen* Attached = nullptr;

namespace {
std::uint64_t DrawnVersion = ~0ull;
bool PanelOnPage = false;
std::uint8_t Rgba[ScreenHeight][ScreenWidth][4];
std::uint8_t PanelRgba[ScreenHeight][SideWidth][4];
std::vector<std::string> Spoken;  // the screen's text as last announced
std::vector<int> SpokenColours;   // and the colours of its rows

// clang-format off
EM_JS(void, DrawRgba, (const std::uint8_t* rgba), {
  Module.qv.draw(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
});
EM_JS(void, DrawPanelRgba, (const std::uint8_t* rgba), {
  Module.qv.drawPanel(HEAPU8.subarray(rgba, rgba + 320 * 350 * 4));
});
EM_JS(void, ShowPanelOnPage, (int shown), { Module.qv.showPanel(shown !== 0); });
EM_JS(int, TakePanelToggle, (), { return Module.qv.takePanelToggle() ? 1 : 0; });
EM_JS(int, TakePanelPress, (), {
  const press = Module.qv.takePanelPress();
  return press ? press[0] * 1024 + press[1] : -1;
});
EM_JS(void, Speak, (const char* text), { Module.qv.speak(UTF8ToString(text)); });
// clang-format on

// Colour indices as RGBA in the colours shown, rows of `width` indices.
template <int Width>
void Convert(const Screen& screen, const std::uint8_t (*indices)[Width],
             std::uint8_t (*rgba)[Width][4]) {
  Rgb colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = ShownColour(screen, i);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < Width; ++x) {
      const Rgb c = colours[indices[y][x] & 15];
      rgba[y][x][0] = c.r, rgba[y][x][1] = c.g, rgba[y][x][2] = c.b, rgba[y][x][3] = 255;
    }
}
}  // namespace

void AttachScreen(const Screen* screen) { Attached = screen; }

bool SetVideoMode(int) { return true; }

// F2 and the page's button ask for the side from the page's event handlers (which wake the
// program); the request is offered here as F2, at the program's next poll, where saving the
// side's state may wait. Clicks and taps on the side are offered to it here too.
void PresentIfChanged() {
  if (TakePanelToggle()) OfferSideKey(std::string("\0<", 2), false);
  for (int press; (press = TakePanelPress()) >= 0;) OfferSideClick(press / 1024, press % 1024);
  if (SideShown() != PanelOnPage) {
    PanelOnPage = SideShown();
    ShowPanelOnPage(PanelOnPage);
    DrawnVersion = ~0ull;
  }
  if (!Attached || ShownVersion(*Attached) == DrawnVersion) return;
  DrawnVersion = ShownVersion(*Attached);
  Convert<ScreenWidth>(*Attached, Attached->pages[Attached->visiblePage & 1], Rgba);
  DrawRgba(&Rgba[0][0][0]);
  if (!PanelOnPage) return;
  Convert<SideWidth>(*Attached, CurrentSide().pixels, PanelRgba);
  DrawPanelRgba(&PanelRgba[0][0][0]);
}

// The program's own words first (the verdict on an answer, the moves played by themselves),
// then the screen: a new screen whole, a changed row alone.
void Announce(const std::string& told) {
  if (!Attached) return;
  const int page = Attached->visiblePage & 1;
  std::vector<std::string> rows = ReadBackText(*Attached, page);
  std::vector<int> colours = ReadBackColours(*Attached, page);
  std::string text = Announcement(Spoken, rows);
  if (text.empty() && rows == Spoken) text = HighlightAnnouncement(rows, SpokenColours, colours);
  Spoken.swap(rows);
  SpokenColours.swap(colours);
  if (!told.empty()) text = told + (text.empty() ? "" : "\n" + text);
  if (!text.empty()) Speak(text.c_str());
}

void AnnounceScreen() { Announce(SideNarration()); }

// Between two polls of a wait or a pause: only when the program has something to tell, so that
// a screen being drawn is read once it waits.
void AnnounceNews() {
  const std::string told = SideNarration();
  if (!told.empty()) Announce(told);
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

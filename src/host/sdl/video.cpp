// The desktop window: the visible page scaled up crisply at 4:3, with the companion panel
// (the program's second surface) beside it while it is shown, drawn when either changes.
#include <algorithm>
#include <iostream>
#include <vector>

#include "host/common/beside.h"
#include "host/i_system.h"
#include "host/sdl/sdl_host.h"

namespace SdlHost {

SDL_Window* Window;

namespace {

SDL_Renderer* Renderer;
SDL_Texture* Page;          // the page and the panel, one texel per pixel: 960 x 350
SDL_Texture* Intermediate;  // what is shown scaled up by whole numbers, nearest neighbour
int IntermediateSx, IntermediateSy, IntermediateWidth;
const Host::Screen* Shown;
std::uint64_t ShownVersion;
constexpr int PageTextureWidth = Host::ScreenWidth + Host::SideWidth;
// A window that has been shown, uncovered or resized is drawn at its next frames whatever the
// version says: at the first, its drawable may not have caught up with the window system yet.
constexpr int RedrawFrames = 3;
int StaleFrames = RedrawFrames;
int SideX = 0;        // the pointer's x on the side surface, where it is over it
int FittedWidth = 0;  // the width of what is shown that the window's size was made for
Uint32 LastPresent;
Uint32 FrameMs = 16;

void FillPage() {
  Uint32 colours[16];
  for (int i = 0; i < 16; ++i) {
    const Host::Rgb c = Host::ShownColour(*Shown, i);
    colours[i] = 0xFF000000u | c.r << 16 | c.g << 8 | c.b;
  }
  void* pixels;
  int pitch;
  if (SDL_LockTexture(Page, nullptr, &pixels, &pitch) != 0) return;
  const int width = Host::ShownWidth();
  std::vector<std::uint8_t> shown(width);
  for (int y = 0; y < Host::ScreenHeight; ++y) {
    Host::ShownRow(*Shown, Shown->visiblePage & 1, y, shown.data());
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    for (int x = 0; x < width; ++x) row[x] = colours[shown[x] & 15];
  }
  SDL_UnlockTexture(Page);
}

// The intermediate texture for the current view; null when the renderer cannot draw to one.
SDL_Texture* ScaledPage(const Host::ViewRect& view) {
  int sx, sy;
  const int width = Host::ShownWidth();
  Host::UpscaleFactors(view, sx, sy, width);
  if (Intermediate && sx == IntermediateSx && sy == IntermediateSy && width == IntermediateWidth)
    return Intermediate;
  if (Intermediate) SDL_DestroyTexture(Intermediate);
  Intermediate = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width * sx, Host::ScreenHeight * sy);
  if (Intermediate) SDL_SetTextureScaleMode(Intermediate, SDL_ScaleModeLinear);
  IntermediateSx = sx;
  IntermediateSy = sy;
  IntermediateWidth = width;
  return Intermediate;
}

void Present() {
  FillPage();
  const Host::ViewRect view = View();
  const SDL_Rect target{view.x, view.y, view.w, view.h};
  const SDL_Rect source{0, 0, Host::ShownWidth(), Host::ScreenHeight};
  SDL_Texture* scaled = ScaledPage(view);
  const SDL_Rect* part = nullptr;  // of the texture drawn into the window: all of it
  if (scaled && SDL_SetRenderTarget(Renderer, scaled) == 0) {
    SDL_RenderCopy(Renderer, Page, &source, nullptr);
    SDL_SetRenderTarget(Renderer, nullptr);
  } else {
    scaled = Page;
    part = &source;
  }
  SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
  SDL_RenderClear(Renderer);
  SDL_RenderCopy(Renderer, scaled, part, &target);
  SDL_RenderPresent(Renderer);
  ShownVersion = Host::ShownVersion(*Shown);
  if (StaleFrames > 0) --StaleFrames;
  LastPresent = SDL_GetTicks();
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_CLOSE) Host::Quit(0);
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    StaleFrames = RedrawFrames;
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_F11 ||
      ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT))) {
    if (!event.repeat) ToggleFullScreen();
    return;
  }
  const std::string text = SpecialKeyText(key, event.keysym.mod);
  if (!text.empty() && !OfferSide(text, event.repeat)) Keys.push_back(text);
}

// A press on the panel is not the program's: only its release is taken.
void HandleButton(const SDL_MouseButtonEvent& event) {
  const int bit = event.button == SDL_BUTTON_LEFT ? 1 : event.button == SDL_BUTTON_RIGHT ? 2 : 0;
  const bool onPage = WindowToPage(event.x, event.y, PointerX, PointerY);
  if (event.type == SDL_MOUSEBUTTONDOWN && !onPage && bit == 1 &&
      Host::OfferSideClick(SideX, PointerY))
    StaleFrames = RedrawFrames;
  if (event.type == SDL_MOUSEBUTTONDOWN && onPage) {
    ButtonsDown |= bit;
    ButtonsLatched |= bit;
  } else if (event.type == SDL_MOUSEBUTTONUP) {
    ButtonsDown &= ~bit;
  }
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Host::Quit(0);
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT: {
      const std::string text = TypedKeyText(event.text.text);
      if (!text.empty() && !OfferSide(text, false)) Keys.push_back(text);
      break;
    }
    case SDL_MOUSEMOTION:
      WindowToPage(event.motion.x, event.motion.y, PointerX, PointerY);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button);
      break;
    default:
      break;
  }
  // The PC's keyboard buffer holds fifteen keystrokes; later ones are lost.
  while (Keys.size() > 15) Keys.pop_back();
}

}  // namespace

bool OpenWindow() {
  if (Window) return true;
  SDL_Rect desktop{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &desktop);
  int w = Host::ShownWidth() * WindowScale, h = 480 * WindowScale;
  if (!WindowScale) Host::FirstWindowSize(desktop.w, desktop.h, w, h, Host::ShownWidth());
  FittedWidth = Host::ShownWidth();
  // A size asked for (--scale) is the player's own: the panel then waits for F2.
  if (!WindowScale && Host::SideFitsBeside(desktop.w, desktop.h)) Host::OfferSideRoom();
  const Uint32 full = StartFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  Window = SDL_CreateWindow("Quorvellan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | full);
  if (!Window) return false;
  SDL_SetWindowMinimumSize(Window, 320, 240);
  Renderer = SDL_CreateRenderer(Window, -1, 0);
  if (!Renderer) return false;
  Page = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                           PageTextureWidth, Host::ScreenHeight);
  if (!Page) return false;
  SDL_SetTextureScaleMode(Page, SDL_ScaleModeNearest);
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
    FrameMs = 1000 / mode.refresh_rate;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return true;
}

// The side shown or hidden other than by its key (the panel's state read at start-up, after the
// window opened) changes the window as the key does.
void FollowSide() {
  if (!Window || Host::ShownWidth() == FittedWidth) return;
  const int before = FittedWidth;
  FittedWidth = Host::ShownWidth();
  FitWindowToSide(before);
  StaleFrames = RedrawFrames;
}

void PresentIfDue() {
  FollowSide();
  if (!Shown || (Host::ShownVersion(*Shown) == ShownVersion && StaleFrames == 0)) return;
  if (SDL_GetTicks() - LastPresent >= FrameMs) Present();
}

int IdleBudget(int ms) {
  if (!Shown || (Host::ShownVersion(*Shown) == ShownVersion && StaleFrames == 0)) return ms;
  const Uint32 since = SDL_GetTicks() - LastPresent;
  if (since >= FrameMs) return 0;
  const int frame = static_cast<int>(FrameMs - since);
  return ms < 0 ? frame : std::min(ms, frame);
}

void Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  PresentIfDue();
}

void Idle(int ms) {
  // A changed page is shown at its frame even when no event comes; a wait of -1 has no end.
  if (const int budget = IdleBudget(ms)) SDL_WaitEventTimeout(nullptr, budget);
  Pump();
}

Host::ViewRect View() {
  int w = Host::ScreenWidth, h = Host::ScreenHeight;
  if (Renderer) SDL_GetRendererOutputSize(Renderer, &w, &h);
  return Host::FitView(w, h, Host::ShownWidth());
}

bool WindowToPage(int x, int y, int& pageX, int& pageY) {
  int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
  if (Window) SDL_GetWindowSize(Window, &windowW, &windowH);
  if (Renderer) SDL_GetRendererOutputSize(Renderer, &outputW, &outputH);
  // On a HiDPI desktop the window's coordinates are points, the renderer's are pixels.
  Host::ViewToPage(View(), x * outputW / std::max(windowW, 1), y * outputH / std::max(windowH, 1),
                   pageX, pageY, Host::ShownWidth());
  const bool onPage = pageX < Host::ScreenWidth;
  SideX = pageX - Host::ScreenWidth;
  pageX = std::min(pageX, Host::ScreenWidth - 1);
  return onPage;
}

bool OfferSide(const std::string& key, bool repeat) {
  const int before = Host::ShownWidth();
  if (!Host::OfferSideKey(key, repeat)) return false;
  StaleFrames = RedrawFrames;
  if (Host::ShownWidth() != before) FollowSide();
  return true;
}

// Hiding the side gives the window back the size it had before the side was shown, unless it
// has been resized since.
void FitWindowToSide(int before) {
  static int sizeBefore[2], sizeGrown[2];
  if (!Window) return;
  const Uint32 flags = SDL_GetWindowFlags(Window);
  if (flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))
    return;  // the view makes room within the screen
  SDL_Rect desktop{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(Window), &desktop);
  int w, h, newW, newH;
  SDL_GetWindowSize(Window, &w, &h);
  Host::ResizedWindow(w, h, before, Host::ShownWidth(), desktop.w, desktop.h, newW, newH);
  if (!Host::SideShown() && w == sizeGrown[0] && h == sizeGrown[1])
    newW = sizeBefore[0], newH = sizeBefore[1];
  if (Host::SideShown()) {
    sizeBefore[0] = w, sizeBefore[1] = h;
    sizeGrown[0] = newW, sizeGrown[1] = newH;
  }
  SDL_SetWindowSize(Window, newW, newH);
  // A window grown past the desktop's edge moves back onto it.
  int x, y;
  SDL_GetWindowPosition(Window, &x, &y);
  const int inX = std::max(desktop.x, std::min(x, desktop.x + desktop.w - newW));
  const int inY = std::max(desktop.y, std::min(y, desktop.y + desktop.h - newH));
  if (inX != x || inY != y) SDL_SetWindowPosition(Window, inX, inY);
}

void ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  StaleFrames = RedrawFrames;
}

void Close() {
  if (Intermediate) SDL_DestroyTexture(Intermediate);
  if (Page) SDL_DestroyTexture(Page);
  if (Renderer) SDL_DestroyRenderer(Renderer);
  if (Window) SDL_DestroyWindow(Window);
  Intermediate = Page = nullptr;
  Renderer = nullptr;
  Window = nullptr;
  SDL_Quit();
}

}  // namespace SdlHost

namespace Host {

void AttachScreen(const Screen* screen) {
  if (!SdlHost::OpenWindow()) {
    std::cerr << "Quorvellan: cannot open a window: " << SDL_GetError() << '\n';
    Host::Quit(1);
  }
  SdlHost::Shown = screen;
  SdlHost::StaleFrames = SdlHost::RedrawFrames;
}

// Every mode of the probe is accepted: the window shows only the program's own page.
bool SetVideoMode(int) { return true; }

}  // namespace Host

#include "hosts/sdl/sdl_window.h"

#include <algorithm>

#include "pc/pc.h"

namespace vexa::sdl {

namespace {
constexpr int kAspectW = 4, kAspectH = 3;
constexpr int kDefaultWidth = 1280, kDefaultHeight = 960;
constexpr int kMinWidth = 320, kMinHeight = 240;
// Room left for panels and decorations when the desktop is smaller than the default.
constexpr int kDesktopMarginPercent = 90;

int ceil_div(int a, int b) { return (a + b - 1) / b; }
}  // namespace

Window::~Window() {
  if (scaled_) SDL_DestroyTexture(scaled_);
  if (screen_) SDL_DestroyTexture(screen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::open(const char* title, const char** error) {
  int w = kDefaultWidth, h = kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const int max_w = usable.w * kDesktopMarginPercent / 100;
    const int max_h = usable.h * kDesktopMarginPercent / 100;
    while ((w > max_w || h > max_h) && w > kMinWidth * 2) w = w * 3 / 4, h = h * 3 / 4;
  }
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    *error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    *error = SDL_GetError();
    return false;
  }
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              pc::kScreenWidth, pc::kScreenHeight);
  if (!screen_) {
    *error = SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
  return true;
}

SDL_Rect Window::picture_rect() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_Rect r;
  if (ww * kAspectH > wh * kAspectW) {
    r.h = wh;
    r.w = wh * kAspectW / kAspectH;
  } else {
    r.w = ww;
    r.h = ww * kAspectH / kAspectW;
  }
  r.x = (ww - r.w) / 2;
  r.y = (wh - r.h) / 2;
  return r;
}

bool Window::ensure_scaled_texture(int w, int h) {
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  if (scaled_ && scaled_w_ == w && scaled_h_ == h) return true;
  if (scaled_) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!scaled_) return false;
  SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  scaled_w_ = w;
  scaled_h_ = h;
  return true;
}

void Window::present(const uint32_t* frame) {
  SDL_UpdateTexture(screen_, nullptr, frame, pc::kScreenWidth * sizeof(uint32_t));
  // The picture rectangle in renderer pixels (more than window points on high-DPI screens).
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Rect r = picture_rect();
  SDL_Rect dst{r.x * ow / ww, r.y * oh / wh, r.w * ow / ww, r.h * oh / wh};
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Sharp scaling: enlarge by whole pixels without filtering to at least the final size, then
  // let the filter take it down the last fraction, so every pixel stays crisp and rows even.
  const int fx = std::max(1, ceil_div(dst.w, pc::kScreenWidth));
  const int fy = std::max(1, ceil_div(dst.h, pc::kScreenHeight));
  if ((fx > 1 || fy > 1) &&
      ensure_scaled_texture(pc::kScreenWidth * fx, pc::kScreenHeight * fy)) {
    SDL_SetRenderTarget(renderer_, scaled_);
    SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, scaled_, nullptr, &dst);
  } else {
    SDL_RenderCopy(renderer_, screen_, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

void Window::toggle_fullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::to_screen(int wx, int wy, int* sx, int* sy) const {
  const SDL_Rect r = picture_rect();
  const int x = r.w > 0 ? (wx - r.x) * pc::kScreenWidth / r.w : 0;
  const int y = r.h > 0 ? (wy - r.y) * pc::kScreenHeight / r.h : 0;
  *sx = std::clamp(wx < r.x ? -1 : x, 0, pc::kScreenWidth - 1);
  *sy = std::clamp(wy < r.y ? -1 : y, 0, pc::kScreenHeight - 1);
}

void Window::to_window(int sx, int sy, int* wx, int* wy) const {
  const SDL_Rect r = picture_rect();
  *wx = r.x + (2 * sx + 1) * r.w / (2 * pc::kScreenWidth);
  *wy = r.y + (2 * sy + 1) * r.h / (2 * pc::kScreenHeight);
}

}  // namespace vexa::sdl

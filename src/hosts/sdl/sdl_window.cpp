#include "hosts/sdl/sdl_window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

#include "pc/pc.h"

namespace vexa::sdl {

namespace {
constexpr int kAspectW = 4, kAspectH = 3;
constexpr int kDefaultWidth = 1280, kDefaultHeight = 960;
constexpr int kMinWidth = 320, kMinHeight = 240;
// Room left for panels and decorations when the desktop is smaller than the default.
constexpr int kDesktopMarginPercent = 90;
constexpr int kFourBytes = 4;
constexpr auto kNoteTime = std::chrono::seconds(4);
constexpr const char* kNoteSeparator = " - ";
}  // namespace

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::open(const char* title, const char** error) {
  title_ = title;
  int w = kDefaultWidth, h = kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const int max_w = usable.w * kDesktopMarginPercent / 100;
    const int max_h = usable.h * kDesktopMarginPercent / 100;
    while ((w > max_w || h > max_h) && w > kMinWidth * 2) w = w * 3 / 4, h = h * 3 / 4;
  }
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE);
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    *error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  return true;
}

SDL_Rect Window::picture_rect(int w, int h) const {
  SDL_Rect r;
  if (w * kAspectH > h * kAspectW) {
    r.h = h;
    r.w = h * kAspectW / kAspectH;
  } else {
    r.w = w;
    r.h = w * kAspectH / kAspectW;
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

void Window::layout_for(SDL_Surface* s) {
  if (s->w == layout_w_ && s->h == layout_h_) return;
  layout_w_ = s->w;
  layout_h_ = s->h;
  dst_ = picture_rect(s->w, s->h);
  col_start_.resize(pc::kScreenWidth + 1);
  row_start_.resize(pc::kScreenHeight + 1);
  for (int x = 0; x <= pc::kScreenWidth; ++x)
    col_start_[x] = dst_.x + x * dst_.w / pc::kScreenWidth;
  for (int y = 0; y <= pc::kScreenHeight; ++y)
    row_start_[y] = dst_.y + y * dst_.h / pc::kScreenHeight;
  line_.resize(std::max(1, dst_.w));
  full_redraw_ = true;
}

void Window::present(const uint32_t* frame, const Region& changed) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  layout_for(s);
  Region r = changed;
  if (full_redraw_) r = {0, 0, pc::kScreenWidth - 1, pc::kScreenHeight - 1};
  if (r.x0 > r.x1 || r.y0 > r.y1) return;
  const bool direct = s->format->BytesPerPixel == kFourBytes;
  const int ox0 = col_start_[r.x0], ox1 = col_start_[r.x1 + 1];
  if (full_redraw_) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
  // The picture has few colours: remember the last one mapped to the surface's format.
  uint32_t last_in = 0, last_out = SDL_MapRGB(s->format, 0, 0, 0);
  auto map = [&](uint32_t c) {
    if (c != last_in) {
      last_in = c;
      last_out = SDL_MapRGB(s->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    }
    return last_out;
  };
  if (!direct) {
    // Other pixel formats: each picture pixel as a filled rectangle.
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) {
        SDL_Rect px{col_start_[x], row_start_[y], col_start_[x + 1] - col_start_[x],
                    row_start_[y + 1] - row_start_[y]};
        SDL_FillRect(s, &px, map(frame[y * pc::kScreenWidth + x]));
      }
  }
  if (direct && SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = r.y0; direct && y <= r.y1; ++y) {
    // One output line for this picture row, then copied to every output row it covers.
    int n = 0;
    for (int x = r.x0; x <= r.x1; ++x) {
      const uint32_t c = map(frame[y * pc::kScreenWidth + x]);
      for (int k = col_start_[x]; k < col_start_[x + 1]; ++k) line_[n++] = c;
    }
    for (int oy = row_start_[y]; oy < row_start_[y + 1]; ++oy)
      std::memcpy(static_cast<uint8_t*>(s->pixels) + oy * s->pitch + ox0 * kFourBytes,
                  line_.data(), static_cast<size_t>(n) * kFourBytes);
  }
  if (direct && SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (full_redraw_) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_Rect rect{ox0, row_start_[r.y0], ox1 - ox0, row_start_[r.y1 + 1] - row_start_[r.y0]};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }
  full_redraw_ = false;
}

void Window::toggle_fullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  full_redraw_ = true;
}

int Window::x11_connection() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window_ && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
    return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

void Window::show_title_note(const std::string& note) {
  SDL_SetWindowTitle(window_, (title_ + kNoteSeparator + note).c_str());
  note_shown_ = true;
  note_until_ = std::chrono::steady_clock::now() + kNoteTime;
}

void Window::expire_title_note() {
  if (!note_shown_ || std::chrono::steady_clock::now() < note_until_) return;
  SDL_SetWindowTitle(window_, title_.c_str());
  note_shown_ = false;
}

void Window::picture_size(int* w, int* h) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const SDL_Rect r = picture_rect(ww, wh);
  *w = std::max(1, r.w);
  *h = std::max(1, r.h);
}

void Window::to_screen(int wx, int wy, int* sx, int* sy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Rect r = picture_rect(w, h);
  const int x = r.w > 0 ? (wx - r.x) * pc::kScreenWidth / r.w : 0;
  const int y = r.h > 0 ? (wy - r.y) * pc::kScreenHeight / r.h : 0;
  *sx = std::clamp(wx < r.x ? -1 : x, 0, pc::kScreenWidth - 1);
  *sy = std::clamp(wy < r.y ? -1 : y, 0, pc::kScreenHeight - 1);
}

bool Window::inside_picture(int wx, int wy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Rect r = picture_rect(w, h);
  return wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h;
}

}  // namespace vexa::sdl

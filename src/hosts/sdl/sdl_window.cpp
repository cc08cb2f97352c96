/*
 * Shows the 640x200 frame in a resizable SDL window, stretched to a 4:3 picture that is centred
 * between black bars. Each present fetches the window surface, rebuilds the scaling tables if its
 * size has changed, scales the changed region into a buffer of its own and converts that part into
 * the surface. A pending full redraw overrides the caller's region until a whole frame has been
 * drawn. Mouse positions go the other way through the same picture rectangle, so pointer and
 * picture agree at any window size.
 */
#include "hosts/sdl/sdl_window.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(VEXA_HAVE_XLIB)
#include <X11/Xatom.h>
#endif

#include <algorithm>
#include <cstring>

#include "pc/pc.h"

namespace vexa::sdl {

namespace {
constexpr int kAspectW = 4, kAspectH = 3;
constexpr int kPictureWidth = pc::kScreenWidth;                      // the picture at 1x
constexpr int kPictureHeight = kPictureWidth * kAspectH / kAspectW;  // 480
constexpr int kDefaultMultiple = 2;  // when the desktop's size is not known
constexpr int kMinWidth = 320, kMinHeight = 240;
// Room left below the usable area's top for the window's title bar.
constexpr int kDecorationRoom = 48;
constexpr int kFourBytes = 4;
constexpr Uint32 kScaledFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr auto kNoteTime = std::chrono::seconds(4);
constexpr const char* kNoteSeparator = " - ";
}  // namespace

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

bool Window::open(const char* title, const char** error) {
  title_ = title;
  // The largest whole multiple of the 640x480 picture that the desktop has room for, so that
  // each screen column is a whole number of window columns; on a desktop smaller than the
  // picture, the largest 4:3 window it holds.
  int w = kPictureWidth * kDefaultMultiple, h = kPictureHeight * kDefaultMultiple;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // With 1920x1080 usable, 1032 rows are left: 1280x960 fits and 1920x1440 does not, so the
    // multiple is 2. With 800x500, 452 rows are left, too few for 640x480, and the window becomes
    // 602x451.
    const int room_w = usable.w, room_h = usable.h - kDecorationRoom;
    int multiple = 1;
    while (kPictureWidth * (multiple + 1) <= room_w && kPictureHeight * (multiple + 1) <= room_h)
      ++multiple;
    w = kPictureWidth * multiple;
    h = kPictureHeight * multiple;
    if (w > room_w || h > room_h) {
      w = std::max(kMinWidth, std::min(room_w, room_h * kAspectW / kAspectH));
      h = w * kAspectH / kAspectW;
    }
  }
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE);
  // The surface is fetched here so that a driver unable to give one fails at opening, with a
  // message, and not at the first present.
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    *error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  return true;
}

// The largest 4:3 rectangle in a w x h area, centred. An area of 1000x480 is too wide, so the
// picture is 640x480 at x = 180; one of 640x600 is too tall, so it is 640x480 at y = 60.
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

// Keeps the tables, the buffer and the picture rectangle matched to the surface size. A new size
// empties the buffer, so the next draw must cover the whole frame and not just a changed region.
void Window::layout_for(SDL_Surface* s) {
  if (s->w == layout_w_ && s->h == layout_h_) return;
  layout_w_ = s->w;
  layout_h_ = s->h;
  dst_ = picture_rect(s->w, s->h);
  cols_ = scale_axis(pc::kScreenWidth, dst_.w);
  rows_ = scale_axis(pc::kScreenHeight, dst_.h);
  scaled_.assign(static_cast<size_t>(std::max(0, dst_.w)) * std::max(0, dst_.h), 0);
  full_redraw_ = true;
}

// The region's corners are inclusive frame pixels, and one with x0 > x1 or y0 > y1 is empty. The
// early returns leave full_redraw_ set, so a redraw that could not be made now is made by a later
// call.
void Window::present(const uint32_t* frame, const Region& changed) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  layout_for(s);
  Region r = changed;
  if (full_redraw_) r = {0, 0, pc::kScreenWidth - 1, pc::kScreenHeight - 1};
  if (r.x0 > r.x1 || r.y0 > r.y1 || dst_.w <= 0 || dst_.h <= 0) return;
  int x0, x1, y0, y1;
  window_span(cols_, r.x0, r.x1, &x0, &x1);
  window_span(rows_, r.y0, r.y1, &y0, &y1);
  if (x0 > x1 || y0 > y1) return;
  scale_region(frame, pc::kScreenWidth, cols_, rows_, x0, x1, y0, y1, scaled_.data(), dst_.w);
  // The bars lie outside the picture and are never touched by a partial update, so they are
  // cleared only here.
  if (full_redraw_) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
  // The scaled pixels into the surface, converted to its format.
  const uint32_t* from = scaled_.data() + static_cast<size_t>(y0) * dst_.w + x0;
  uint8_t* to = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(dst_.y + y0) * s->pitch +
                static_cast<size_t>(dst_.x + x0) * s->format->BytesPerPixel;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  SDL_ConvertPixels(x1 - x0 + 1, y1 - y0 + 1, kScaledFormat, from, dst_.w * kFourBytes,
                    s->format->format, to, s->pitch);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (full_redraw_) {
    SDL_UpdateWindowSurface(window_);
  } else {
    // Only the changed rectangle is sent, moved by dst_ from picture to window coordinates; the +
    // 1 turns inclusive ends into a size.
    SDL_Rect rect{dst_.x + x0, dst_.y + y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
  }
  full_redraw_ = false;
}

// Full screen is the window system's when a window manager runs to grant it. Without one
// (a bare X server) nobody answers the request, and the window itself is laid over the whole
// screen and put back afterwards.
void Window::toggle_fullscreen() {
  // Leaving goes by the way full screen was entered and does not ask again for a window manager,
  // since one may have started or ended meanwhile.
  switch (fullscreen_) {
    case FullScreen::kOff:
      if (!x11_without_window_manager()) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        fullscreen_ = FullScreen::kByWindowManager;
      } else {
        SDL_Rect screen;
        // Fails before anything has changed, so the window and fullscreen_ stay as they were.
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) != 0) return;
        // The position and size must be saved before the window is moved, as they are all that the
        // way back has to go by.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        fullscreen_ = FullScreen::kByHand;
      }
      break;
    case FullScreen::kByWindowManager:
      SDL_SetWindowFullscreen(window_, 0);
      fullscreen_ = FullScreen::kOff;
      break;
    case FullScreen::kByHand:
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      fullscreen_ = FullScreen::kOff;
      break;
  }
  full_redraw_ = true;
}

// A window manager that follows the desktop conventions names its check window on the root
// window (_NET_SUPPORTING_WM_CHECK).
bool Window::x11_without_window_manager() const {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(VEXA_HAVE_XLIB)
  SDL_SysWMinfo info;
  // SDL reads the version from the struct and needs it filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // True asks only for an atom that already exists. If no client has ever created this one, no
  // window manager can have set the property.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return true;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                     type == XA_WINDOW && count == 1;
  // Xlib may allocate the data even when the type or count is not the expected one, so it is freed
  // whatever the result.
  if (data) XFree(data);
  return !named;
#else
  return false;
#endif
}

// The descriptor belongs to the X display that SDL opened: callers may wait on it but must not
// close it. With -1, SdlPc falls back to SDL's own wait.
int Window::x11_connection() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window_ && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
    return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

// title_ itself is not changed, so a second note replaces the first rather than being added to it,
// and starts the four seconds again.
void Window::show_title_note(const std::string& note) {
  SDL_SetWindowTitle(window_, (title_ + kNoteSeparator + note).c_str());
  note_shown_ = true;
  note_until_ = std::chrono::steady_clock::now() + kNoteTime;
}

// Nothing fires by itself when the time is up: SdlPc calls this from its tick and wait paths, and
// the plain title returns at the first call after that.
void Window::expire_title_note() {
  if (!note_shown_ || std::chrono::steady_clock::now() < note_until_) return;
  SDL_SetWindowTitle(window_, title_.c_str());
  note_shown_ = false;
}

// At least 1 each way, because SdlPc::pointer_by divides by both.
void Window::picture_size(int* w, int* h) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const SDL_Rect r = picture_rect(ww, wh);
  *w = std::max(1, r.w);
  *h = std::max(1, r.h);
}

// Window points to frame pixels: in a 1280x960 window, (101, 480) becomes (50, 100). Points on the
// bars are clamped to the nearest edge of the picture, so the result is always a valid pixel.
void Window::to_screen(int wx, int wy, int* sx, int* sy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Rect r = picture_rect(w, h);
  const int x = r.w > 0 ? (wx - r.x) * pc::kScreenWidth / r.w : 0;
  const int y = r.h > 0 ? (wy - r.y) * pc::kScreenHeight / r.h : 0;
  *sx = std::clamp(wx < r.x ? -1 : x, 0, pc::kScreenWidth - 1);
  *sy = std::clamp(wy < r.y ? -1 : y, 0, pc::kScreenHeight - 1);
}

// Tells the picture from the bars, which to_screen's clamped result cannot. The right and bottom
// edges are exclusive.
bool Window::inside_picture(int wx, int wy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Rect r = picture_rect(w, h);
  return wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h;
}

}  // namespace vexa::sdl

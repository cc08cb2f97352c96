#include "hosts/sdl/sdl_pc.h"

#include <poll.h>

#include <algorithm>
#include <cstring>

#include "hosts/sdl/sdl_beep.h"
#include "hosts/sdl/sdl_keys.h"
#include "hosts/sdl/sdl_screenshot.h"

namespace vexa::sdl {

namespace {

// While the core computes, the clock is read about this often: a tick comes at most this much
// late. The batch of checks between two reads follows the core's pace, from the fewest to
// the most, at most doubling from one read to the next.
constexpr auto kClockReadInterval = std::chrono::microseconds(200);
constexpr long kFewestChecksPerClockRead = 32;
constexpr long kMostChecksPerClockRead = 1L << 16;
constexpr int kFirstPrintable = 32, kLastAscii = 126;

int button_index(uint8_t sdl_button) {
  return sdl_button == SDL_BUTTON_LEFT ? pc::kMouseLeft
         : sdl_button == SDL_BUTTON_RIGHT ? pc::kMouseRight
                                          : -1;
}

}  // namespace

SdlPc::SdlPc(Window* window, bool no_mouse) : ScreenMemoryPc(no_mouse), window_(window) {
  SDL_StartTextInput();
  x11_fd_ = window_->x11_connection();
}

// ---- keyboard ----

void SdlPc::push_key(int key, bool shift) { keys_.push(key, shift); }

void SdlPc::exit_started() {
  quit_ = false;
  keys_.clear();
}

int SdlPc::read_key() {
  if (quit_) return pc::kKeyEsc;
  if (keys_.empty()) pump_events();
  return keys_.take();
}

// ---- mouse driver ----

void SdlPc::mouse_show() {
  MousePc::mouse_show();
  show_host_pointer_if_apart();
}

void SdlPc::mouse_hide() {
  MousePc::mouse_hide();
  show_host_pointer_if_apart();
}

// The program places the emulated pointer; the desktop's stays where the user put it.
void SdlPc::mouse_set_position(int x, int y) {
  mouse_.set_position(x, y);
  show_host_pointer_if_apart();
}

// The desktop's pointer is hidden while the emulated one stands under it, and shown wherever
// they part (over the LCD area the emulated pointer may not enter, beyond its limits, with
// the slower mouse, while the emulated one is hidden), so that the user always sees a pointer
// and the desktop's is never moved or held.
void SdlPc::show_host_pointer_if_apart() {
  if (no_mouse_) return;
  int wx = 0, wy = 0, sx = 0, sy = 0;
  const bool over = SDL_GetMouseFocus() == window_->handle();
  if (over) {
    SDL_GetMouseState(&wx, &wy);
    window_->to_screen(wx, wy, &sx, &sy);
  }
  const bool together = over && show_count_ == 0 && mouse_.shape_set &&
                        window_->inside_picture(wx, wy) && sx == mouse_.x && sy == mouse_.y;
  const int want = together ? SDL_DISABLE : SDL_ENABLE;
  if (want != host_cursor_) SDL_ShowCursor(want);
  host_cursor_ = want;
}

// A host pointer position: the emulated pointer follows within the limits, and the event
// handler hears of the move.
void SdlPc::pointer_to(int wx, int wy) {
  int x, y;
  window_->to_screen(wx, wy, &x, &y);
  move_emulated_pointer(x, y);
}

// Host motion of (dx, dy) window points moves the emulated pointer by the mickey ratio.
void SdlPc::pointer_by(int dx, int dy) {
  int pw = 1, ph = 1;
  window_->picture_size(&pw, &ph);
  int mx = 0, my = 0;
  mouse_.slowed_motion(static_cast<double>(dx) * pc::kScreenWidth / pw,
                       static_cast<double>(dy) * pc::kScreenHeight / ph, &mx, &my);
  move_emulated_pointer(mouse_.x + mx, mouse_.y + my);
}

void SdlPc::move_emulated_pointer(int x, int y) {
  if (mouse_.move_to(x, y)) mouse_.notify(pc::kMouseMoved);
}

// ---- events and time ----

void SdlPc::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      // A button let go while another window had the focus never arrives as a release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mouse_.buttons = 0;
      if (e.window.event == SDL_WINDOWEVENT_ENTER) show_host_pointer_if_apart();
      // Exposed, resized or restored: the whole window is drawn again.
      window_->invalidate();
      dirty_ = true;
      break;
    case SDL_TEXTINPUT:
      // Characters as the keyboard layout gives them; the PC side knows ASCII only.
      for (const char* p = e.text.text; *p; ++p) {
        const int c = static_cast<unsigned char>(*p);
        if (c >= kFirstPrintable && c <= kLastAscii) push_key(c, SDL_GetModState() & KMOD_SHIFT);
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode sym = e.key.keysym.sym;
      const uint16_t mod = e.key.keysym.mod;
      if (sym == SDLK_F11) {
        if (!e.key.repeat) window_->toggle_fullscreen();
        break;
      }
      if (sym == SDLK_F12) {
        if (!e.key.repeat) save_screenshot((mod & KMOD_SHIFT) != 0);
        break;
      }
      // Ctrl+C and Ctrl+V give the character codes a PC keyboard gives for them.
      if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && (sym == SDLK_c || sym == SDLK_v)) {
        push_key(sym == SDLK_c ? pc::kKeyCtrlC : pc::kKeyCtrlV, false);
        break;
      }
      const int k = pc_key_for(e.key.keysym.sym);
      if (k) push_key(k, (e.key.keysym.mod & KMOD_SHIFT) != 0);
      break;
    }
    case SDL_MOUSEMOTION:
      if (no_mouse_) break;
      if (mouse_.slowed())
        pointer_by(e.motion.xrel, e.motion.yrel);
      else
        pointer_to(e.motion.x, e.motion.y);
      show_host_pointer_if_apart();
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const int b = no_mouse_ ? -1 : button_index(e.button.button);
      if (b < 0) break;
      if (!mouse_.slowed()) pointer_to(e.button.x, e.button.y);
      mouse_.press(b);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      const int b = no_mouse_ ? -1 : button_index(e.button.button);
      if (b >= 0) mouse_.release(b);
      break;
    }
    default:
      break;
  }
}

void SdlPc::pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void SdlPc::poll_ticks() {
  if (!clock_.due()) return;
  pump_events();
  clock_.run_due_ticks();
  present_if_changed();
  window_->expire_title_note();
}

// The clock is read once a batch of the core's tick checks, which come far more often than a
// tick: the evaluator makes one for every token. The next batch is as many checks as the last
// ones made in the time between two reads.
long SdlPc::poll_ticks_batch(long checks) {
  const Clock::time_point previous = last_clock_read_;
  using std::chrono::microseconds;
  last_clock_read_ = Clock::now();
  const long elapsed_us =
      std::chrono::duration_cast<microseconds>(last_clock_read_ - previous).count();
  long next = 2 * checks;
  if (elapsed_us > kClockReadInterval.count())
    next = checks * kClockReadInterval.count() / elapsed_us;
  next = std::clamp(next, kFewestChecksPerClockRead, kMostChecksPerClockRead);
  if (clock_.due(last_clock_read_)) {
    pump_events();
    clock_.run_due_ticks();
    present_if_changed();
    window_->expire_title_note();
    // The time the tick took is not the core's.
    last_clock_read_ = Clock::now();
  }
  return next;
}

// Sleeps until input arrives or `ms` have passed. SDL's own wait wakes itself with a message
// that it sends to the window over a second connection to the X server; one still on its way
// when the window is destroyed at exit is an X error that ends the program with status 1. On
// X11 the wait is therefore made on the connection itself, with the events pumped first.
void SdlPc::sleep_until_input(int ms) {
  if (x11_fd_ < 0) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms)) handle(e);
    return;
  }
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  pollfd connection{x11_fd_, POLLIN, 0};
  poll(&connection, 1, ms);
}

void SdlPc::wait_for_event() {
  present_if_changed();
  const auto left = clock_.left();
  // Sleeps in the window system until input arrives or the next tick is due.
  if (left.count() > 0) sleep_until_input(static_cast<int>(left.count() + 1));
  pump_events();
  clock_.run_due_ticks();
  present_if_changed();
  window_->expire_title_note();
}

void SdlPc::present_if_changed() {
  const PointerImage pointer = pointer_image();
  const bool text = mode_ != pc::VideoMode::kGraphics;
  const uint16_t* cells = mode_ == pc::VideoMode::kText ? text_.data() : console_.cells();
  const int crow = mode_ == pc::VideoMode::kText ? cursor_row_ : console_.row();
  const int ccol = mode_ == pc::VideoMode::kText ? cursor_col_ : console_.col();
  const bool same_pointer = pointer.visible == shown_pointer_.visible &&
                            (!pointer.visible || (pointer.x == shown_pointer_.x &&
                                                  pointer.y == shown_pointer_.y &&
                                                  pointer.hot_x == shown_pointer_.hot_x));
  const bool same = !dirty_ && same_pointer &&
                    (text ? std::memcmp(cells, shown_text_.data(), sizeof shown_text_) == 0 &&
                                crow == shown_cursor_row_ && ccol == shown_cursor_col_
                          : graphics_ == shown_graphics_);
  if (same) return;
  if (text) {
    compose_text(cells, crow, ccol, pointer.visible && mode_ == pc::VideoMode::kText, pointer.x,
                 pointer.y, frame_.data());
    std::memcpy(shown_text_.data(), cells, sizeof shown_text_);
    shown_cursor_row_ = crow;
    shown_cursor_col_ = ccol;
  } else {
    compose_graphics(graphics_.data(), pointer, frame_.data());
    shown_graphics_ = graphics_;
  }
  shown_pointer_ = pointer;
  dirty_ = false;
  // Only the rows and columns that changed go to the window again.
  Region changed{pc::kScreenWidth, pc::kScreenHeight, -1, -1};
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    const uint32_t* a = frame_.data() + y * pc::kScreenWidth;
    const uint32_t* b = shown_frame_.data() + y * pc::kScreenWidth;
    if (std::memcmp(a, b, pc::kScreenWidth * sizeof(uint32_t)) == 0) continue;
    int x0 = 0, x1 = pc::kScreenWidth - 1;
    while (a[x0] == b[x0]) ++x0;
    while (a[x1] == b[x1]) --x1;
    changed = {std::min(changed.x0, x0), std::min(changed.y0, y), std::max(changed.x1, x1), y};
  }
  shown_frame_ = frame_;
  window_->present(frame_.data(), changed);
}

// ---- console ----

void SdlPc::console_write(const char* text) {
  PosixPc::console_write(text);
  console_.write(text);
  dirty_ = true;
}

void SdlPc::beep() { sound_bell(); }

// ---- clipboard and screenshots ----

std::string SdlPc::clipboard_text() {
  char* text = SDL_GetClipboardText();
  std::string s = text ? text : "";
  SDL_free(text);
  return s;
}

void SdlPc::set_clipboard_text(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// The screen as the program has drawn it (the pointer is the driver's, not the screen's).
void SdlPc::save_screenshot(bool lcd_only) {
  posix::Picture picture;
  if (lcd_only)
    picture = lcd_picture(kLcdShotScale);
  else if (mode_ == pc::VideoMode::kGraphics)
    picture = graphics_picture(graphics_.data());
  else
    picture = text_picture(mode_ == pc::VideoMode::kText ? text_.data() : console_.cells());
  const std::string name = sdl::save_screenshot(picture);
  window_->show_title_note(name.empty() ? "the screenshot could not be saved" : "saved " + name);
}

}  // namespace vexa::sdl

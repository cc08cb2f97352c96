#include "hosts/web/web_pc.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "hosts/web/web_keys.h"
#include "hosts/web/web_page.h"
#include "shell/host_view.h"

namespace vexa::web {
namespace {

// The PC timer: 1193182 Hz divided by 65536, about 54.9 ms a tick.
constexpr double kTickMs = 54.925493;
// After a long stall (a hidden page, a slow machine) only a few ticks are made up.
constexpr int kMaxCatchUpTicks = 4;
constexpr int kLcdShotScale = 4;
constexpr unsigned kPollsPerClockRead = 64;  // tick checks between two reads of the clock
constexpr mode_t kFileMask = 022;  // new files: rw-r--r--

// The files the user gets as downloads once they are complete, by extension.
struct Download {
  const char* extension;
  const char* mime;
};
constexpr Download kDownloads[] = {
    {".PRG", "application/octet-stream"},
    {".TIF", "image/tiff"},
    {".EPS", "application/postscript"},
};

const Download* download_for(const std::string& name) {
  for (const Download& d : kDownloads) {
    const size_t n = std::strlen(d.extension);
    if (name.size() > n && name.compare(name.size() - n, n, d.extension) == 0) return &d;
  }
  return nullptr;
}

double now_ms() { return emscripten_get_now(); }

}  // namespace

WebPc::WebPc(bool no_mouse) : ScreenMemoryPc(no_mouse), next_tick_ms_(now_ms() + kTickMs) {
  // The browser build starts with every permission bit masked, so a new file would be
  // unreadable, to the program and to the page; files are made as a login shell makes them.
  ::umask(kFileMask);
}

void WebPc::start_run() {
  quit_ = false;
  keys_.clear();
  console_log_.clear();
  mode_ = pc::VideoMode::kStartup;
  dirty_ = true;
}

// ---- keyboard ----

void WebPc::push_key(int key, bool shift) { keys_.push(key, shift); }

int WebPc::read_key() {
  if (quit_ || saving_for_page_) return pc::kKeyEsc;
  return keys_.take();
}

bool WebPc::key_down(const std::string& key, bool shift, bool ctrl, bool alt) {
  const KeyResult r = web_key(key, shift, ctrl, alt);
  switch (r.action) {
    case KeyAction::kNone: return false;
    case KeyAction::kPcKey: push_key(r.pc_key, shift); return true;
    case KeyAction::kScreenshot: save_screenshot(false); return true;
    case KeyAction::kLcdScreenshot: save_screenshot(true); return true;
  }
  return false;
}

void WebPc::type_key(int key, bool shift) { push_key(key, shift); }

void WebPc::paste(const std::string& text) {
  clipboard_ = text;
  push_key(pc::kKeyCtrlV, false);
}

void WebPc::set_clipboard_text(const std::string& text) {
  clipboard_ = text;
  page_set_clipboard(text);
}

// ---- mouse driver ----

void WebPc::mouse_set_pointer(int hot_x, int hot_y, const uint16_t screen_mask[16],
                              const uint16_t cursor_mask[16]) {
  mouse_.set_pointer(hot_x, hot_y, screen_mask, cursor_mask);
  dirty_ = true;
}

void WebPc::move_pointer(int x, int y) {
  if (!mouse_.move_to(x, y)) return;
  dirty_ = true;
  mouse_.notify(pc::kMouseMoved);
}

// At the driver's default ratio the emulated pointer is where the browser's is; a slower
// ratio moves it by the browser pointer's motion, scaled down.
void WebPc::pointer_moved(int x, int y, int dx, int dy) {
  if (no_mouse_) return;
  if (!mouse_.slowed()) {
    move_pointer(x, y);
    return;
  }
  int mx = 0, my = 0;
  mouse_.slowed_motion(dx, dy, &mx, &my);
  move_pointer(mouse_.x + mx, mouse_.y + my);
}

void WebPc::pointer_button(int button, bool down, int x, int y) {
  if (no_mouse_ || (button != pc::kMouseLeft && button != pc::kMouseRight)) return;
  if (!down) {
    mouse_.release(button);
    return;
  }
  if (!mouse_.slowed()) move_pointer(x, y);
  mouse_.press(button);
}

// ---- time ----

void WebPc::run_due_ticks() {
  const double now = now_ms();
  int n = 0;
  while (now >= next_tick_ms_ && n < kMaxCatchUpTicks) {
    next_tick_ms_ += kTickMs;
    ++n;
    if (tick_handler_) tick_handler_();
  }
  if (now >= next_tick_ms_) next_tick_ms_ = now + kTickMs;
}

// While the calculator computes, each due tick also returns to the browser once, so that
// keys (ESC breaks) and clicks arrive and the canvas is drawn.
void WebPc::poll_ticks() {
  // The clock is the browser's, a call out of WebAssembly: read at every few checks only,
  // which the core makes many thousands of times between two ticks.
  if (++polls_ % kPollsPerClockRead != 0 || now_ms() < next_tick_ms_) return;
  present_if_changed();
  page_yield();
  run_due_ticks();
}

int WebPc::save_for_page() {
  if (!calculator_running()) return 0;
  if (!waiting_) {
    save_deferred_ = true;
    return -1;
  }
  save_deferred_ = false;
  // The page may call this while the program waits: a prompt the save raises is cancelled at
  // once (ESC), since no input can reach it before the save returns.
  saving_for_page_ = true;
  const host_view::SaveResult r = host_view::save_memory();
  saving_for_page_ = false;
  if (r == host_view::SaveResult::kSaved) page_store_files();
  return r == host_view::SaveResult::kSaved ? 1 : 0;
}

// The shell's batches of tick checks: the clock is read once a batch, and the next batch is
// as long as the checks between two clock reads above.
long WebPc::poll_ticks_batch(long) {
  if (now_ms() >= next_tick_ms_) {
    present_if_changed();
    page_yield();
    run_due_ticks();
  }
  return kPollsPerClockRead;
}

void WebPc::wait_for_event() {
  if (save_deferred_) {
    waiting_ = true;
    save_for_page();
    waiting_ = false;
  }
  present_if_changed();
  const double left = next_tick_ms_ - now_ms();
  if (left > 0 && keys_.empty() && !quit_ && !saving_for_page_) {
    waiting_ = true;
    ++waits_;
    page_wait(static_cast<int>(left) + 1);
    waiting_ = false;
  }
  run_due_ticks();
  present_if_changed();
}

// The picture is composed and handed to the canvas only when what it shows changed: the
// screen memory, the cursor, the pointer. A waiting calculator changes nothing between most
// ticks, so an idle page costs next to nothing.
void WebPc::present_if_changed() {
  Pointer pointer = pointer_image();
  const bool graphics = mode_ == pc::VideoMode::kGraphics;
  const bool text = mode_ == pc::VideoMode::kText;
  if (!graphics) pointer.visible = pointer.visible && text;
  const uint16_t* cells = text ? text_.data() : console_.cells();
  const int crow = text ? cursor_row_ : console_.row(), ccol = text ? cursor_col_ : console_.col();
  const bool same_pointer = pointer.visible == shown_.pointer_visible &&
                            (!pointer.visible || (pointer.x == shown_.pointer_x && pointer.y == shown_.pointer_y));
  const bool same = !dirty_ && mode_ == shown_.mode && same_pointer &&
                    (graphics ? graphics_ == shown_.graphics
                              : std::equal(cells, cells + shown_.cells.size(), shown_.cells.begin()) &&
                                    crow == shown_.cursor_row && ccol == shown_.cursor_col);
  if (same) return;
  if (graphics) {
    compose_graphics(graphics_.data(), pointer, frame_.data());
    shown_.graphics = graphics_;
  } else {
    compose_text(cells, crow, ccol, pointer, frame_.data());
    std::copy(cells, cells + shown_.cells.size(), shown_.cells.begin());
  }
  dirty_ = false;
  shown_.mode = mode_;
  shown_.cursor_row = crow;
  shown_.cursor_col = ccol;
  shown_.pointer_visible = pointer.visible;
  shown_.pointer_x = pointer.x;
  shown_.pointer_y = pointer.y;
  page_present(rgba_bytes(frame_.data()));
}

// ---- files ----

int WebPc::file_close(int handle) {
  const int r = PosixPc::file_close(handle);
  page_files_changed();
  return r;
}

// A program file, TIFF or EPS snapshot is complete when it takes its own name: the user gets
// it as a download (it also stays in the calculator's folder, as on the desktop).
int WebPc::file_rename(const char* from, const char* to) {
  const int r = PosixPc::file_rename(from, to);
  if (r == 0) offer_download(to);
  page_files_changed();
  return r;
}

uint8_t WebPc::printer_print(uint8_t byte) {
  const uint8_t status = PosixPc::printer_print(byte);
  page_files_changed();
  return status;
}

int WebPc::file_remove(const char* name) {
  const int r = PosixPc::file_remove(name);
  page_files_changed();
  return r;
}

void WebPc::offer_download(const std::string& name) {
  const Download* d = download_for(name);
  if (!d) return;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return;
  std::vector<uint8_t> bytes;
  uint8_t buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  page_download(name, bytes.data(), static_cast<int>(bytes.size()), d->mime);
}

// ---- console, bell, screenshots ----

void WebPc::console_write(const char* text) {
  PosixPc::console_write(text);
  console_log_ += text;
  console_.write(text);
  dirty_ = true;
}

void WebPc::beep() { page_bell(); }

// The screen as the program drew it (without the pointer), or the LCD alone.
void WebPc::save_screenshot(bool lcd_only) {
  char name[32];
  std::snprintf(name, sizeof name, "vexa-%04d.png", ++screenshots_);
  if (lcd_only) {
    const std::vector<uint8_t> lcd = lcd_rgba(kLcdShotScale);
    page_download_png(name, lcd.data(), host_view::kLcdWidth * kLcdShotScale, host_view::kLcdHeight * kLcdShotScale);
    return;
  }
  std::vector<uint32_t> shot(kFramePixels);
  const Pointer none;
  if (mode_ == pc::VideoMode::kGraphics)
    compose_graphics(graphics_.data(), none, shot.data());
  else
    compose_text(mode_ == pc::VideoMode::kText ? text_.data() : console_.cells(), pc::kTextRows, 0,
                 none, shot.data());
  page_download_png(name, rgba_bytes(shot.data()), pc::kScreenWidth, pc::kScreenHeight);
}

}  // namespace vexa::web

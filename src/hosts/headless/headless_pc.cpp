#include "hosts/headless/headless_pc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/hook.h"
#include "core/memory/ram.h"
#include "hosts/headless/png_writer.h"
#include "hosts/headless/text_output.h"
#include "shell/key_map.h"
#include "shell/screen.h"
#include "shell/shell_state.h"
#include "shell/text_font.h"

namespace vexa::headless {
namespace {

// Virtual time while the core computes: one tick for this many core tick checks.
constexpr long kPollsPerTick = 32;
constexpr int kScriptErrorStatus = 2;
constexpr uint16_t kNonDiskDeviceWord = 0x8000;
constexpr uint8_t kGreyWhite = 255, kGreyBlack = 0;
// Grey levels (luminance) of the 16 text-mode colours.
constexpr uint8_t kColourGrey[16] = {0, 19, 100, 119, 51, 70, 101, 170, 85, 104, 185, 204, 136, 155, 236, 255};
constexpr int kForegroundMask = 0x0F;
constexpr int kBackgroundMask = 0x07;
constexpr uint8_t kPrinterReady = pc::kPrinterSelected | pc::kPrinterNotBusy;
constexpr uint8_t kPrinterAbsent = pc::kPrinterIoError;
// The virtual clock starts at this date; ticks advance it.
constexpr pc::DateTime kEpoch = {2026, 1, 1, 0, 0, 0};
constexpr long kTicksPer10Seconds = 182;

struct OpName {
  const char* name;
  FileOp op;
};
constexpr OpName kOpNames[] = {{"open", FileOp::kOpen},     {"create", FileOp::kCreate},
                               {"length", FileOp::kLength}, {"read", FileOp::kRead},
                               {"write", FileOp::kWrite},   {"close", FileOp::kClose}};

int button_bit(int button) { return 1 << button; }

}  // namespace

bool parse_disk_fault(const std::string& text, DiskFault* fault) {
  std::string parts[4];
  int count = 0;
  size_t start = 0;
  for (;;) {
    size_t colon = text.find(':', start);
    if (count == 4) return false;
    parts[count++] = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (count < 3) return false;
  bool known = false;
  for (const OpName& o : kOpNames) {
    if (parts[0] == o.name) {
      fault->op = o.op;
      known = true;
    }
  }
  if (!known) return false;
  char* end = nullptr;
  long nth = std::strtol(parts[1].c_str(), &end, 10);
  if (parts[1].empty() || *end || nth < 1 || nth > 1000000) return false;
  long code = std::strtol(parts[2].c_str(), &end, 10);
  if (parts[2].empty() || *end || code < 0 || code > 255) return false;
  if (count == 4 && parts[3] != "device") return false;
  fault->nth = static_cast<int>(nth);
  fault->code = static_cast<uint8_t>(code);
  fault->device = count == 4;
  return true;
}

HeadlessPc::HeadlessPc(HeadlessOptions options) : options_(std::move(options)) {
  if (!options_.printer_file.empty()) printer_ = std::fopen(options_.printer_file.c_str(), "ab");
}

HeadlessPc::~HeadlessPc() {
  if (printer_) std::fclose(printer_);
}

void HeadlessPc::set_video_mode(pc::VideoMode mode) {
  mode_ = mode;
  std::memset(graphics_, 0, sizeof graphics_);
  for (uint16_t& cell : text_) cell = 0;
}

int HeadlessPc::read_key() {
  if (ended_) return pc::kKeyEsc;
  if (keys_.empty()) return 0;
  TypedKey k = keys_.front();
  keys_.pop_front();
  shift_ = k.shift;
  return k.key;
}

bool HeadlessPc::mouse_reset() {
  if (options_.no_mouse) return false;
  min_x_ = 0;
  max_x_ = pc::kScreenWidth - 1;
  min_y_ = 0;
  max_y_ = pc::kScreenHeight - 1;
  mouse_x_ = pc::kScreenWidth / 2;
  mouse_y_ = pc::kScreenHeight / 2;
  visible_ = -1;
  presses_[0] = presses_[1] = 0;
  buttons_ = 0;
  mouse_handler_ = nullptr;
  event_mask_ = 0;
  return true;
}

void HeadlessPc::mouse_state(int* x, int* y, int* buttons) {
  *x = mouse_x_;
  *y = mouse_y_;
  *buttons = buttons_;
}

void HeadlessPc::mouse_set_position(int x, int y) {
  mouse_x_ = std::clamp(x, min_x_, max_x_);
  mouse_y_ = std::clamp(y, min_y_, max_y_);
}

int HeadlessPc::mouse_presses(int button, int* x, int* y) {
  if (button < 0 || button > 1) return 0;
  int n = presses_[button];
  presses_[button] = 0;
  *x = press_x_[button];
  *y = press_y_[button];
  return n;
}

void HeadlessPc::mouse_set_x_limits(int min, int max) {
  min_x_ = std::min(min, max);
  max_x_ = std::max(min, max);
  mouse_set_position(mouse_x_, mouse_y_);
}

void HeadlessPc::mouse_set_y_limits(int min, int max) {
  min_y_ = std::min(min, max);
  max_y_ = std::max(min, max);
  mouse_set_position(mouse_x_, mouse_y_);
}

void HeadlessPc::mouse_set_event_handler(int event_mask, pc::MouseEventHandler handler) {
  event_mask_ = event_mask;
  mouse_handler_ = handler;
}

void HeadlessPc::move_pointer(int x, int y) {
  mouse_set_position(x, y);
  if (mouse_handler_ && (event_mask_ & pc::kMouseMoved))
    mouse_handler_(pc::kMouseMoved, mouse_x_, mouse_y_);
}

void HeadlessPc::press(int button, int x, int y) {
  move_pointer(x, y);
  ++presses_[button];
  press_x_[button] = mouse_x_;
  press_y_[button] = mouse_y_;
  buttons_ |= button_bit(button);
  if (button == pc::kMouseRight && mouse_handler_ && (event_mask_ & pc::kMouseRightPressed))
    mouse_handler_(pc::kMouseRightPressed, mouse_x_, mouse_y_);
}

void HeadlessPc::run_tick() {
  ++ticks_;
  if (tick_handler_) tick_handler_();
}

void HeadlessPc::poll_ticks() {
  if (++polls_ < kPollsPerTick) return;
  polls_ = 0;
  if (break_armed_) {
    break_armed_ = false;
    keys_.push_back({pc::kKeyEsc, false});
  }
  run_tick();
}

void HeadlessPc::wait_for_event() {
  if (wait_ticks_ > 0) {
    --wait_ticks_;
    run_tick();
    return;
  }
  while (next_step_ < options_.script.size()) {
    const Step& step = options_.script[next_step_++];
    if (run_step(step)) return;
  }
  if (ended_) run_tick();
  ended_ = true;
}

void HeadlessPc::fail_script(const Step& step, const std::string& problem) {
  std::fprintf(stderr, "vexa: %s\n", script_error(step.where, problem).c_str());
  throw ShutdownRequest{kScriptErrorStatus};
}

bool HeadlessPc::run_step(const Step& step) {
  bool mouse = !options_.no_mouse;
  switch (step.kind) {
    case StepKind::kKey:
      keys_.push_back({step.key, step.shift});
      return true;
    case StepKind::kClick:
    case StepKind::kRightClick:
    case StepKind::kPress: {
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      int button = step.kind == StepKind::kRightClick ? pc::kMouseRight : pc::kMouseLeft;
      press(button, step.x, step.y);
      if (step.kind != StepKind::kPress) buttons_ &= ~button_bit(button);
      return true;
    }
    case StepKind::kRelease:
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      buttons_ &= ~button_bit(pc::kMouseLeft);
      return true;
    case StepKind::kMove:
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      move_pointer(step.x, step.y);
      return true;
    case StepKind::kFaceKey: {
      if (!mouse) fail_script(step, "there is no mouse (--no-mouse)");
      View view = g_shell.current_view;
      int pos = key_position_by_name(step.arg.c_str(), view);
      int x0, y0, x1, y1;
      if (pos == kNoKey || !key_rectangle(view, pos, &x0, &y0, &x1, &y1))
        fail_script(step, "the current view shows no key " + step.arg);
      press(pc::kMouseLeft, (x0 + x1) / 2, (y0 + y1) / 2);
      buttons_ &= ~button_bit(pc::kMouseLeft);
      return true;
    }
    case StepKind::kWait:
      if (step.n == 0) return false;
      wait_ticks_ = step.n - 1;
      run_tick();
      return true;
    case StepKind::kBreak:
      break_armed_ = true;
      return false;
    case StepKind::kScreen:
      write_screen_png(step);
      return false;
    case StepKind::kLcd:
      write_lcd_png(step);
      return false;
    case StepKind::kRam:
      if (!write_host_file(step.arg, std::vector<uint8_t>(g_ram, g_ram + ram::kImageSize)))
        fail_script(step, "cannot write " + step.arg);
      return false;
    case StepKind::kText:
      std::fputs(text_shadow_lines(ram_ptr(ram::kTextShadow)).c_str(), stdout);
      std::fflush(stdout);
      return false;
    case StepKind::kTextScreen:
      if (mode_ == pc::VideoMode::kText) {
        std::fputs(text_screen_lines(text_).c_str(), stdout);
        std::fflush(stdout);
      }
      return false;
  }
  return false;
}

void HeadlessPc::write_screen_png(const Step& step) {
  std::vector<uint8_t> grey(static_cast<size_t>(pc::kScreenWidth) * pc::kScreenHeight, kGreyBlack);
  if (mode_ == pc::VideoMode::kGraphics) {
    for (int y = 0; y < pc::kScreenHeight; ++y)
      for (int x = 0; x < pc::kScreenWidth; ++x)
        if (graphics_[y * pc::kScreenRowBytes + x / 8] & (0x80 >> (x % 8)))
          grey[static_cast<size_t>(y) * pc::kScreenWidth + x] = kGreyWhite;
  } else if (mode_ == pc::VideoMode::kText) {
    // Each cell in the 8x8 text font, foreground and background as the grey of their colour.
    for (int r = 0; r < pc::kTextRows; ++r)
      for (int c = 0; c < pc::kTextCols; ++c) {
        uint16_t cell = text_[r * pc::kTextCols + c];
        const uint8_t* glyph = text_glyph(static_cast<uint8_t>(cell & 0xFF));
        uint8_t fg = kColourGrey[(cell >> 8) & kForegroundMask];
        uint8_t bg = kColourGrey[(cell >> 12) & kBackgroundMask];
        for (int y = 0; y < kTextGlyphSize; ++y)
          for (int x = 0; x < kTextGlyphSize; ++x)
            grey[static_cast<size_t>(r * kTextGlyphSize + y) * pc::kScreenWidth + c * kTextGlyphSize + x] =
                (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
  }
  if (!write_host_file(step.arg, encode_grey_png(pc::kScreenWidth, pc::kScreenHeight, grey)))
    fail_script(step, "cannot write " + step.arg);
}

void HeadlessPc::write_lcd_png(const Step& step) {
  constexpr int kLcdWidth = ram::kLcdRowBytes * 8;
  std::vector<uint8_t> grey(static_cast<size_t>(kLcdWidth) * ram::kLcdRows, kGreyWhite);
  for (int y = 0; y < ram::kLcdRows; ++y)
    for (int x = 0; x < kLcdWidth; ++x)
      if (ram_byte(ram::kLcd + y * ram::kLcdRowBytes + x / 8) & (0x80 >> (x % 8)))
        grey[static_cast<size_t>(y) * kLcdWidth + x] = kGreyBlack;
  if (!write_host_file(step.arg, encode_grey_png(kLcdWidth, ram::kLcdRows, grey)))
    fail_script(step, "cannot write " + step.arg);
}

bool HeadlessPc::fault_now(FileOp op) {
  int n = ++op_calls_[static_cast<int>(op)];
  for (const DiskFault& f : options_.faults) {
    if (f.op == op && f.nth == n) {
      report_critical_error({f.device ? kNonDiskDeviceWord : uint16_t{0}, f.code});
      return true;
    }
  }
  return false;
}

int HeadlessPc::file_open_read(const char* name) {
  return fault_now(FileOp::kOpen) ? -1 : Pc::file_open_read(name);
}
int HeadlessPc::file_create(const char* name, bool exclusive) {
  return fault_now(FileOp::kCreate) ? -1 : Pc::file_create(name, exclusive);
}
long HeadlessPc::file_length(int handle) {
  return fault_now(FileOp::kLength) ? -1 : Pc::file_length(handle);
}
int HeadlessPc::file_read(int handle, void* buf, int count) {
  return fault_now(FileOp::kRead) ? -1 : Pc::file_read(handle, buf, count);
}
int HeadlessPc::file_write(int handle, const void* buf, int count) {
  return fault_now(FileOp::kWrite) ? -1 : Pc::file_write(handle, buf, count);
}
int HeadlessPc::file_close(int handle) {
  // A failed close leaves the file open, so that the retry can close it.
  return fault_now(FileOp::kClose) ? -1 : Pc::file_close(handle);
}

pc::DateTime HeadlessPc::now() {
  pc::DateTime t = kEpoch;
  long seconds = ticks_ * 10 / kTicksPer10Seconds;
  t.second = static_cast<int>(seconds % 60);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.hour = static_cast<int>(seconds / 3600 % 24);
  return t;
}

uint8_t HeadlessPc::printer_print(uint8_t byte) {
  if (!printer_) return kPrinterAbsent;
  std::fputc(byte, printer_);
  return kPrinterReady;
}

uint8_t HeadlessPc::printer_status() { return printer_ ? kPrinterReady : kPrinterAbsent; }

}  // namespace vexa::headless

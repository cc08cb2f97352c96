#include "hosts/headless/headless_pc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "shell/host_view.h"

namespace vexa::headless {
namespace {

// Virtual time while the core computes: one tick for this many core tick checks.
constexpr long kPollsPerTick = 32;
// The most ticks left to the shell at once.
constexpr long kMaxQuietTicks = 1L << 16;
constexpr uint16_t kNonDiskDeviceWord = 0x8000;
// The virtual clock starts at this date; ticks advance it.
constexpr pc::DateTime kEpoch = {2026, 1, 1, 0, 0, 0};
// This is 18.2 ticks a second, scaled by ten so that the clock needs only integers.
constexpr long kTicksPer10Seconds = 182;

struct OpName {
  const char* name;
  FileOp op;
};
constexpr OpName kOpNames[] = {{"open", FileOp::kOpen},     {"create", FileOp::kCreate},
                               {"length", FileOp::kLength}, {"read", FileOp::kRead},
                               {"write", FileOp::kWrite},   {"close", FileOp::kClose}};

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
  if (parts[2] == "full") {
    if (fault->op != FileOp::kWrite || count != 3) return false;
    fault->nth = static_cast<int>(nth);
    fault->code = 0;
    fault->device = false;
    fault->full = true;
    return true;
  }
  long code = std::strtol(parts[2].c_str(), &end, 10);
  if (parts[2].empty() || *end || code < 0 || code > pc::kLastCriticalErrorCode) return false;
  if (count == 4 && parts[3] != "device") return false;
  fault->nth = static_cast<int>(nth);
  fault->code = static_cast<uint8_t>(code);
  fault->device = count == 4;
  fault->full = false;
  return true;
}

HeadlessPc::HeadlessPc(HeadlessOptions options)
    : options_(std::move(options)), harness_(options_.script, options_.reader.get(), this) {
  set_printer(options_.printer);
  // Until the driver's reset the pointer stands in the top left corner.
  mouse_.x = mouse_.y = 0;
}

void HeadlessPc::set_video_mode(pc::VideoMode mode) {
  mode_ = mode;
  std::memset(graphics_, 0, sizeof graphics_);
  for (uint16_t& cell : text_) cell = 0;
}

// 0 means that no key is waiting. Once the script has ended, each call gives ESC, whatever is
// still queued. The Shift state stays that of the last key taken.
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
  mouse_.reset();
  mouse_.set_position(pc::kScreenWidth / 2, pc::kScreenHeight / 2);
  visible_ = -1;
  mouse_.buttons = 0;
  return true;
}

void HeadlessPc::mouse_state(int* x, int* y, int* buttons) {
  *x = mouse_.x;
  *y = mouse_.y;
  *buttons = mouse_.buttons;
}

void HeadlessPc::mouse_set_position(int x, int y) { mouse_.set_position(x, y); }

int HeadlessPc::mouse_presses(int button, int* x, int* y) {
  return mouse_.take_presses(button, x, y);
}

void HeadlessPc::mouse_set_x_limits(int min, int max) {
  mouse_.min_x = std::min(min, max);
  mouse_.max_x = std::max(min, max);
  mouse_set_position(mouse_.x, mouse_.y);
}

void HeadlessPc::mouse_set_y_limits(int min, int max) {
  mouse_.min_y = std::min(min, max);
  mouse_.max_y = std::max(min, max);
  mouse_set_position(mouse_.x, mouse_.y);
}

void HeadlessPc::mouse_set_event_handler(int event_mask, pc::MouseEventHandler handler) {
  mouse_.set_event_handler(event_mask, handler);
}

void HeadlessPc::move_pointer(int x, int y) {
  mouse_set_position(x, y);
  mouse_.notify(pc::kMouseMoved);
}

void HeadlessPc::press(int button, int x, int y) {
  move_pointer(x, y);
  mouse_.press(button);
}

void HeadlessPc::type_key(int key, bool shift) { keys_.push_back({key, shift}); }

void HeadlessPc::release(int button) { mouse_.release(button); }

// For n = 5 one tick runs now and 4 remain, which the next four waits use up before another script
// step runs.
void HeadlessPc::pass_ticks(long n) {
  wait_ticks_ = n - 1;
  run_tick();
}

void HeadlessPc::run_tick() {
  ++ticks_;
  if (tick_handler_) tick_handler_();
}

void HeadlessPc::poll_ticks() { poll_ticks_batch(1); }

// The shell never makes a batch longer than the distance to the next tick or budget's end,
// so each falls on the last check of a batch, where it falls check by check (the quiet ticks
// the shell runs itself in between fall on the checks where this would have run them).
long HeadlessPc::poll_ticks_batch(long checks) {
  count_tick_checks(checks);
  if (options_.compute_budget > 0 && computed_ >= options_.compute_budget) {
    computed_ = 0;
    break_armed_ = true;
  }
  if (polls_ >= kPollsPerTick) {
    polls_ = 0;
    // The calculator computes on the script's last input: the user is gone, as from a closed
    // window, and this tick breaks the computation.
    if (!ended_ && harness_.used_up() && !host_view::typing_paste()) ended_ = true;
    if (break_armed_) {
      break_armed_ = false;
      keys_.push_back({pc::kKeyEsc, false});
    }
    run_tick();
  }
  long next = kPollsPerTick - polls_;
  if (options_.compute_budget > 0) next = std::min(next, options_.compute_budget - computed_);
  return next;
}

void HeadlessPc::count_tick_checks(long checks) {
  // The quiet ticks the shell ran among them, each at the end of a full period.
  const long quiet = std::min(checks / kPollsPerTick, quiet_ticks_);
  quiet_ticks_ = 0;
  ticks_ += quiet;
  polls_ += checks - quiet * kPollsPerTick;
  if (options_.compute_budget > 0) computed_ += checks;
}

// The ticks ahead do nothing of the host's own while it has no key to give, no ESC to bring (a
// break armed, the end of a script) and none can come: all of the script has been read, so it stays
// used up or not until the next key wait, and the compute budget ends after them.
HeadlessPc::QuietTicks HeadlessPc::take_quiet_ticks() {
  quiet_ticks_ = 0;
  if (polls_ != 0 || ended_ || break_armed_ || !keys_.empty() || !tick_handler_ ||
      !harness_.settled())
    return {};
  if (harness_.used_up() && !host_view::typing_paste()) return {};
  long count = kMaxQuietTicks;
  if (options_.compute_budget > 0)
    count = std::min(count, (options_.compute_budget - computed_) / kPollsPerTick - 1);
  if (count <= 0) return {};
  quiet_ticks_ = count;
  return {count, kPollsPerTick};
}

void HeadlessPc::wait_for_event() {
  // The budget covers one stretch of computing, so each wait starts it anew.
  computed_ = 0;
  if (wait_ticks_ > 0) {
    --wait_ticks_;
    run_tick();
    return;
  }
  if (harness_.run_next()) return;
  // The first wait that finds the script used up only sets ended_; later ones run a tick, so
  // virtual time still passes while the program shuts down.
  if (ended_) run_tick();
  ended_ = true;
}

const DiskFault* HeadlessPc::fault_now(FileOp op) {
  // The call is counted before the comparison, so a fault hits one call and a retry, having the
  // next number, gets past it unless another fault names that number.
  int n = ++op_calls_[static_cast<int>(op)];
  for (const DiskFault& f : options_.faults) {
    if (f.op == op && f.nth == n) {
      // A full disk is no critical error: file_write shows it through the short count alone.
      if (!f.full) report_critical_error({f.device ? kNonDiskDeviceWord : uint16_t{0}, f.code});
      return &f;
    }
  }
  return nullptr;
}

int HeadlessPc::file_open_read(const char* name) {
  return fault_now(FileOp::kOpen) ? -1 : PosixPc::file_open_read(name);
}
int HeadlessPc::file_create(const char* name, bool exclusive) {
  return fault_now(FileOp::kCreate) ? -1 : PosixPc::file_create(name, exclusive);
}
// Every opening for writing is a create, as the DOS call that the save makes.
int HeadlessPc::file_create_beside(const char* target, std::string* name) {
  return fault_now(FileOp::kCreate) ? -1 : PosixPc::file_create_beside(target, name);
}
int HeadlessPc::file_open_write(const char* name) {
  return fault_now(FileOp::kCreate) ? -1 : PosixPc::file_open_write(name);
}
long HeadlessPc::file_length(int handle) {
  return fault_now(FileOp::kLength) ? -1 : PosixPc::file_length(handle);
}
int HeadlessPc::file_read(int handle, void* buf, int count) {
  return fault_now(FileOp::kRead) ? -1 : PosixPc::file_read(handle, buf, count);
}
int HeadlessPc::file_write(int handle, const void* buf, int count) {
  const DiskFault* f = fault_now(FileOp::kWrite);
  if (f && f->full) return PosixPc::file_write(handle, buf, count / 2);
  return f ? -1 : PosixPc::file_write(handle, buf, count);
}
int HeadlessPc::file_close(int handle) {
  // A failed close leaves the file open, so that the retry can close it.
  return fault_now(FileOp::kClose) ? -1 : PosixPc::file_close(handle);
}

pc::DateTime HeadlessPc::now() {
  pc::DateTime t = kEpoch;
  // 1092 ticks give 10920 / 182 = 60 seconds, so the time reads 0:01:00. The hour wraps at 24 and
  // the date stays that of kEpoch.
  long seconds = ticks_ * 10 / kTicksPer10Seconds;
  t.second = static_cast<int>(seconds % 60);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.hour = static_cast<int>(seconds / 3600 % 24);
  return t;
}

}  // namespace vexa::headless

// The headless PC: runs the program from a key script on virtual time, with no window.
// Scripted input is delivered only while the shell waits (wait_for_event), one step at a
// time, so a script behaves like a user who waits for each result.
#pragma once
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/key_script.h"
#include "hosts/headless/script_harness.h"
#include "hosts/posix/mouse_driver_state.h"
#include "hosts/posix/posix_pc.h"

namespace vexa::headless {

enum class FileOp { kOpen, kCreate, kLength, kRead, kWrite, kClose, kCount };

// The n-th call of an operation fails once as a critical error, or (a write only) meets a
// full disk: half of its bytes are written and the call reports the short count.
struct DiskFault {
  FileOp op;
  int nth;
  uint8_t code;
  bool device;  // a non-disk device error
  bool full = false;
};

struct HeadlessOptions {
  std::vector<Step> script;
  // A script read as it runs, in place of `script`.
  std::shared_ptr<ScriptReader> reader;
  bool no_mouse = false;
  std::vector<DiskFault> faults;
  posix::PrinterOptions printer;
  // Core tick checks (the core's steps) a computation may make without waiting for a key;
  // after that many ON breaks it, as {break} would, and again after each further budget's
  // worth. 0: no budget.
  long compute_budget = 0;
  // Whether the screen is drawn while the calculator computes. The program's own run turns
  // it off: its output commands run only while the program waits, after the key wait has
  // drawn the LCD.
  bool screen_seen_while_computing = true;
};

// Parses "OP:N:CODE", "OP:N:CODE:device" or "write:N:full".
bool parse_disk_fault(const std::string& text, DiskFault* fault);

class HeadlessPc : public posix::PosixPc {
 public:
  explicit HeadlessPc(HeadlessOptions options);

  bool can_show_graphics() override { return true; }
  void set_video_mode(pc::VideoMode mode) override;
  pc::VideoMode video_mode() override { return mode_; }
  uint8_t* graphics() override { return graphics_; }
  uint16_t* text_cells() override { return text_; }
  void set_text_cursor(int, int) override {}
  void screen_changed() override {}
  bool screen_seen_while_computing() override { return options_.screen_seen_while_computing; }

  int read_key() override;
  bool shift_held() override { return shift_; }
  bool quit_requested() override { return ended_; }
  std::string clipboard_text() override { return clipboard_; }
  void set_clipboard_text(const std::string& text) override { clipboard_ = text; }
  void show_note(const std::string& note) override { note_ = note; }
  // The last note shown (a window would have it in its title), empty when none.
  const std::string& note() const { return note_; }

  bool mouse_installed() override { return !options_.no_mouse; }
  bool mouse_reset() override;
  void mouse_show() override { ++visible_; }
  void mouse_hide() override { --visible_; }
  void mouse_state(int* x, int* y, int* buttons) override;
  void mouse_set_position(int x, int y) override;
  int mouse_presses(int button, int* x, int* y) override;
  void mouse_set_x_limits(int min, int max) override;
  void mouse_set_y_limits(int min, int max) override;
  void mouse_set_pointer(int, int, const uint16_t*, const uint16_t*) override {}
  void mouse_set_event_handler(int event_mask, pc::MouseEventHandler handler) override;
  void mouse_light_pen_off() override {}
  void mouse_set_mickey_ratio(int, int) override {}
  void mouse_set_double_speed(int) override {}
  void mouse_save_state() override {}
  void mouse_restore_state() override {}

  void set_tick_handler(pc::TickHandler handler) override { tick_handler_ = handler; }
  void poll_ticks() override;
  long poll_ticks_batch(long checks) override;
  void count_tick_checks(long checks) override;
  QuietTicks take_quiet_ticks() override;
  void wait_for_event() override;

  int file_open_read(const char* name) override;
  int file_create(const char* name, bool exclusive) override;
  int file_create_beside(const char* target, std::string* name) override;
  int file_open_write(const char* name) override;
  long file_length(int handle) override;
  int file_read(int handle, void* buf, int count) override;
  int file_write(int handle, const void* buf, int count) override;
  int file_close(int handle) override;

  void beep() override { ++bells_; }
  int bells() const { return bells_; }  // rung so far (the headless bell is silent)
  pc::DateTime now() override;

  // What the script harness does to the PC: a typed key, the mouse, time passing, a break.
  void type_key(int key, bool shift);
  void move_pointer(int x, int y);
  void press(int button, int x, int y);
  void release(int button);
  void pass_ticks(long n);  // n >= 1 ticks, the first now, the others at the next waits
  void arm_break() { break_armed_ = true; }
  long ticks() const { return ticks_; }  // virtual time so far, counted at every key wait

 private:
  void run_tick();
  const DiskFault* fault_now(FileOp op);

  HeadlessOptions options_;
  ScriptHarness harness_;
  bool ended_ = false;

  pc::VideoMode mode_ = pc::VideoMode::kStartup;
  uint8_t graphics_[pc::kScreenBytes] = {};
  uint16_t text_[pc::kTextCols * pc::kTextRows] = {};

  struct TypedKey {
    int key;
    bool shift;
  };
  std::deque<TypedKey> keys_;
  bool shift_ = false;
  std::string clipboard_;
  std::string note_;
  int bells_ = 0;

  int visible_ = 0;
  posix::MouseDriverState mouse_;

  pc::TickHandler tick_handler_ = nullptr;
  long ticks_ = 0;          // virtual time
  long wait_ticks_ = 0;     // ticks left of a {wait}
  long polls_ = 0;          // core tick checks since the last tick
  long computed_ = 0;       // core tick checks since the last wait
  long quiet_ticks_ = 0;    // ticks left to the shell since the last count
  bool break_armed_ = false;

  int op_calls_[static_cast<int>(FileOp::kCount)] = {};
};

}  // namespace vexa::headless

// A PC that records what the shell asks of it: a graphics surface, and a mouse driver
// with limits, pointer shape, press counters and button state set by the test.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "hosts/posix/posix_pc.h"

namespace vexa::test {

// Stands in for the machine under test by turning driver calls into plain public fields. A test
// fills in the pointer, button and press fields, lets the shell run, then reads back what the
// overrides stored. Setters overwrite the last value, while resets and placed build up over the
// object's life. Keys, ticks and the printer are stubs that do nothing or answer zero.
class FakePc : public posix::PosixPc {
 public:
  std::array<uint8_t, pc::kScreenBytes> screen{};
  std::array<uint16_t, pc::kTextCols * pc::kTextRows> text{};
  int x_min = 0, x_max = 639, y_min = 0, y_max = 199;
  // Stays at -1 until mouse_set_pointer is called.
  int hot_x = -1, hot_y = -1;
  // The masks are kept as the caller's pointers, not copied, so those arrays must still exist when
  // a test reads them.
  const uint16_t* cursor_mask = nullptr;
  const uint16_t* screen_mask = nullptr;
  int pointer_x = 0, pointer_y = 0;
  int buttons = 0;
  int left_presses = 0, right_presses = 0;
  int press_x = 0, press_y = 0;
  int shown = 0;  // driver's show counter: shows minus hides
  int resets = 0;
  bool reset_answers = true;
  int mickey_x = 0, mickey_y = 0, double_speed = 0;
  bool light_pen_off = false;
  int event_mask = 0;
  pc::MouseEventHandler handler = nullptr;
  // Positions passed to mouse_set_position, in call order; a test that writes pointer_x directly
  // leaves no entry here.
  std::vector<std::pair<int, int>> placed;

  bool can_show_graphics() override { return true; }
  void set_video_mode(pc::VideoMode m) override { mode = m; }
  pc::VideoMode video_mode() override { return mode; }
  uint8_t* graphics() override { return screen.data(); }
  uint16_t* text_cells() override { return text.data(); }
  void set_text_cursor(int, int) override {}
  void screen_changed() override {}
  int read_key() override { return 0; }
  bool shift_held() override { return false; }
  bool mouse_installed() override { return true; }
  bool mouse_reset() override {
    // Counted even when reset_answers makes the call report failure; no other field is put back.
    ++resets;
    return reset_answers;
  }
  void mouse_show() override { ++shown; }
  void mouse_hide() override { --shown; }
  void mouse_state(int* x, int* y, int* b) override {
    *x = pointer_x;
    *y = pointer_y;
    *b = buttons;
  }
  void mouse_set_position(int x, int y) override {
    pointer_x = x;
    pointer_y = y;
    placed.emplace_back(x, y);
  }
  int mouse_presses(int button, int* x, int* y) override {
    *x = press_x;
    *y = press_y;
    // Reading a counter clears it, and only the one asked for: with left_presses at 2, two calls
    // return 2 and then 0. A button other than the left reads the right counter.
    int& n = button == pc::kMouseLeft ? left_presses : right_presses;
    const int r = n;
    n = 0;
    return r;
  }
  void mouse_set_x_limits(int lo, int hi) override { x_min = lo, x_max = hi; }
  void mouse_set_y_limits(int lo, int hi) override { y_min = lo, y_max = hi; }
  void mouse_set_pointer(int hx, int hy, const uint16_t sm[16], const uint16_t cm[16]) override {
    hot_x = hx, hot_y = hy, screen_mask = sm, cursor_mask = cm;
  }
  void mouse_set_event_handler(int mask, pc::MouseEventHandler h) override {
    event_mask = mask, handler = h;
  }
  void mouse_light_pen_off() override { light_pen_off = true; }
  void mouse_set_mickey_ratio(int h, int v) override { mickey_x = h, mickey_y = v; }
  void mouse_set_double_speed(int m) override { double_speed = m; }
  void mouse_save_state() override {}
  void mouse_restore_state() override {}
  void set_tick_handler(pc::TickHandler) override {}
  void poll_ticks() override {}
  void wait_for_event() override {}
  uint8_t printer_print(uint8_t) override { return 0; }
  uint8_t printer_status() override { return 0; }

  // Rows are 80 bytes with the leftmost pixel in the top bit: x = 10, y = 1 tests byte 81 with
  // mask 0x20.
  bool white(int x, int y) const { return screen[y * 80 + x / 8] & (0x80 >> (x % 8)); }

 private:
  pc::VideoMode mode = pc::VideoMode::kGraphics;
};

}  // namespace vexa::test

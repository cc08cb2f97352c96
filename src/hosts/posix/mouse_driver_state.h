// The emulated mouse driver's state that the hosts share: the pointer position within its
// limits, the buttons held, the presses counted per button, the pointer shape and the event
// handler. Each host's Pc holds one, feeds it the host's input and answers the driver's calls
// from it.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "pc/pc.h"

namespace vexa::posix {

struct MouseDriverState {
  static constexpr int kPointerRows = 16;

  int x = pc::kScreenWidth / 2, y = pc::kScreenHeight / 2;
  int buttons = 0;  // bit 0 left, bit 1 right
  int min_x = 0, max_x = pc::kScreenWidth - 1, min_y = 0, max_y = pc::kScreenHeight - 1;
  int presses[2] = {0, 0};
  int press_x[2] = {0, 0}, press_y[2] = {0, 0};
  int event_mask = 0;
  pc::MouseEventHandler handler = nullptr;
  int hot_x = 0, hot_y = 0;
  std::array<uint16_t, kPointerRows> screen_mask{}, cursor_mask{};
  bool shape_set = false;
  // The mickey ratio (mickeys per 8 pixels): above the default the pointer moves slower than
  // the host's, by the host's motion scaled down, the fractions of pixels carried on.
  static constexpr int kDefaultMickeysX = 8, kDefaultMickeysY = 16;
  int mickeys_x = kDefaultMickeysX, mickeys_y = kDefaultMickeysY;
  double carry_x = 0, carry_y = 0;

  // The driver's reset: limits of the whole screen, no presses counted, no event handler. The
  // host then puts the pointer in the middle of the screen.
  void reset() {
    min_x = 0;
    max_x = pc::kScreenWidth - 1;
    min_y = 0;
    max_y = pc::kScreenHeight - 1;
    presses[0] = presses[1] = 0;
    handler = nullptr;
    event_mask = 0;
  }

  void set_position(int to_x, int to_y) {
    x = std::clamp(to_x, min_x, max_x);
    y = std::clamp(to_y, min_y, max_y);
  }

  // Limits given in either order are kept on the screen; the pointer moves inside them.
  void set_x_limits(int a, int b) {
    min_x = std::clamp(std::min(a, b), 0, pc::kScreenWidth - 1);
    max_x = std::clamp(std::max(a, b), 0, pc::kScreenWidth - 1);
    x = std::clamp(x, min_x, max_x);
  }
  void set_y_limits(int a, int b) {
    min_y = std::clamp(std::min(a, b), 0, pc::kScreenHeight - 1);
    max_y = std::clamp(std::max(a, b), 0, pc::kScreenHeight - 1);
    y = std::clamp(y, min_y, max_y);
  }

  // Moves the pointer to (to_x, to_y) within the limits; false when it stays where it was.
  bool move_to(int to_x, int to_y) {
    to_x = std::clamp(to_x, min_x, max_x);
    to_y = std::clamp(to_y, min_y, max_y);
    if (to_x == x && to_y == y) return false;
    x = to_x;
    y = to_y;
    return true;
  }

  // A press of the button (kMouseLeft or kMouseRight) where the pointer is now: counted, held,
  // and a right press told to the event handler.
  void press(int button) {
    ++presses[button];
    press_x[button] = x;
    press_y[button] = y;
    buttons |= button_bit(button);
    if (button == pc::kMouseRight) notify(pc::kMouseRightPressed);
  }
  void release(int button) { buttons &= ~button_bit(button); }

  // The presses of the button since the last call, and where the last one was; the count
  // starts again. A button the driver does not know has none.
  int take_presses(int button, int* at_x, int* at_y) {
    if (button < 0 || button > 1) return 0;
    const int n = presses[button];
    presses[button] = 0;
    *at_x = press_x[button];
    *at_y = press_y[button];
    return n;
  }

  void set_pointer(int hot_spot_x, int hot_spot_y, const uint16_t screen[kPointerRows],
                   const uint16_t cursor[kPointerRows]) {
    hot_x = hot_spot_x;
    hot_y = hot_spot_y;
    std::copy(screen, screen + kPointerRows, screen_mask.begin());
    std::copy(cursor, cursor + kPointerRows, cursor_mask.begin());
    shape_set = true;
  }

  void set_event_handler(int mask, pc::MouseEventHandler to) {
    event_mask = mask;
    handler = to;
  }

  void set_mickey_ratio(int horizontal, int vertical) {
    if (horizontal > 0) mickeys_x = horizontal;
    if (vertical > 0) mickeys_y = vertical;
    carry_x = carry_y = 0;
  }
  bool slowed() const { return mickeys_x != kDefaultMickeysX || mickeys_y != kDefaultMickeysY; }
  // The pointer's move in whole pixels for a host motion of (dx, dy) screen pixels.
  void slowed_motion(double dx, double dy, int* mx, int* my) {
    carry_x += dx * kDefaultMickeysX / mickeys_x;
    carry_y += dy * kDefaultMickeysY / mickeys_y;
    *mx = static_cast<int>(carry_x);
    *my = static_cast<int>(carry_y);
    carry_x -= *mx;
    carry_y -= *my;
  }

  // The bit of a button (kMouseLeft or kMouseRight) in buttons.
  static int button_bit(int button) { return 1 << button; }

  // Calls the event handler when it asked for the event.
  void notify(int event) const {
    if (handler && (event_mask & event)) handler(event, x, y);
  }
};

}  // namespace vexa::posix

/*
 * Left presses are polled and turned into key positions, with auto-repeat for the arrow keys,
 * while movement and the right button arrive through an event handler. poll_mouse keeps the repeat
 * in g_shell between calls, and the key service ends it when a PC key is read or ON is taken. The
 * handler keeps the pointer off the LCD in the calculator view and leaves a flag for the right
 * button, which the key service tests on each pass.
 */
#include "shell/mouse_input.h"

#include <cstdlib>

#include "core/access/key_wait.h"
#include "pc/pc.h"
#include "shell/key_map.h"
#include "shell/key_table.h"
#include "shell/pointer_shape.h"

namespace vexa {

namespace {

// Slow-mouse speed: mickeys per 8 pixels, and the double-speed threshold.
constexpr int kSlowMickeysX = 16;
constexpr int kSlowMickeysY = 32;
constexpr int kSlowDoubleSpeed = 128;

struct Limits {
  int x_min, x_max, y_min, y_max;
};
constexpr Limits kCalculatorLimits{10, 595, 3, 179};
constexpr Limits kDisplayLimits{90, 595, 3, 28};

// The event handler's regions: bit 0 right of kRegionX, bit 1 below kRegionY; region 3 is
// the LCD area of the calculator view.
constexpr int kRegionX = 301;
constexpr int kRegionY = 31;
constexpr int kRegionRight = 1;
constexpr int kRegionBelow = 2;
constexpr int kRegionLcd = kRegionRight | kRegionBelow;
constexpr int kInitialRegion = kRegionBelow;
// The last column and row that still count as outside the LCD: x = 300 and y = 30.
constexpr int kPushX = kRegionX - 1;
constexpr int kPushY = kRegionY - 1;

// In ticks, and the test is strictly greater: the first repeat needs 16 ticks, each later one 2.
constexpr int kFirstRepeatDelay = 15;
constexpr int kNextRepeatDelay = 1;
constexpr int kLeftButtonDown = 1;

bool mouse() { return g_shell.has_mouse; }

}  // namespace

bool reset_mouse_driver() {
  if (!mouse()) return false;
  pc::Pc& pc = pc::the_pc();
  if (!pc.mouse_reset()) return false;
  pc.mouse_light_pen_off();
  if (g_shell.slow_mouse) {
    pc.mouse_set_mickey_ratio(kSlowMickeysX, kSlowMickeysY);
    pc.mouse_set_double_speed(kSlowDoubleSpeed);
  }
  return true;
}

void set_pointer_for_view(View view) {
  if (!mouse()) return;
  pc::Pc& pc = pc::the_pc();
  const Limits& l = view == View::kDisplay ? kDisplayLimits : kCalculatorLimits;
  pc.mouse_set_x_limits(l.x_min, l.x_max);
  pc.mouse_set_y_limits(l.y_min, l.y_max);
  pc.mouse_set_pointer(kPointerHotX, kPointerHotY, kPointerScreenMask,
                       g_shell.reverse_video ? kPointerCursorMaskReverse : kPointerCursorMask);
}

void install_mouse_handler() {
  if (!mouse()) return;
  g_shell.mouse_region = kInitialRegion;
  pc::the_pc().mouse_set_event_handler(pc::kMouseMoved | pc::kMouseRightPressed,
                                       on_mouse_event);
}

void place_pointer(int x, int y) {
  if (mouse()) pc::the_pc().mouse_set_position(x, y);
}

void show_pointer() {
  if (mouse()) pc::the_pc().mouse_show();
}

void hide_pointer() {
  if (mouse()) pc::the_pc().mouse_hide();
}

// The positions are thrown away; reading a button's press count uses it up, so earlier clicks do
// not turn into keys.
void discard_presses() {
  if (!mouse()) return;
  int x, y;
  pc::the_pc().mouse_presses(pc::kMouseLeft, &x, &y);
  pc::the_pc().mouse_presses(pc::kMouseRight, &x, &y);
}

void stop_auto_repeat() { g_shell.repeat_key = kNoKey; }

int poll_mouse() {
  if (!mouse()) return kNoKey;
  pc::Pc& pc = pc::the_pc();
  int result = kNoKey;
  int x = 0, y = 0;
  if (pc.mouse_presses(pc::kMouseLeft, &x, &y) > 0) {
    const int p = hit_test_face(x, y);
    if (p != kNoKey) {
      g_shell.key_highlight = p;
      result = p;
    }
    // A press anywhere but on an arrow, even off the keys, ends a running repeat.
    if (is_arrow_position(p)) {
      g_shell.repeat_key = p;
      g_shell.repeat_last_tick = g_shell.tick_count;
      g_shell.repeat_delay = kFirstRepeatDelay;
    } else {
      stop_auto_repeat();
    }
  }
  if (g_shell.repeat_key != kNoKey) {
    int buttons = 0;
    pc.mouse_state(&x, &y, &buttons);
    // A click already released by now still returns its key from above; only the repeat is
    // dropped.
    if (!(buttons & kLeftButtonDown)) {
      stop_auto_repeat();
    } else {
      // A 16-bit tick count that wrapped still gives the short distance.
      const int diff = std::abs(static_cast<int16_t>(
          static_cast<uint16_t>(g_shell.tick_count - g_shell.repeat_last_tick)));
      // From tick 65530 to tick 10 the distance is 16, which passes the first delay of 15.
      if (diff > g_shell.repeat_delay) {
        result = g_shell.repeat_key;
        g_shell.key_highlight = result;
        g_shell.repeat_last_tick = g_shell.tick_count;
        g_shell.repeat_delay = kNextRepeatDelay;
      }
    }
  }
  return result;
}

void on_mouse_event(int events, int x, int y) {
  if (events & pc::kMouseMoved) {
    const int region = (x >= kRegionX ? kRegionRight : 0) | (y >= kRegionY ? kRegionBelow : 0);
    if (region == kRegionLcd) {
      // mouse_region is never set to the LCD region, so it tells from which side the pointer came.
      // From above right it keeps x and goes back to y = 30, from below left it keeps y and goes
      // back to x = 300, and from above left both are reset.
      switch (g_shell.mouse_region) {
        case 0: place_pointer(kPushX, kPushY); break;
        case kRegionRight: place_pointer(x, kPushY); break;
        default: place_pointer(kPushX, y); break;
      }
    } else {
      g_shell.mouse_region = region;
    }
  }
  if (events & pc::kMouseRightPressed) {
    // key_service clears this on entry and turns it into the ON bit during its wait.
    g_shell.right_button_pressed = 1;
    request_break();
  }
}

}  // namespace vexa

// The key service: redraws the LCD, shows the pointer and waits for PC input until it
// becomes a calculator key, handling the view switch, the utility menu and EXIT itself.
#include "shell/key_service.h"

#include "core/access/key_wait.h"
#include "core/base/contexts.h"
#include "core/base/flags.h"
#include "pc/pc.h"
#include "shell/clipboard.h"
#include "shell/console.h"
#include "shell/exit_request.h"
#include "shell/key_map.h"
#include "shell/mouse_input.h"
#include "shell/paste.h"
#include "shell/pc_screen.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell/utility_hook.h"

namespace vexa {
namespace {

constexpr uint8_t kOnBit = bit_of(flags::kBreak);       // in the ON flag byte
constexpr uint8_t kSecondBit = bit_of(flags::kSecond);  // in the shift flag byte
constexpr int kKeyPosSecond = 5;
constexpr int kKeyPosAlpha = 10;
constexpr int kShiftedAlphaOn = kKeyPosOn + kAlphaOffset;  // 151
constexpr int kShiftedSecondOn = kKeyPosOn + kSecondOffset;  // 98 (OFF)

// Redraws the LCD in the current view's size.
void redraw_lcd() { draw_view(g_shell.current_view, ViewParts::kLcd); }

void redraw_highlight_if_moved() {
  if (g_shell.key_highlight == g_shell.drawn_key_highlight) return;
  hide_pointer();
  toggle_key_rectangle(g_shell.drawn_key_highlight);
  toggle_key_rectangle(g_shell.key_highlight);
  g_shell.drawn_key_highlight = g_shell.key_highlight;
  show_pointer();
}

int return_to_core(int code) {
  hide_pointer();
  g_shell.core_running = 1;
  return code;
}

// A key position from the PC key read (when there was one) or the mouse, or kNoKey.
int read_input(int key) {
  if (key != 0) {
    stop_auto_repeat();
    return map_pc_key(key, pc::the_pc().shift_held());
  }
  if (g_shell.has_mouse) return poll_mouse();
  return kNoKey;
}

// A paste goes on while the user leaves it alone and the calculator takes its keys: ESC
// stops it, another key typed stops it and is taken as usual, and so does an error.
// The key code of the next pasted key, or -1 when there is none.
int pasted_key(int typed) {
  if (!paste_running()) return -1;
  if (typed != 0 || calculator_context() == ctx::kErrorMenu) {
    stop_paste();
    return -1;
  }
  const int code = next_pasted_key();
  redraw_highlight_if_moved();
  return code;
}

}  // namespace

int key_service() {
  pc::Pc& pc = pc::the_pc();
  g_shell.core_running = 0;
  g_shell.right_button_pressed = 0;
  discard_presses();
  redraw_lcd();
  show_pointer();

  for (;;) {
    if (exit_requested()) shutdown();
    if (g_shell.right_button_pressed) g_shell.on_flags_copy |= kOnBit;
    if (g_shell.on_flags_copy & kOnBit) {
      stop_paste();
      if (g_shell.shift_flags_copy & kSecondBit) shutdown();
      hide_pointer();
      if (g_shell.current_view == View::kCalculator) {
        g_shell.key_highlight = kKeyPosOn;
        redraw_highlight_if_moved();
        hide_pointer();
      }
      g_shell.core_running = 1;
      stop_auto_repeat();
      return 0;
    }

    const int key = poll_key();
    if (key == pc::kKeyEsc && paste_running()) {
      stop_paste();
      continue;
    }
    const int pasted = pasted_key(key);
    if (pasted >= 0) return return_to_core(pasted);
    if (key == pc::kKeyCtrlC) {
      copy_result();
      continue;
    }
    if (key == pc::kKeyCtrlV) {
      paste_clipboard();
      continue;
    }
    int pos = read_input(key);
    redraw_highlight_if_moved();
    if (pos == kNoKey) {
      pc.wait_for_event();
      continue;
    }
    if (pos == kKeyPosDisplay) {
      switch_view();
      g_shell.key_highlight = kKeyPosDisplay;
      g_shell.drawn_key_highlight = kNoKey;
      continue;
    }
    if (pos == kKeyPosUtils) {
      open_utility_screen();
      discard_presses();
      g_shell.key_highlight = kKeyPosUtils;
      g_shell.drawn_key_highlight = kNoKey;
      continue;
    }
    if (pos == kKeyPosExit) shutdown();

    int shifted = apply_shift(pos);
    redraw_highlight_if_moved();
    int code = lookup_key_code(shifted);
    if (code != 0) return return_to_core(code);
    if (pos == kKeyPosSecond || pos == kKeyPosAlpha) {
      hide_pointer();
      g_shell.shift_changed = 1;
      return kWaitAgain;
    }
    if (shifted == kKeyPosOn || shifted == kShiftedAlphaOn) {
      g_shell.on_flags_copy |= kOnBit;
      return return_to_core(0);
    }
    if (shifted == kShiftedSecondOn) shutdown();
  }
}

}  // namespace vexa

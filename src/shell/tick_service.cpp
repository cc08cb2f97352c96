// The timer tick: blinks the cursor while the core waits, and while it computes keeps the
// LCD on the screen current, the busy mark drawn and ESC turned into the break request.
#include "core/access/key_wait.h"
#include "pc/pc.h"
#include "shell/console.h"
#include "shell/exit_request.h"
#include "shell/key_service.h"
#include "shell/paste.h"
#include "shell/pc_screen.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

// Draws the LCD in the current view, unless the screen already shows it as it is.
void refresh() {
  g_shell.refresh_countdown = static_cast<uint16_t>(g_shell.refresh_interval);
  if (lcd_drawn_as_now(g_shell.current_view)) return;
  if (g_shell.current_view == View::kCalculator) draw_lcd_small();
  if (g_shell.current_view == View::kDisplay) draw_lcd_large();
}

void tick_while_waiting() {
  if (g_shell.shift_changed) {
    g_shell.shift_changed = 0;
    show_cursor();
    refresh();
  } else if (blink_cursor()) {
    refresh();
  }
}

// What a quiet tick knows of the PC: no key to give, no end to ask for, and whether the screen
// is seen (it stays as it was when the ticks were granted).
struct Quiet {
  bool quiet;
  bool screen_seen;
};

// A PC key value or 0, as poll_key gives it; on a quiet tick the PC has none to give.
int tick_key(Quiet q) {
  if (!q.quiet) return poll_key();
  return exit_signalled() ? kPcKeyEsc : 0;
}

void tick_while_computing(Quiet q) {
  if (calculator_busy()) {
    redraw_busy_mark();
    // Keys typed while the calculator computes are lost; each stops a paste, and ESC breaks.
    for (int key = tick_key(q); key != 0; key = tick_key(q)) {
      stop_paste();
      if (key == kPcKeyEsc) {
        request_break();
        break;
      }
    }
  }
  if (--g_shell.refresh_countdown > 0) return;
  if (q.quiet ? q.screen_seen : pc::the_pc().screen_seen_while_computing())
    refresh();
  else
    g_shell.refresh_countdown = static_cast<uint16_t>(g_shell.refresh_interval);
}

void run_tick(Quiet q) {
  ++g_shell.tick_count;
  if (!g_shell.refresh_enabled || g_shell.tick_in_progress) return;
  g_shell.tick_in_progress = true;
  if (g_shell.core_running == 0)
    tick_while_waiting();
  else
    tick_while_computing(q);
  g_shell.tick_in_progress = false;
}

}  // namespace

void tick_service() { run_tick({false, false}); }

void quiet_tick_service(bool screen_seen) { run_tick({true, screen_seen}); }

void set_lcd_refresh(bool on) { g_shell.refresh_enabled = on; }

void install_tick_service() { pc::the_pc().set_tick_handler(tick_service); }

void remove_tick_service() { pc::the_pc().set_tick_handler(nullptr); }

}  // namespace vexa

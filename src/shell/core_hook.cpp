// The key-wait hook: the core calls it as an ordinary function, so the shell's context is
// simply the call itself and the core's state is untouched across it.
#include <algorithm>

#include "core/access/key_wait.h"
#include "core/base/hook.h"
#include "pc/pc.h"
#include "shell/key_service.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

// The tick checks from the last call of the PC's batch to the next. The core counts them down
// in parts: while the PC leaves ticks to the shell, one quiet period a part, each ending in a
// tick the shell runs itself; then the rest of the batch.
long g_check_batch = 1;
long g_checks_counted = 0;  // of the batch, in the parts already counted down
long g_quiet_left = 0;      // quiet ticks still to come in the batch
long g_quiet_period = 0;
bool g_quiet_screen_seen = false;

long current_part() { return g_quiet_left > 0 ? g_quiet_period : g_check_batch - g_checks_counted; }

// The core stops computing: the checks of the batch made so far are counted now, so that a
// host counting them (the headless virtual time) sees each where it was made.
void count_checks_made() {
  const long left = tick_checks_left();
  const long made = g_checks_counted + current_part() - left;
  if (made <= 0) return;
  pc::the_pc().count_tick_checks(made);
  g_check_batch = left;
  g_checks_counted = 0;
  g_quiet_left = 0;
}

// The key service works on copies of the key flag bytes; after each round the bits it owns
// go back to the image.
int shell_wait_key() {
  count_checks_made();
  const KeyFlagBytes bytes = key_flag_bytes();
  g_shell.on_flags_copy = bytes.on;
  g_shell.shift_flags_copy = bytes.shift;
  g_shell.mode_flags_copy = bytes.mode;
  for (;;) {
    int result = key_service();
    put_back_key_flags(g_shell.on_flags_copy, g_shell.shift_flags_copy);
    if (result != kWaitAgain) return result;
  }
}

void shell_tick_check() {
  if (g_quiet_left > 0) {
    --g_quiet_left;
    g_checks_counted += g_quiet_period;
    quiet_tick_service(g_quiet_screen_seen);
    defer_tick_checks(current_part());
    return;
  }
  pc::Pc& pc = pc::the_pc();
  g_check_batch = std::max(pc.poll_ticks_batch(g_check_batch), 1L);
  g_checks_counted = 0;
  const pc::Pc::QuietTicks quiet = pc.take_quiet_ticks();
  if (quiet.count > 0 && quiet.period == g_check_batch) {
    g_quiet_left = quiet.count;
    g_quiet_period = quiet.period;
    g_quiet_screen_seen = pc.screen_seen_while_computing();
    g_check_batch = quiet.period * (quiet.count + 1);
  }
  defer_tick_checks(current_part());
}

void shell_enable_refresh() { set_lcd_refresh(true); }

}  // namespace

void install_core_hooks() {
  CoreHooks hooks;
  hooks.wait_key = shell_wait_key;
  hooks.tick_check = shell_tick_check;
  hooks.enable_refresh = shell_enable_refresh;
  set_core_hooks(hooks);
  g_check_batch = 1;
  g_checks_counted = 0;
  g_quiet_left = 0;
}

}  // namespace vexa

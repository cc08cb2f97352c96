// The key-wait hook: the core calls it as an ordinary function, so the shell's context is
// simply the call itself and the core's state is untouched across it.
#include "core/access/key_wait.h"
#include "core/base/hook.h"
#include "pc/pc.h"
#include "shell/key_service.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

// The tick checks the core's countdown stands for since the PC last counted them.
long g_check_batch = 1;

// The core stops computing: the checks of the batch made so far are counted now, so that a
// host counting them (the headless virtual time) sees each where it was made.
void count_checks_made() {
  const long left = tick_checks_left();
  if (left >= g_check_batch) return;
  pc::the_pc().count_tick_checks(g_check_batch - left);
  g_check_batch = left;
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
  g_check_batch = pc::the_pc().poll_ticks_batch(g_check_batch);
  if (g_check_batch < 1) g_check_batch = 1;
  defer_tick_checks(g_check_batch);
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
}

}  // namespace vexa

// The key-wait hook: the core calls it as an ordinary function, so the shell's context is
// simply the call itself and the core's state is untouched across it.
#include "core/base/hook.h"
#include "core/memory/ram.h"
#include "pc/pc.h"
#include "shell/key_service.h"
#include "shell/shell_state.h"

namespace vexa {
namespace {

constexpr int kOnFlagByte = 5;
constexpr int kShiftFlagByte = 1;
constexpr int kModeFlagByte = 2;
// The bits that the key service owns in its working copies: ON in flag byte 5, 2nd, ALPHA
// and ALPHA-lock in flag byte 1. The other bits stay as the RAM image has them, so the
// cursor state that the tick service changes during the wait (flags::kCursorShown) is not lost.
constexpr uint8_t kOnBits = 0x10;
constexpr uint8_t kShiftBits = 0x38;

void write_back(int byte, uint8_t copy, uint8_t owned) {
  set_flag_byte(byte, static_cast<uint8_t>((flag_byte(byte) & ~owned) | (copy & owned)));
}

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

int shell_wait_key() {
  count_checks_made();
  g_shell.on_flags_copy = flag_byte(kOnFlagByte);
  g_shell.shift_flags_copy = flag_byte(kShiftFlagByte);
  g_shell.mode_flags_copy = flag_byte(kModeFlagByte);
  for (;;) {
    int result = key_service();
    write_back(kOnFlagByte, g_shell.on_flags_copy, kOnBits);
    write_back(kShiftFlagByte, g_shell.shift_flags_copy, kShiftBits);
    if (result != kWaitAgain) return result;
  }
}

void shell_tick_check() {
  g_check_batch = pc::the_pc().poll_ticks_batch(g_check_batch);
  if (g_check_batch < 1) g_check_batch = 1;
  defer_tick_checks(g_check_batch);
}

void shell_enable_refresh() { g_shell.refresh_enabled = true; }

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

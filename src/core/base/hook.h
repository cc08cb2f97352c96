// The two meeting points between the calculator core and the shell around it.
// The core calls core_wait_key() whenever it needs a key and core_tick_check() from its long
// loops; the shell installs the functions behind them before it starts the core.
#pragma once

namespace vexa {

struct CoreHooks {
  int (*wait_key)() = nullptr;    // key code 1-255, or 0 for ON
  void (*tick_check)() = nullptr; // runs any tick work that is due
  void (*enable_refresh)() = nullptr;  // lets the tick service draw the LCD
};

void set_core_hooks(const CoreHooks& hooks);

// Key code 1-255, or 0 for ON (flags::kBreak is then set).
int core_wait_key();
// Cheap check called from long loops so the tick service can run while the core computes.
// Inline, as the evaluator makes one for every token it reads.
namespace hook_detail {
extern void (*g_tick_check)();
}
inline void core_tick_check() {
  if (hook_detail::g_tick_check) hook_detail::g_tick_check();
}
// Called by the core entries once the image is ready: the shell may now draw the LCD on its
// timer tick.
void enable_lcd_refresh();

// Thrown by the shell's shutdown to unwind through the core back to main().
// The core must never swallow it (no catch (...) in the core).
struct ShutdownRequest {
  int exit_status;
};

}  // namespace vexa

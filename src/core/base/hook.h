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
// Inline, as the evaluator makes one for every token it reads: on the common path it only
// counts down the checks that may still pass before the installed tick check must run.
namespace hook_detail {
extern void (*g_tick_check)();
extern long g_checks_left;
void tick_check_due();
}  // namespace hook_detail
inline void core_tick_check() {
  if (--hook_detail::g_checks_left <= 0) hook_detail::tick_check_due();
}
// Makes n tick checks at once when none of them is the one that calls the installed tick
// check (true); otherwise makes none (false), and the caller makes them one by one.
inline bool core_tick_checks_at_once(long n) {
  if (hook_detail::g_checks_left <= n) return false;
  hook_detail::g_checks_left -= n;
  return true;
}
// For the installed tick check: the next n - 1 checks (n >= 1) pass without calling it, the
// n-th calls it. Each call of it starts from 1 (every check calls it) until it says otherwise.
void defer_tick_checks(long n);
// The checks still to pass before the tick check is called (1: the next one calls it).
long tick_checks_left();
// The installed tick check looks at no computing state of the core (registers, stacks, the
// parse pointer, variables): what it does (the break request, the busy mark, the LCD drawn on
// the screen) is the same whether it runs before or after the work between two checks. So
// the evaluator may call it for the n-th check ahead of the work before that check (see
// core/eval/tick_checks.h). When it must then make those checks one by one after all: the
// next n - 1 checks pass, and the n-th, in place of calling the tick check, calls `redo`,
// which does again what that call did that a check would see, and leaves the countdown where
// the tick check left it.
void redo_tick_check_at(long n, void (*redo)());
// Called by the core entries once the image is ready: the shell may now draw the LCD on its
// timer tick.
void enable_lcd_refresh();

// Thrown by the shell's shutdown to unwind through the core back to main().
// The core must never swallow it (no catch (...) in the core).
struct ShutdownRequest {
  int exit_status;
};

}  // namespace vexa

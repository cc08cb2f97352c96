#include "core/base/hook.h"

namespace vexa {
namespace hook_detail {
void (*g_tick_check)() = nullptr;
long g_checks_left = 1;

// Without an installed tick check there is nothing to call: the countdown only runs out
// again after this many checks.
constexpr long kChecksWithoutHook = 1L << 30;

// The call redo_tick_check_at put in place of the tick check's, and the countdown after it.
void (*g_redo)() = nullptr;
long g_checks_after_redo = 1;

void tick_check_due() {
  if (g_redo) {
    void (*redo)() = g_redo;
    g_redo = nullptr;
    g_checks_left = g_checks_after_redo;
    redo();
    return;
  }
  if (!g_tick_check) {
    g_checks_left = kChecksWithoutHook;
    return;
  }
  g_checks_left = 1;
  g_tick_check();
}
}  // namespace hook_detail
namespace {
CoreHooks g_hooks;
}

void set_core_hooks(const CoreHooks& hooks) {
  g_hooks = hooks;
  hook_detail::g_tick_check = hooks.tick_check;
  hook_detail::g_checks_left = 1;
  hook_detail::g_redo = nullptr;
}

void defer_tick_checks(long n) { hook_detail::g_checks_left = n < 1 ? 1 : n; }

long tick_checks_left() { return hook_detail::g_checks_left; }

void redo_tick_check_at(long n, void (*redo)()) {
  hook_detail::g_checks_after_redo = hook_detail::g_checks_left;
  hook_detail::g_redo = redo;
  hook_detail::g_checks_left = n;
}

int core_wait_key() { return g_hooks.wait_key ? g_hooks.wait_key() : 0; }

void enable_lcd_refresh() {
  if (g_hooks.enable_refresh) g_hooks.enable_refresh();
}
}  // namespace vexa

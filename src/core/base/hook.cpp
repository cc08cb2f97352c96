#include "core/base/hook.h"

namespace vexa {
namespace hook_detail {
void (*g_tick_check)() = nullptr;
long g_checks_left = 1;

// Without an installed tick check there is nothing to call: the countdown only runs out
// again after this many checks.
constexpr long kChecksWithoutHook = 1L << 30;

void tick_check_due() {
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
}

void defer_tick_checks(long n) { hook_detail::g_checks_left = n < 1 ? 1 : n; }

long tick_checks_left() { return hook_detail::g_checks_left; }

int core_wait_key() { return g_hooks.wait_key ? g_hooks.wait_key() : 0; }

void enable_lcd_refresh() {
  if (g_hooks.enable_refresh) g_hooks.enable_refresh();
}
}  // namespace vexa

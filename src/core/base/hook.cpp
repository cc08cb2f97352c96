/*
 * Keeps a copy of the shell's hooks and forwards the core's calls, treating a null hook as nothing
 * to do.
 */
#include "core/base/hook.h"

namespace vexa {
namespace hook_detail {
void (*g_tick_check)() = nullptr;
}
namespace {
CoreHooks g_hooks;
}

void set_core_hooks(const CoreHooks& hooks) {
  g_hooks = hooks;
  // Copied out for the inline core_tick_check; set both together.
  hook_detail::g_tick_check = hooks.tick_check;
}

int core_wait_key() { return g_hooks.wait_key ? g_hooks.wait_key() : 0; }

void enable_lcd_refresh() {
  if (g_hooks.enable_refresh) g_hooks.enable_refresh();
}


}  // namespace vexa

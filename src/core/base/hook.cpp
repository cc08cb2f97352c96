#include "core/base/hook.h"

namespace vexa {
namespace {
CoreHooks g_hooks;
}

void set_core_hooks(const CoreHooks& hooks) { g_hooks = hooks; }

int core_wait_key() { return g_hooks.wait_key ? g_hooks.wait_key() : 0; }

void enable_lcd_refresh() {
  if (g_hooks.enable_refresh) g_hooks.enable_refresh();
}

void core_tick_check() {
  if (g_hooks.tick_check) g_hooks.tick_check();
}

}  // namespace vexa

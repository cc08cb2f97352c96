/*
 * Holds one screen callback; setting another replaces it, and null removes it.
 */
#include "shell/utility_hook.h"

namespace vexa {
namespace {
UtilityScreen g_utility_screen = nullptr;
}

void set_utility_screen(UtilityScreen screen) { g_utility_screen = screen; }

void open_utility_screen() {
  if (g_utility_screen) g_utility_screen();
}

}  // namespace vexa

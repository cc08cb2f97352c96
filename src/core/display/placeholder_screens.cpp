// Stand-ins for screens that are not built yet.
#include "core/display/placeholder_screens.h"

#include "core/display/contexts.h"
#include "core/display/cursor.h"
#include "core/base/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

bool is_menu_key(uint8_t key) {
  uint8_t c = kKeyClasses[key] & kKeyClassMask;
  constexpr uint8_t kMenuClassA = 23, kMenuClassB = 24;
  return c == kMenuClassA || c == kMenuClassB || key == key::kMode;
}

}  // namespace

void placeholder_suspend() { cursor_disable(); }
void placeholder_leave() {}

void placeholder_enter() {
  set_flag(flags::kShadowOn);
  clear_flag(flags::kScrollAllowed);
  lcd_home_clear();
}

void placeholder_key(uint8_t) {}

// The overlay closes at once: the screen below is resumed, and any key but the one that
// opened it is handed on to that screen.
void placeholder_overlay_key(uint8_t key) {
  uint8_t below = ram_byte(ram::kPrevContext);
  if (below >= ctx::kCount) below = ctx::kHome;
  set_ram_byte(ram::kContext, below);
  if (!is_menu_key(key)) {
    push_front_key(key);
    return;
  }
  if (flag(flags::kSuspended)) {
    kEnterHandlers[below]();
    clear_flag(flags::kSuspended);
  }
}

void placeholder_graph_cursor() {}
void placeholder_mode_choice(bool) {}

}  // namespace vexa

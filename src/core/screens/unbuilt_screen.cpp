// The screens that are not built yet: a cleared display that ignores its keys.
#include "core/screens/unbuilt_screen.h"

#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"

namespace vexa {

void unbuilt_screen_suspend() { cursor_disable(); }
void unbuilt_screen_leave() {}

void unbuilt_screen_enter() {
  set_flag(flags::kShadowOn);
  clear_flag(flags::kScrollAllowed);
  lcd_home_clear();
}

void unbuilt_screen_key(uint8_t) {}

}  // namespace vexa

// The core's two entries, in a minimal form until the key loop exists: the memory reset or
// the warm-start settings, the LCD refresh enabled, then keys taken one at a time.
#include "core/core_entry.h"

#include "core/core_services.h"
#include "core/hook.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace vexa {
namespace {

[[noreturn]] void key_loop() {
  for (;;) {
    cursor_on();
    int key = core_wait_key();
    cursor_off();
    if (key == 0) clear_flag(flags::kBreak);  // ON: consume the break request
  }
}

}  // namespace

void core_cold_start() {
  reset_memory();
  set_flag(flags::kShadowOn);
  set_flag(flags::kCursorEnabled);
  set_flag(flags::kScrollAllowed);
  enable_lcd_refresh();
  cursor_on();
  core_wait_key();  // the first key only clears the start message
  cursor_off();
  key_loop();
}

void core_warm_start() {
  clear_flag(flags::kSecond);
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  set_ram_byte(ram::kContext, ram::kContextHome);
  set_ram_word(ram::kErrorTrapPos, 0);
  enable_lcd_refresh();
  key_loop();
}

}  // namespace vexa

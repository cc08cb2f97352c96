// The core's two entries: the cold start (memory reset with the start message) and the warm
// start (back to an empty home screen with all data as loaded); both end in the key loop.
#include "core/core_entry.h"

#include "core/display/contexts.h"
#include "core/display/cursor.h"
#include "core/display/home_screen.h"
#include "core/display/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/messages.h"
#include "core/hook.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace vexa {
namespace {

constexpr int kStartRow = 3;
constexpr int kStartCol = 2;

// The display steps of the memory reset: the start message on a clear screen, the cursor
// enabled, scrolling allowed, a fresh entry line.
void reset_display() {
  set_flag(flags::kShadowOn);
  lcd_clear();
  lcd_set_cursor(kStartRow, kStartCol);
  lcd_put_message(msg::kStart);
  lcd_home();
  set_flag(flags::kCursorEnabled);
  set_flag(flags::kScrollAllowed);
  start_entry_line();
}

// Contexts the loop can index, whatever the loaded image held.
void sanitize_contexts() {
  if (ram_byte(ram::kContext) >= ctx::kCount) set_ram_byte(ram::kContext, ctx::kHome);
  if (ram_byte(ram::kPrevContext) >= ctx::kCount) set_ram_byte(ram::kPrevContext, ctx::kHome);
}

}  // namespace

void core_cold_start() {
  reset_memory();
  reset_display();
  enable_lcd_refresh();
  cursor_on();
  core_wait_key();  // the first key only takes the start message away
  cursor_disable();
  lcd_clear();
  cursor_enable();
  key_loop();
}

void core_warm_start() {
  clear_flag(flags::kSecond);
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  sanitize_contexts();
  if (flag(flags::kSuspended)) kLeaveHandlers[ram_byte(ram::kPrevContext)]();
  switch_context(ctx::kHome);
  clear_flag(flags::kInsideNDeriv);
  set_ram_word(ram::kErrorTrapPos, 0);
  home_key(key::kClear);
  enable_lcd_refresh();
  key_loop();
}

}  // namespace vexa

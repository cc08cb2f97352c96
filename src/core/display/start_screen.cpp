/*
 * Resets memory, then builds the text screen's state on top of it: shadow, scrolling, entry line
 * and cursor. The call blocks in core_wait_key while the start message shows, and returns with a
 * clear screen and the cursor enabled.
 */
#include "core/display/start_screen.h"

#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/messages.h"
#include "core/base/hook.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace vexa {
namespace {
constexpr int kStartRow = 3;
constexpr int kStartCol = 2;
}  // namespace

void reset_memory_with_start_message() {
  reset_memory();
  set_flag(flags::kShadowOn);
  lcd_clear();
  lcd_set_cursor(kStartRow, kStartCol);
  lcd_put_message(msg::kStart);
  lcd_home();
  set_flag(flags::kCursorEnabled);
  set_flag(flags::kScrollAllowed);
  start_entry_line();
  enable_lcd_refresh();
  cursor_on();
  core_wait_key();  // the first key only takes the start message away
  cursor_disable();
  lcd_clear();
  cursor_enable();
}

}  // namespace vexa

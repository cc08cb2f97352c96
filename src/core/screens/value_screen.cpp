// The value-field screens: entering, leaving and the keys they share.
#include "core/screens/value_screen.h"

#include "core/base/error.h"
#include "core/base/key_codes.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/text_screen.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/screens/key_loop.h"
#include "core/screens/value_field.h"

namespace vexa {

void value_screen_start() {
  cursor_disable();
  set_flag(flags::kShadowOn);
  clear_flag(flags::kScrollAllowed);
  clear_flag(flags::kInsertMode);
  clear_flag(flags::kInverseVideo);
  lcd_home();
  lcd_clear();
}

void value_screen_enter(const ValueScreen& screen) {
  if (flag(flags::kSuspended)) {
    text_screen_resume();
  } else {
    value_screen_start();
    screen.draw();
  }
  cursor_enable();
}

void value_screen_leave(const ValueScreen& screen) {
  cursor_disable();
  with_error_trap([&screen] { screen.store_row(); }, [](uint8_t) {});
  value_field_done();
}

void value_screen_key(const ValueScreen& screen, uint8_t key) {
  switch (key) {
    case key::kEnter:
    case key::kDown:
      screen.move(1);
      return;
    case key::kUp:
      screen.move(-1);
      return;
    case key::kGotoError:
      // Back from the error menu: the row is opened again with the cursor on its value.
      cursor_off();
      screen.reopen_row();
      value_field_done();
      return;
    default:
      value_field_key(key);
      return;
  }
}

}  // namespace vexa

// The blinking cursor: on text a glyph over the cell (the covered code saved at
// ram::kCharUnderCursor), on the graph and MODE screens the drawing those screens supply.
#include "core/display/cursor.h"

#include <cstring>

#include "core/display/charset.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

void draw_nothing() {}
void draw_no_choice(bool) {}

// Drawing that does nothing stands in at first, so the cursor functions can call the hooks without
// a check before any are installed.
ScreenCursorHooks g_screen_cursor = {
    .graph_blink = draw_nothing,
    .graph_steady = draw_nothing,
    .mode_choice = draw_no_choice,
};

constexpr uint8_t kInsertStep = ch::kCursorInsert - ch::kCursorPlain;
constexpr uint8_t kSecondStep = ch::kCursorSecond - ch::kCursorPlain;
constexpr uint8_t kAlphaStep = ch::kCursorAlpha - ch::kCursorPlain;

// Adds steps to the plain code: insert with 2nd gives plain + kInsertStep + kSecondStep. 2nd wins
// when ALPHA is set too.
uint8_t cursor_glyph() {
  uint8_t g = ch::kCursorPlain;
  if (flag(flags::kInsertMode)) g += kInsertStep;
  if (flag(flags::kSecond))
    g += kSecondStep;
  else if (flag(flags::kAlpha))
    g += kAlphaStep;
  return g;
}

void reload_blink() { set_ram_byte(ram::kCursorBlink, kCursorBlinkTicks); }

}  // namespace

void set_screen_cursor_hooks(const ScreenCursorHooks& hooks) { g_screen_cursor = hooks; }

void cursor_on() {
  if (!flag(flags::kCursorEnabled)) return;
  reload_blink();
  // Inverting twice restores the pixels, so cursor_off calls the same hook; the shown flag is left
  // to it.
  if (flag(flags::kLcdShowsGraph)) {
    g_screen_cursor.graph_blink();
    return;
  }
  if (flag(flags::kModeOwnsCursor)) {
    g_screen_cursor.mode_choice(true);
    set_flag(flags::kCursorShown);
    return;
  }
  // While the cursor is shown the shadow may hold its glyph, so saving again would lose the
  // covered code. The glyph is still redrawn, to follow a changed insert, 2nd or ALPHA state.
  if (!flag(flags::kCursorShown)) set_ram_byte(ram::kCharUnderCursor, lcd_shadow(lcd_row(), lcd_col()));
  lcd_draw_char(cursor_glyph());
  set_flag(flags::kCursorShown);
}

void cursor_off() {
  reload_blink();
  if (!flag(flags::kCursorShown)) return;
  if (flag(flags::kLcdShowsGraph)) {
    g_screen_cursor.graph_blink();
    return;
  }
  if (flag(flags::kModeOwnsCursor)) {
    g_screen_cursor.mode_choice(false);
    clear_flag(flags::kCursorShown);
    return;
  }
  // Draws at the current text cursor, so hide the cursor before moving it.
  lcd_draw_char(ram_byte(ram::kCharUnderCursor));
  clear_flag(flags::kCursorShown);
}

void cursor_enable() {
  set_flag(flags::kCursorEnabled);
  if (flag(flags::kLcdShowsGraph)) g_screen_cursor.graph_steady();
  cursor_on();
}

void cursor_disable() {
  clear_flag(flags::kCursorEnabled);
  if (flag(flags::kLcdShowsGraph)) {
    // The copy wipes the marks; with the shown flag cleared, cursor_off only reloads the countdown
    // instead of inverting a mark onto the restored picture.
    std::memmove(ram_ptr(ram::kLcd), ram_ptr(ram::kGraphPicture), ram::kLcdSize);
    clear_flag(flags::kCursorShown);
  }
  cursor_off();
}

}  // namespace vexa

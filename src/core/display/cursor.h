// The blinking cursor and the busy mark. While a key wait is in progress and flags::kCursorEnabled
// is set, the shell's tick service counts ram::kCursorBlink down and calls cursor_on / cursor_off
// in turn; the key loop calls cursor_on before every key wait. The cursor never moves the text
// cursor.
#pragma once
#include "core/base/table_entry.h"

namespace vexa {

inline constexpr int kCursorBlinkTicks = 9;

// Draws the cursor in its shown phase if it is enabled (flags::kCursorEnabled): on the graph the
// blinking cursor mark, on the MODE screen the current choice, on text the cursor glyph for the
// insert, 2nd and ALPHA states (the covered code is kept at ram::kCharUnderCursor). Reloads the
// countdown.
void cursor_on();
// Reloads the countdown; if the cursor is shown (flags::kCursorShown) puts back what it covers.
void cursor_off();
// Sets 5.6, draws the steady graph marks when the graph is shown, then cursor_on.
void cursor_enable();
// Clears 5.6; with the graph shown copies the graph picture into the LCD; then cursor_off.
void cursor_disable();

// The busy mark: a 4x4 dark block at the LCD's top right corner, flags::kBusy while shown.
void busy_on();
// Clears 6.0 and puts back what the mark covered (the graph picture, or shadow cell 0,15).
void busy_off();
// Only the drawing of the mark (the tick service redraws it while the core computes).
void draw_busy_mark();

// Cursor drawing of the screens that own a cursor of their own, installed by the top of the
// core at start-up (access/core_entry.cpp); until then they draw nothing.
struct ScreenCursorHooks {
  TableEntry<void()> graph_blink;         // invert the blinking graph mark, if any (toggles 5.7)
  TableEntry<void()> graph_steady;        // draw the steady graph marks on cursor_enable
  TableEntry<void(bool on)> mode_choice;  // draw the MODE screen's current choice, on or off
};
void set_screen_cursor_hooks(const ScreenCursorHooks& hooks);

}  // namespace vexa

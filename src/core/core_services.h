// Operations of the core that the shell's tick service calls.
#pragma once

namespace vexa {

// With the cursor enabled: reload the blink countdown, draw the cursor and mark it shown.
void cursor_on();
// Reload the blink countdown; if the cursor is shown, put back what was under it.
void cursor_off();
// Darkens the 4x4 pixels in the top right corner of the LCD.
void draw_busy_mark();

}  // namespace vexa

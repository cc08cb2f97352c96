// What the shell's key and tick services read and change in the calculator while it waits
// for a key or computes: the key flags, the break request, the cursor blink, the busy mark.
#pragma once
#include <cstdint>

namespace vexa {

// The three flag bytes the key service works on during a key wait, as the wait begins: the
// byte of the break request (flags::kBreak, the ON key), the shift byte (flags::kSecond,
// kAlpha, kAlphaLock) and the mode byte (flags::kParam).
struct KeyFlagBytes {
  uint8_t on;
  uint8_t shift;
  uint8_t mode;
};
KeyFlagBytes key_flag_bytes();
// Writes back the bits the key service owns: the break request from `on`; 2nd, ALPHA and
// ALPHA-lock from `shift`. Every other bit stays as the image has it, so the cursor state the
// tick service changes during the wait is kept.
void put_back_key_flags(uint8_t on, uint8_t shift);

// Sets the break request (flags::kBreak), as ESC or the right mouse button does.
void request_break();
// The context (screen) the key loop is in.
int calculator_context();

// Draws the cursor in its shown phase, if it is enabled.
void show_cursor();
// One tick of the cursor blink while the calculator waits: when the cursor is enabled, counts
// the blink down and at 0 changes the cursor's phase. True when the LCD changed.
bool blink_cursor();
// True while the calculator shows its busy mark (it is computing).
bool calculator_busy();
// True while typing inserts (flags::kInsertMode).
bool insert_mode();
// True while the matrix editor is on the row count of a matrix's dimensions, where a digit
// sets the rows.
bool matrix_editor_at_row_count();
// Draws the busy mark again (it blinks while the calculator computes).
void redraw_busy_mark();

}  // namespace vexa

// Console routines shared by the shell and the utilities: key polling, the two small waits,
// the bell, the text cursor and the attribute writes of the text-mode menus.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kPcKeyEsc = 27;

// Writes one line (the text and a line break) to the console.
void console_line(const char* text);

// A PC key value or 0; never waits. Once the user has asked the program to end, every read
// gives ESC.
int poll_key();
// -1 cancel (ESC, right button), 0 retry ("R", "r", left button).
int ask_retry();
// The PC key value pressed; 0 for a left click, 27 for a right click.
int wait_any_key();
void beep();
void park_text_cursor();
// Writes `value` into the text screen memory at byte `offset`, offset + 2, ... (`count`
// writes): with an odd offset, the attributes of `count` consecutive cells.
void set_cell_attributes(uint8_t value, int offset, int count);

}  // namespace vexa

// Text on the LCD memory: a grid of 8 rows by 16 columns of 6x8-pixel cells, a text cursor
// (ram::kCursorRow row, ram::kCursorCol column), the text shadow (one code per cell, kept while
// flags::kShadowOn is set), inverse video (flags::kInverseVideo), scrolling (flags::kScrollAllowed
// allows it, flags::kScrolled records it) and the line counter (ram::kLineCounter). A cursor row of
// 8 is below the screen and 0xFF above it: output there draws nothing.
#pragma once
#include <cstdint>

#include "core/base/sizes.h"

namespace vexa {

inline constexpr uint8_t kRowBelow = 8;
inline constexpr uint8_t kRowAbove = 0xFF;

// Cursor position.
int lcd_row();
int lcd_col();
void lcd_set_cursor(int row, int col);
// Row in the low byte, column in the high byte (the two cursor bytes read as one word).
uint16_t lcd_cursor_word();
void lcd_set_cursor_word(uint16_t word);
bool lcd_on_screen();  // the cursor row is 0-7

// Shadow code of a cell (blank outside the grid).
uint8_t lcd_shadow(int row, int col);

// Draws the cell at the cursor; stores the code in the shadow if flags::kShadowOn; cursor
// unchanged.
void lcd_draw_char(uint8_t code);
// lcd_draw_char, then column + 1; at column 16 a line feed.
void lcd_put_char(uint8_t code);
// Column - 1 (at column 0 a reverse line feed to column 15 of the row above); then, if the
// row is on screen, draws the character there. Returns whether it was drawn.
bool lcd_back_char(uint8_t code);
// Puts the codes of a string (bit 7 masked off) up to the one with bit 7, stopping early when
// the cursor row reaches 8.
void lcd_put_string(const uint8_t* s);
void lcd_put_message(int number);
// Token 0xEC: clear to the end of the row, line feed and, on screen, the program-line marker;
// any other token: its display string.
void lcd_put_token(uint8_t token);
// Moves the cursor back over the token's display width, redrawing it right to left. For the
// line break the text cursor goes to the end of the line that ends at RAM offset `line_end`
// of the text being edited (by default the edit cursor).
void lcd_back_token(uint8_t token, int line_end = -1);
void lcd_newline();
void lcd_prev_line();
void lcd_clear_eol();
void lcd_clear_eos();
void lcd_clear();
void lcd_home();
void lcd_home_clear();  // cursor_disable, lcd_home, lcd_clear
// Removes text row 1: rows 2-7 move up, row 7 is blanked, row 0 stays.
void lcd_delete_line();
// Rows r+1 .. 6 move down one row and row r+1 is blanked (r = 0xFF: the whole screen).
void lcd_insert_line(uint8_t r);
// Prints the high nibble of `byte` as a digit and returns the byte rotated by 4 bits.
uint8_t lcd_put_hex_digit(uint8_t byte);
// Redraws every cell from the text shadow (the screen after an overlay covered it).
void lcd_redraw_from_shadow();

// Draws a 4x6 small character at LCD byte `address` (left half when flags::kSmallFontHalf is set)
// and advances the position: left half -> right half of the same byte; right half -> left half of
// the next byte. Returns the new address.
int small_put_char(int address, uint8_t code);

}  // namespace vexa

// Character cells, the cursor, line feeds and scrolling, and the text shadow.
#include "core/display/lcd_text.h"

#include <cstring>

#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/display/font.h"
#include "core/display/line_editor.h"
#include "core/display/messages.h"
#include "core/display/token_text.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// Paints text as 6x8-pixel cells into the LCD memory in RAM and moves the cursor through it.
// lcd_draw_char paints at the cursor; lcd_put_char and lcd_back_char add a step forward or back,
// and strings and tokens are built on those two. At a row's edge the step goes through lcd_newline
// or lcd_prev_line, which change the row, scroll, or park the cursor off screen, depending on
// flags::kScrollAllowed. The cursor, flags, shadow and line counter are shared RAM state, so the
// cursor must be set before drawing.
constexpr int kCellWidth = 6;
constexpr int kCellHeight = 8;
constexpr int kCellsPerGroup = 4;      // 4 cells share 3 bytes
constexpr int kGroupBytes = 3;
constexpr int kGroupBits = 24;
constexpr int kRowBytes = ram::kLcdRowBytes * kCellHeight;  // 96 bytes per text row
constexpr uint8_t kCellMask = 0x3F;
constexpr int kGlyphBits = 8 * kGlyphBytes;
constexpr int kGlyphRowShift = kGlyphBits - kGlyphWidth;  // the top 5 of the 40 bits
constexpr uint8_t kGlyphRowMask = 0x1F;
constexpr uint8_t kLeftHalf = 0xF0;
constexpr uint8_t kRightHalf = 0x0F;
constexpr int kShadowRowBytes = kTextCols;

// Signed view of the cursor row: 0xFF (above the screen) is -1.
int signed_row() { return static_cast<int8_t>(ram_byte(ram::kCursorRow)); }

int shadow_offset(int row, int col) { return ram::kTextShadow + kShadowRowBytes * row + col; }

void bump_line_counter(int delta) {
  set_ram_byte(ram::kLineCounter, static_cast<uint8_t>(ram_byte(ram::kLineCounter) + delta));
}

// The glyph buffer as one 40-bit value.
uint64_t load_glyph_buffer(uint8_t code) {
  ram_copy_in(ram::kGlyphWork, glyph(code), kGlyphBytes);
  uint64_t bits = 0;
  for (int i = 0; i < kGlyphBytes; ++i) bits = (bits << 8) | ram_byte(ram::kGlyphWork + i);
  return bits;
}

// Takes the top 5 bits of the buffer and shifts it left by 5 (in the RAM bytes too).
uint8_t take_glyph_row(uint64_t& bits) {
  uint8_t row = static_cast<uint8_t>((bits >> kGlyphRowShift) & kGlyphRowMask);
  bits = (bits << kGlyphWidth) & ((uint64_t{1} << kGlyphBits) - 1);
  // A row uses 5 of the 40 bits, so the eight rows of a full cell leave the RAM buffer all zero.
  for (int i = 0; i < kGlyphBytes; ++i)
    set_ram_byte(ram::kGlyphWork + i, static_cast<uint8_t>(bits >> (8 * (kGlyphBytes - 1 - i))));
  return row;
}

// Leaves the cursor and the line counter to lcd_newline. The shadow has to move with the pixels,
// or a later redraw would bring back the old layout.
void scroll_up() {
  set_flag(flags::kScrolled);
  std::memmove(ram_ptr(ram::kLcd), ram_ptr(ram::kLcd + kRowBytes), ram::kLcdSize - kRowBytes);
  std::memset(ram_ptr(ram::kLcd + ram::kLcdSize - kRowBytes), 0, kRowBytes);
  if (flag(flags::kShadowOn)) {
    std::memmove(ram_ptr(shadow_offset(0, 0)), ram_ptr(shadow_offset(1, 0)),
                 kShadowRowBytes * (kTextRows - 1));
    std::memset(ram_ptr(shadow_offset(kTextRows - 1, 0)), ch::kBlank, kShadowRowBytes);
  }
}

}  // namespace

int lcd_row() { return ram_byte(ram::kCursorRow); }
int lcd_col() { return ram_byte(ram::kCursorCol); }
void lcd_set_cursor(int row, int col) {
  set_ram_byte(ram::kCursorRow, static_cast<uint8_t>(row));
  set_ram_byte(ram::kCursorCol, static_cast<uint8_t>(col));
}
uint16_t lcd_cursor_word() { return ram_word(ram::kCursorRow); }
void lcd_set_cursor_word(uint16_t word) { set_ram_word(ram::kCursorRow, word); }
// lcd_row gives the raw byte, so 0xFF reads as 255 and this one test rejects rows above and below
// the screen.
bool lcd_on_screen() { return lcd_row() < kTextRows; }

uint8_t lcd_shadow(int row, int col) {
  if (row < 0 || row >= kTextRows || col < 0 || col >= kTextCols) return ch::kBlank;
  return ram_byte(shadow_offset(row, col));
}

void lcd_draw_char(uint8_t code) {
  int row = lcd_row(), col = lcd_col();
  if (row >= kTextRows || col >= kTextCols) return;  // off the grid: nothing is drawn
  uint64_t bits = load_glyph_buffer(code);
  if (flag(flags::kShadowOn)) set_ram_byte(shadow_offset(row, col), code);
  bool inverse = flag(flags::kInverseVideo);
  // Column 5 is the second cell of the second group: shift = 24 - 6 - 6 = 12, mask = 0x3F000, and
  // the group starts 3 bytes into the row.
  int shift = kGroupBits - kCellWidth - kCellWidth * (col % kCellsPerGroup);
  uint32_t mask = uint32_t{kCellMask} << shift;
  int off = ram::kLcd + kRowBytes * row + kGroupBytes * (col / kCellsPerGroup);
  for (int y = 0; y < kCellHeight; ++y, off += ram::kLcdRowBytes) {
    uint8_t cell = take_glyph_row(bits);  // bits 4-0; bit 5, the spacing column, stays light
    if (inverse) cell = static_cast<uint8_t>(~cell & kCellMask);
    uint32_t group = (uint32_t{ram_byte(off)} << 16) | (uint32_t{ram_byte(off + 1)} << 8) |
                     ram_byte(off + 2);
    // Three other cells share these bytes, so their bits are kept; a plain store would wipe
    // neighbouring pixels.
    group = (group & ~mask) | (uint32_t{cell} << shift);
    set_ram_byte(off, static_cast<uint8_t>(group >> 16));
    set_ram_byte(off + 1, static_cast<uint8_t>(group >> 8));
    set_ram_byte(off + 2, static_cast<uint8_t>(group));
  }
}

void lcd_put_char(uint8_t code) {
  lcd_draw_char(code);
  int col = lcd_col() + 1;
  set_ram_byte(ram::kCursorCol, static_cast<uint8_t>(col));
  if (col >= kTextCols) lcd_newline();
}

bool lcd_back_char(uint8_t code) {
  if (lcd_col() == 0)
    lcd_prev_line();
  else
    set_ram_byte(ram::kCursorCol, static_cast<uint8_t>(lcd_col() - 1));
  // The cursor stays on the drawn cell, so repeated calls walk left; false lets lcd_back_token
  // stop at the top of the screen.
  if (!lcd_on_screen()) return false;
  lcd_draw_char(code);
  return true;
}

void lcd_put_string(const uint8_t* s) {
  for (;;) {
    uint8_t c = *s++;
    lcd_put_char(c & ch::kCodeMask);
    // The last character carries the end bit itself, so the test comes after printing, and a
    // string holds at least one character.
    if (c & ch::kStringEnd) return;
    if (lcd_row() >= kTextRows) return;
  }
}

void lcd_put_message(int number) { lcd_put_string(message_string(number)); }

void lcd_put_token(uint8_t token) {
  if (token == tok::kLineBreak) {
    lcd_clear_eol();
    lcd_newline();
    if (lcd_on_screen()) lcd_put_char(ch::kLineMarker);
    return;
  }
  lcd_put_string(token_string(token));
}

void lcd_back_token(uint8_t token, int line_end) {
  if (token == tok::kLineBreak) {
    lcd_back_char(ch::kLineMarker);
    lcd_prev_line();
    if (!lcd_on_screen()) return;
    // The default needs the edit cursor to be before the line break already; past it, text_width
    // would measure the following line.
    if (line_end < 0) line_end = ram_word(ram::kEditCursor);
    int w = text_width(ram_word(ram::kEditStart), line_end);
    // One column is added for the line's lead-in. With w = 20 the line fills one row and 5 cells
    // of the next, so the column is 21 % 16 = 5.
    set_ram_byte(ram::kCursorCol, static_cast<uint8_t>((w + 1) % kTextCols));
    lcd_clear_eol();
    return;
  }
  const uint8_t* s = token_string(token);
  int n = token_width(token);
  for (int i = n - 1; i >= 0; --i)
    if (!lcd_back_char(s[i] & ch::kCodeMask)) return;
}

void lcd_newline() {
  set_ram_byte(ram::kCursorCol, 0);
  int row = signed_row();
  // Row 0xFF counts as -1 and steps to 0. From row 7 or 8 the cursor either parks on row 8, with
  // the line counter unchanged, or the screen scrolls.
  if (row + 1 < kTextRows) {
    set_ram_byte(ram::kCursorRow, static_cast<uint8_t>(row + 1));
    bump_line_counter(1);
  } else if (!flag(flags::kScrollAllowed)) {
    set_ram_byte(ram::kCursorRow, kRowBelow);
  } else {
    scroll_up();
    bump_line_counter(1);
    set_ram_byte(ram::kCursorRow, kTextRows - 1);
  }
}

void lcd_prev_line() {
  set_ram_byte(ram::kCursorCol, kTextCols - 1);
  int row = signed_row();
  if (row > kTextRows) row = kTextRows;  // from below the screen the next row up is row 7
  if (row - 1 >= 0) {
    set_ram_byte(ram::kCursorRow, static_cast<uint8_t>(row - 1));
    bump_line_counter(-1);
  } else if (!flag(flags::kScrollAllowed)) {
    set_ram_byte(ram::kCursorRow, kRowAbove);
  } else {
    // The whole screen moves down and the old row 7 is lost. Unlike scroll_up, lcd_insert_line
    // does not set flags::kScrolled, so it is set here.
    lcd_insert_line(kRowAbove);
    set_flag(flags::kScrolled);
    bump_line_counter(-1);
    set_ram_byte(ram::kCursorRow, 0);
  }
}

void lcd_clear_eol() {
  int col = lcd_col();
  if (col >= kTextCols) return;
  uint16_t saved = lcd_cursor_word();
  // From column 10, five blanks go through lcd_put_char and the last through lcd_draw_char, which
  // does not advance; a sixth lcd_put_char would cause a line feed and perhaps a scroll.
  for (int i = 0; i < kTextCols - col - 1; ++i) lcd_put_char(ch::kBlank);
  lcd_draw_char(ch::kBlank);
  lcd_set_cursor_word(saved);
}

void lcd_clear_eos() {
  uint16_t saved = lcd_cursor_word();
  // From row 5 this gives 3 passes with two line feeds, ending on row 7, so nothing scrolls. Row 8
  // gives 0 and row 0xFF a negative count, so the loop is skipped.
  int rows = kTextRows - lcd_row();
  for (int i = 0; i < rows; ++i) {
    if (i > 0) lcd_newline();
    lcd_clear_eol();
  }
  lcd_set_cursor_word(saved);
}

void lcd_clear() {
  std::memset(ram_ptr(ram::kLcd), 0, ram::kLcdSize);
  if (flag(flags::kShadowOn))
    std::memset(ram_ptr(ram::kTextShadow), ch::kBlank, kTextRows * kTextCols);
}

void lcd_home() { lcd_set_cursor(0, 0); }

void lcd_home_clear() {
  cursor_disable();
  lcd_home();
  lcd_clear();
}

void lcd_delete_line() {
  std::memmove(ram_ptr(ram::kLcd + kRowBytes), ram_ptr(ram::kLcd + 2 * kRowBytes),
               ram::kLcdSize - 2 * kRowBytes);
  std::memset(ram_ptr(ram::kLcd + ram::kLcdSize - kRowBytes), 0, kRowBytes);
  if (flag(flags::kShadowOn)) {
    std::memmove(ram_ptr(shadow_offset(1, 0)), ram_ptr(shadow_offset(2, 0)),
                 kShadowRowBytes * (kTextRows - 2));
    std::memset(ram_ptr(shadow_offset(kTextRows - 1, 0)), ch::kBlank, kShadowRowBytes);
  }
}

void lcd_insert_line(uint8_t r) {
  // For r = 2, first is 3 and moved is 4: rows 3-6 go to 4-7, the old row 7 is lost and row 3 is
  // blanked. r = 7 gives first = 8 and changes nothing.
  int first = (r == kRowAbove) ? 0 : r + 1;  // the row that is blanked
  if (first > kTextRows - 1) return;
  int moved = kTextRows - 1 - first;  // rows first .. 6 move down
  std::memmove(ram_ptr(ram::kLcd + kRowBytes * (first + 1)), ram_ptr(ram::kLcd + kRowBytes * first),
               kRowBytes * moved);
  std::memset(ram_ptr(ram::kLcd + kRowBytes * first), 0, kRowBytes);
  if (flag(flags::kShadowOn)) {
    std::memmove(ram_ptr(shadow_offset(first + 1, 0)), ram_ptr(shadow_offset(first, 0)),
                 kShadowRowBytes * moved);
    std::memset(ram_ptr(shadow_offset(first, 0)), ch::kBlank, kShadowRowBytes);
  }
}

// Two calls print both digits and restore the byte: 0x42 prints 4 and returns 0x24, which prints 2
// and returns 0x42.
uint8_t lcd_put_hex_digit(uint8_t byte) {
  lcd_put_char(static_cast<uint8_t>(ch::kDigit0 + (byte >> 4)));
  return static_cast<uint8_t>((byte << 4) | (byte >> 4));
}

void lcd_redraw_from_shadow() {
  uint16_t saved = lcd_cursor_word();
  bool inverse = flag(flags::kInverseVideo);
  // The shadow holds codes without their video state, so the cells come back in normal video; the
  // flag is put back after the loop.
  clear_flag(flags::kInverseVideo);
  for (int row = 0; row < kTextRows; ++row)
    for (int col = 0; col < kTextCols; ++col) {
      lcd_set_cursor(row, col);
      lcd_draw_char(lcd_shadow(row, col));
    }
  put_flag(flags::kInverseVideo, inverse);
  lcd_set_cursor_word(saved);
}

int small_put_char(int address, uint8_t code) {
  constexpr int kSmallRows = 5;
  constexpr int kSmallShift = 4;  // the 4 left pixels of a 5-pixel glyph row
  uint64_t bits = load_glyph_buffer(code);
  bool left = flag(flags::kSmallFontHalf);
  uint8_t keep = left ? kRightHalf : kLeftHalf;
  for (int y = 0; y <= kSmallRows; ++y) {
    uint8_t pixels = 0;  // the cell's first row is blank
    // Dropping the rightmost of 5 pixels turns 10110 into 1011. The row is taken before the bounds
    // test, so rows outside the LCD memory still use up their bits and later rows stay aligned.
    if (y > 0) pixels = static_cast<uint8_t>(take_glyph_row(bits) >> 1);
    int off = address + ram::kLcdRowBytes * y;
    if (off < ram::kLcd || off >= ram::kLcd + ram::kLcdSize) continue;
    uint8_t placed = left ? static_cast<uint8_t>(pixels << kSmallShift) : pixels;
    set_ram_byte(off, static_cast<uint8_t>((ram_byte(off) & keep) | placed));
  }
  if (left) {
    clear_flag(flags::kSmallFontHalf);
    return address;
  }
  set_flag(flags::kSmallFontHalf);
  return address + 1;
}

}  // namespace vexa

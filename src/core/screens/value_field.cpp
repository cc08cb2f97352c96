// The value field: conversion between the shown number and its tokens, editing and evaluation.
#include "core/screens/value_field.h"

#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/base/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/token_text.h"
#include "core/eval/evaluator.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/real/format.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kBufferStart = ram::kValueFieldBuffer;
constexpr int kBufferEnd = ram::kValueFieldBuffer + ram::kValueFieldSize;
constexpr int kLastColumn = kTextCols - 1;

int edit_word(int off) { return ram_word(off); }

// The token a shown character stands for, or 0 for characters that are skipped.
uint8_t token_for_char(uint8_t c) {
  if (c >= ch::kDigit0 && c <= ch::kDigit0 + 9) return static_cast<uint8_t>(tok::kDigit0 + (c - ch::kDigit0));
  if (c == ch::kPoint) return tok::kPoint;
  if (c == ch::kNegative) return tok::kNegate;
  if (c == ch::kExponentMark) return tok::kEE;
  return 0;
}

bool is_field_token(uint8_t t) { return tok::is_number_start(t) || t == tok::kNegate; }

// Counts columns, not tokens, over the half-open range from..to, since one token may show as
// several characters. The range must not span the gap.
int width_of(int from, int to) {
  int w = 0;
  for (int p = from; p < to; ++p) w += token_width(ram_byte(p));
  return w;
}

// Column of the field's first character.
int field_column() {
  // The column is derived, not stored, which works only while the text cursor and the edit cursor
  // stand at the same token: text column 9 with three one-column tokens before the cursor gives 6.
  return lcd_col() - width_of(edit_word(ram::kEditStart), edit_word(ram::kEditCursor));
}

void put_token_on_row(int row, uint8_t t) {
  for (const uint8_t* s = token_string(t);; ++s) {
    // Output stops once the cursor has left the row, so a token that does not fit is cut off
    // instead of running on into the next row.
    if (lcd_row() != row) return;
    lcd_put_char(*s & ch::kCodeMask);
    if (*s & ch::kStringEnd) return;
  }
}

// Redraws the field from its first column with the text cursor at the edit cursor.
void redraw(int column) {
  cursor_off();
  int row = lcd_row();
  lcd_set_cursor(row, column);
  lcd_clear_eol();
  int start = edit_word(ram::kEditStart), cursor = edit_word(ram::kEditCursor);
  int gap_end = edit_word(ram::kEditGapEnd), end = edit_word(ram::kEditEnd);
  for (int p = start; p < cursor; ++p) put_token_on_row(row, ram_byte(p));
  for (int p = gap_end; p < end; ++p) put_token_on_row(row, ram_byte(p));
  lcd_set_cursor(row, column + width_of(start, cursor));
}

void clear_text() { edit_set(kBufferStart, kBufferStart, kBufferEnd, kBufferEnd); }

void mark_changed() {
  set_flag(flags::kFieldChanged);
  clear_flag(flags::kFieldUntouched);
}

void type_token(uint8_t t) {
  // Taken first, because clear_text moves the edit cursor but not the text cursor.
  int column = field_column();
  if (flag(flags::kFieldUntouched)) clear_text();
  // The text may not grow past the end of the row.
  if (edit_at_end() && column + width_of(kBufferStart, edit_word(ram::kEditCursor)) > kLastColumn) return;
  if (!edit_overwrite(t)) return;
  mark_changed();
  // When the new token fills the last column, the edit cursor steps back onto it to stay on the
  // row; the next token typed then overwrites it.
  if (column + width_of(edit_word(ram::kEditStart), edit_word(ram::kEditCursor)) > kLastColumn) edit_left();
  redraw(column);
}

}  // namespace

void value_field_show(int off) {
  uint16_t saved = lcd_cursor_word();
  int row = lcd_row();
  int width = kTextCols - lcd_col();
  lcd_clear_eol();
  // W1 is overwritten here, so a caller must already have stored any value it keeps there.
  reg_put8(W1, off);
  format_real(width, false);
  for (int i = 0; i < width; ++i) {
    uint8_t c = ram_byte(ram::kDisplayText + i) & ch::kCodeMask;
    if (c != ch::kBlank && lcd_row() == row) lcd_put_char(c);
  }
  lcd_set_cursor_word(saved);
}

// The tokens are read back from the text shadow, so the row has to be drawn before it is opened.
// They hold the digits shown, not the stored value.
void value_field_open() {
  int row = lcd_row();
  int n = 0;
  uint8_t tokens[kTextCols];
  for (int col = lcd_col(); col < kTextCols && n < ram::kValueFieldSize; ++col) {
    uint8_t t = token_for_char(lcd_shadow(row, col));
    if (t != 0) tokens[n++] = t;
  }
  // The tokens go against the buffer's end and the edit cursor to its start: for -2.5 the four
  // tokens fill the last four bytes, with the gap before them.
  ram_copy_in(kBufferEnd - n, tokens, n);
  edit_set(kBufferStart, kBufferStart, kBufferEnd - n, kBufferEnd);
  clear_flag(flags::kFieldChanged);
  set_flag(flags::kFieldUntouched);
}

bool value_field_key(uint8_t key) {
  if (is_field_token(key)) {
    type_token(key);
    return true;
  }
  int column = field_column();
  switch (key) {
    case key::kLeft:
      // The arrows do not call mark_changed, so a token typed after them still replaces an
      // untouched field.
      if (edit_left() != kNoToken) redraw(column);
      return true;
    case key::kRight:
      if (edit_peek() != kNoToken && lcd_col() + token_width(static_cast<uint8_t>(edit_peek())) <= kLastColumn) {
        edit_right();
        redraw(column);
      }
      return true;
    case key::kDel:
      if (edit_delete()) mark_changed();
      redraw(column);
      return true;
    case key::kClear:
      clear_text();
      mark_changed();
      redraw(column);
      return true;
    default:
      return false;
  }
}

bool value_field_evaluate() {
  // Only a field that is open is evaluated.
  if (!edit_descriptor_valid() || edit_word(ram::kEditStart) != kBufferStart ||
      edit_word(ram::kEditEnd) != kBufferEnd)
    return false;
  // This brings the whole text before the gap, in one run for the evaluator. The text cursor does
  // not follow, so the field has to be opened again before it takes more keys.
  edit_to_end();
  evaluate_field_text(edit_word(ram::kEditStart), edit_word(ram::kEditCursor));
  // An unchanged field gives false even with a value, which keeps shortened digits on the screen
  // from replacing a more exact variable.
  return flag(flags::kValuePending) && flag(flags::kFieldChanged);
}

void value_field_done() { forget_parse_position(); }

}  // namespace vexa

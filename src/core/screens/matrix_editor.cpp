// The matrix editor: the name and the dimensions of [A], [B] or [C] on row 0, then the elements
// one per row in row-major order, each edited in the value field; the screen shows 7 elements
// and scrolls by one. A map of the elements (one pixel each, the current one left out) stands
// beside the title as temporary pixels of the LCD.
#include "core/screens/matrix_editor.h"

#include "core/base/error.h"
#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/display/key_queue.h"
#include "core/display/lcd_text.h"
#include "core/display/text_screen.h"
#include "core/display/token_text.h"
#include "core/eval/evaluator.h"
#include "core/eval/variables.h"
#include "core/graph/pixels.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"
#include "core/screens/editor_keys.h"
#include "core/screens/value_field.h"
#include "core/screens/value_screen.h"

namespace vexa {
namespace {

constexpr int kRowCountCol = 4;
constexpr int kColCountCol = 6;
constexpr int kValueCol = 4;
constexpr int kMarkCol = 3;  // the equals sign, or the more-above / more-below mark
constexpr int kFirstRow = 1;
constexpr int kLastRow = kTextRows - 1;
constexpr int kShownRows = kLastRow - kFirstRow + 1;
constexpr int kMapLeft = 56;

uint8_t matrix_token() {
  uint8_t t = ram_byte(ram::kEditItem);
  return tok::is_matrix(t) ? t : tok::kMatA;
}
int matrix_index() { return matrix_token() - tok::kMatA; }
int record() { return ram::matrix_record(matrix_index()); }

int clamp_dim(int d) { return d < 1 ? 1 : d > ram::kMatrixMaxDim ? ram::kMatrixMaxDim : d; }
int rows() { return clamp_dim(ram_byte(record() + ram::kMatrixRows)); }
int cols() { return clamp_dim(ram_byte(record() + ram::kMatrixCols)); }
int element_count() { return rows() * cols(); }

int current_row() { return ram_byte(ram::kMatEditRow); }
int current_col() { return ram_byte(ram::kMatEditCol); }
// The cursor is on the dimensions, or on an element inside the dimensions.
bool on_dimensions() { return current_row() == 0; }
bool on_element() {
  return current_row() >= 1 && current_row() <= rows() && current_col() >= 1 && current_col() <= cols();
}
// Element k (from 0) in row-major order, and back.
int current_index() { return (current_row() - 1) * cols() + current_col() - 1; }
void set_current(int k) {
  set_ram_byte(ram::kMatEditRow, static_cast<uint8_t>(k / cols() + 1));
  set_ram_byte(ram::kMatEditCol, static_cast<uint8_t>(k % cols() + 1));
}
void set_on_dimensions() {
  set_ram_byte(ram::kMatEditRow, 0);
  set_ram_byte(ram::kMatEditCol, 0);
}
int element_address(int k) { return ram::matrix_element(record(), k / cols() + 1, k % cols() + 1); }

void put_digit(int d) { lcd_put_char(static_cast<uint8_t>(ch::kDigit0 + d)); }

void draw_title() {
  lcd_set_cursor(0, 0);
  lcd_put_string(token_string(matrix_token()));
  lcd_set_cursor(0, kRowCountCol);
  put_digit(rows());
  lcd_put_char(ch::kDimensionTimes);
  put_digit(cols());
}

// Element (r, c)'s pixel of the map: column 56 + c, pixel row 64 - r from the bottom.
void set_map_pixel(int r, int c, bool dark) { pixel_op(kMapLeft + c, kGraphRows - r, dark ? pixel::kSet : pixel::kClear); }

// The map's pixels are temporary: they change the LCD only (flag 2.6 while they are drawn).
void draw_map() {
  bool temporary = flag(flags::kTempDrawing);
  set_flag(flags::kTempDrawing);
  for (int r = 1; r <= ram::kMatrixMaxDim; ++r) {
    for (int c = 1; c <= ram::kMatrixMaxDim; ++c) {
      bool current = r == current_row() && c == current_col();
      set_map_pixel(r, c, r <= rows() && c <= cols() && !current);
    }
  }
  put_flag(flags::kTempDrawing, temporary);
}

// Row `row` shows element k: its row digit, a comma, its column digit, the equals sign and
// the value; past the last element the row is blank.
void draw_row(int row, int k) {
  lcd_set_cursor(row, 0);
  lcd_clear_eol();
  if (k >= element_count()) return;
  put_digit(k / cols() + 1);
  lcd_put_char(ch::kComma);
  put_digit(k % cols() + 1);
  lcd_put_char(ch::kEquals);
  value_field_show(element_address(k));
}

void draw_list(int top) {
  for (int row = kFirstRow; row <= kLastRow; ++row) draw_row(row, top + row - kFirstRow);
  if (top > 0) {
    lcd_set_cursor(kFirstRow, kMarkCol);
    lcd_draw_char(ch::kMoreAbove);
  }
  if (top + kShownRows < element_count()) {
    lcd_set_cursor(kLastRow, kMarkCol);
    lcd_draw_char(ch::kMoreBelow);
  }
}

void open_field(int row, int k) {
  set_current(k);
  lcd_set_cursor(row, kValueCol);
  value_field_open();
  draw_map();
}

void go_to_dimensions(int col) {
  set_on_dimensions();
  lcd_set_cursor(0, col);
  draw_map();
}

void store_element() {
  if (!on_element()) return;
  if (value_field_evaluate()) {
    if (is_matrix_value(W1)) raise_error(err::kSyntax);
    eval::store_number_at(ram::matrix_element(record(), current_row(), current_col()));
  }
  value_field_done();
}

int cursor_row() {
  int row = lcd_row();
  return row >= kFirstRow && row <= kLastRow ? row : kFirstRow;
}

void move(int step) {
  cursor_off();
  store_element();
  int k = current_index();
  int row = cursor_row();
  int top = k - (row - kFirstRow);
  int next = k + step;
  if (next < 0) {
    draw_row(row, k);
    go_to_dimensions(kRowCountCol);
    return;
  }
  if (next >= element_count()) next = k;  // the last element stays
  row += next - k;
  if (row > kLastRow) {
    ++top;
    row = kLastRow;
  } else if (row < kFirstRow) {
    --top;
    row = kFirstRow;
  }
  draw_list(top);
  open_field(row, next);
}

// A digit 1-6 on the dimension row stores the row or column count (the dimension variable
// keeps the elements in place and zeroes new ones).
void set_dimension(bool columns, int n) {
  reg_set_small(W1, n);
  real_pack();
  store_variable(static_cast<uint8_t>(tok::kArow + 2 * matrix_index() + (columns ? 1 : 0)));
  uint16_t saved = lcd_cursor_word();
  draw_title();
  draw_list(0);
  lcd_set_cursor_word(saved);
  draw_map();
}

void dimension_key(uint8_t key) {
  bool columns = lcd_col() == kColCountCol;
  cursor_off();
  if (tok::is_digit(key)) {
    int n = key - tok::kDigit0;
    if (n >= 1 && n <= ram::kMatrixMaxDim) set_dimension(columns, n);
  } else if (key == key::kDown || (columns && key == key::kEnter)) {
    open_field(kFirstRow, 0);
  } else if (!columns && (key == key::kRight || key == key::kEnter)) {
    lcd_set_cursor(0, kColCountCol);
  } else if (columns && key == key::kLeft) {
    lcd_set_cursor(0, kRowCountCol);
  }
}

void draw_screen() {
  draw_title();
  draw_list(0);
  go_to_dimensions(kRowCountCol);
}

void matrix_editor_enter() {
  if (flag(flags::kSuspended)) {
    text_screen_resume();
    draw_map();
    cursor_enable();
    return;
  }
  value_screen_start();
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  uint8_t pending = take_pending_key();
  if (tok::is_matrix(pending)) set_ram_byte(ram::kEditItem, pending);
  set_ram_byte(ram::kEditItem, matrix_token());
  set_ram_word(ram::kEditItem + 1, static_cast<uint16_t>(record()));
  draw_screen();
  cursor_enable();
}

void matrix_editor_suspend() { text_screen_suspend(); }

void matrix_editor_leave() {
  cursor_disable();
  with_error_trap([] { store_element(); }, [](uint8_t) {});
  value_field_done();
  set_on_dimensions();
}

void matrix_editor_key(uint8_t key) {
  if (on_dimensions()) {
    dimension_key(key);
    return;
  }
  if (!on_element()) return;
  if (field_move_key(key, move)) return;
  switch (key) {
    case key::kGotoError:
      cursor_off();
      open_field(cursor_row(), current_index());
      value_field_done();
      return;
    default:
      value_field_key(key);
      return;
  }
}

}  // namespace

bool matrix_editor_on_row_count() { return on_dimensions() && lcd_col() == kRowCountCol; }

const Screen kMatrixEditorScreen = {matrix_editor_suspend, matrix_editor_leave, matrix_editor_enter,
                                    matrix_editor_key};

}  // namespace vexa

// The RANGE editor: the variable lists of the two graph modes, scrolling and the stores.
#include "core/screens/range_editor.h"

#include <array>
#include <string_view>

#include "core/display/char_encode.h"
#include "core/display/charset.h"
#include "core/screens/key_loop.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/text_screen.h"
#include "core/display/token_text.h"
#include "core/screens/value_field.h"
#include "core/screens/value_screen.h"
#include "core/eval/evaluator.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr std::array<std::string_view, 1> kTitleText{"RANGE"};
constexpr auto kTitle = ch::encode_table<ch::encoded_table_size(kTitleText), 1>(kTitleText);

constexpr uint8_t kFunctionRows[] = {tok::kXmin, tok::kXmax, tok::kXscl, tok::kYmin,
                                     tok::kYmax, tok::kYscl, tok::kXres};
constexpr uint8_t kParamRows[] = {tok::kTmin, tok::kTmax, tok::kTstep, tok::kXmin, tok::kXmax,
                                  tok::kXscl, tok::kYmin, tok::kYmax, tok::kYscl};
constexpr int kFirstRow = 1;
constexpr int kLastRow = kTextRows - 1;
constexpr int kVisibleRows = kLastRow - kFirstRow + 1;

struct RowList {
  const uint8_t* tokens;
  int count;
};

RowList rows() {
  if (flag(flags::kParam)) return {kParamRows, static_cast<int>(sizeof kParamRows)};
  return {kFunctionRows, static_cast<int>(sizeof kFunctionRows)};
}

// Index of the variable being edited in the current list (0 when it is not in it).
int current_index() {
  RowList list = rows();
  uint8_t t = ram_byte(ram::kEditItem);
  for (int i = 0; i < list.count; ++i)
    if (list.tokens[i] == t) return i;
  return 0;
}

int label_width(uint8_t t) { return token_width(t) + 1; }

void draw_row(int row, int index) {
  uint8_t t = rows().tokens[index];
  lcd_set_cursor(row, 0);
  lcd_clear_eol();
  lcd_put_string(token_string(t));
  lcd_put_char(ch::kEquals);
  value_field_show(ram::range_var(t));
}

// Opens the field of list entry `index` on screen row `row`.
void open_row(int row, int index) {
  uint8_t t = rows().tokens[index];
  set_ram_byte(ram::kEditItem, t);
  lcd_set_cursor(row, label_width(t));
  value_field_open();
}

// Stores the open field's value (if it was changed) into its variable, then shows the row
// again with the value as stored.
void store_row() {
  uint8_t t = ram_byte(ram::kEditItem);
  if (!tok::is_range_var(t)) return;
  if (value_field_evaluate()) store_variable(t);
  value_field_done();
}

void redraw_current_row() {
  int row = lcd_row();
  draw_row(row, current_index());
}

void move(int step) {
  cursor_off();
  store_row();
  int index = current_index();
  int row = lcd_row();
  redraw_current_row();
  int next = index + step;
  if (next < 0 || next >= rows().count) {
    open_row(row, index);  // the first and last rows stay
    return;
  }
  if (step > 0 && row == kLastRow) {
    lcd_delete_line();
    draw_row(row, next);
  } else if (step < 0 && row == kFirstRow) {
    lcd_insert_line(0);
    draw_row(row, next);
  } else {
    row += step;
  }
  open_row(row, next);
}

void draw_screen() {
  lcd_put_string(kTitle.bytes.data());
  RowList list = rows();
  for (int i = 0; i < list.count && i < kVisibleRows; ++i) draw_row(kFirstRow + i, i);
  open_row(kFirstRow, 0);
}

void reopen_row() { open_row(lcd_row(), current_index()); }

constexpr ValueScreen kScreen{draw_screen, store_row, move, reopen_row};

}  // namespace

void range_editor_enter() { value_screen_enter(kScreen); }

void range_editor_suspend() { text_screen_suspend(); }

void range_editor_leave() { value_screen_leave(kScreen); }

void range_editor_key(uint8_t key) { value_screen_key(kScreen, key); }

const Screen kRangeEditorScreen = {range_editor_suspend, range_editor_leave, range_editor_enter, range_editor_key};

}  // namespace vexa

// The statistics data editor: the title on row 0, then the points two rows each (x_i, y_i) and
// one empty point after the last for appending, each value edited in the value field. The
// rows form one list x1, y1, x2, ... y(n+1); the screen shows 7 of them and scrolls by two, so
// that row 1 always holds an x.
#include "core/screens/stat_editor.h"

#include "core/base/error.h"
#include "core/base/key_codes.h"
#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/messages.h"
#include "core/display/text_screen.h"
#include "core/eval/evaluator.h"
#include "core/matstat/statistics_data.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"
#include "core/screens/editor_keys.h"
#include "core/screens/value_field.h"
#include "core/screens/value_screen.h"

namespace vexa {
namespace {

constexpr int kFirstRow = 1;
constexpr int kLastRow = kTextRows - 1;
constexpr int kScrollStep = 2;

// The editor's state: the current point (0 while no field is open), the coordinate of the
// cursor row, and copies of the point count and the capacity.
int current_point() { return ram_byte(ram::kEditItem); }
int current_which() { return ram_byte(ram::kStatEditRowFlag) == 1 ? 1 : 0; }
int count() { return matstat::data_count(); }

void set_current(int entry) {
  set_ram_byte(ram::kEditItem, static_cast<uint8_t>(entry / 2 + 1));
  set_ram_byte(ram::kStatEditRowFlag, static_cast<uint8_t>(entry % 2));
}

void note_sizes() {
  set_ram_byte(ram::kStatEditCount, static_cast<uint8_t>(count()));
  set_ram_byte(ram::kStatEditCapacity, static_cast<uint8_t>(matstat::data_capacity()));
}

// List entry of the cursor row (x_i is 2 (i - 1), y_i one more); the last entry is y(n+1).
int current_entry() { return 2 * (current_point() - 1) + current_which(); }
int last_entry() { return 2 * count() + 1; }

// The current point as the data stand now (a delete may have shortened them).
bool field_open() {
  int i = current_point();
  return i >= 1 && i <= count() + 1;
}

int digits(int i) { return i >= 100 ? 3 : i >= 10 ? 2 : 1; }
int value_column(int i) { return 1 + digits(i) + 1; }

void put_index(int i) {
  if (i >= 100) lcd_put_char(static_cast<uint8_t>(ch::kDigit0 + i / 100));
  if (i >= 10) lcd_put_char(static_cast<uint8_t>(ch::kDigit0 + i / 10 % 10));
  lcd_put_char(static_cast<uint8_t>(ch::kDigit0 + i % 10));
}

// Row `row` shows list entry `entry`: the coordinate mark, the index, the equals sign and the
// value (none for the empty point); past the list the row is blank.
void draw_row(int row, int entry) {
  lcd_set_cursor(row, 0);
  lcd_clear_eol();
  if (entry > last_entry()) return;
  int i = entry / 2 + 1, which = entry % 2;
  lcd_put_char(which == 0 ? ch::kListX : ch::kListY);
  put_index(i);
  lcd_put_char(ch::kEquals);
  if (i <= count()) value_field_show(matstat::point_address(i, which));
}

void draw_list(int top) {
  for (int row = kFirstRow; row <= kLastRow; ++row) draw_row(row, top + row - kFirstRow);
}

void open_field(int row, int entry) {
  set_current(entry);
  lcd_set_cursor(row, value_column(current_point()));
  value_field_open();
}

// Stores the open field's value: on the empty point it first appends (0, 1) (error 0x89 when
// the list would reach the programs), then the value goes into the edited coordinate.
void store_field() {
  if (!field_open()) return;
  if (!value_field_evaluate()) {
    value_field_done();
    return;
  }
  value_field_done();
  if (is_matrix_value(W1)) raise_error(err::kSyntax);
  int i = current_point();
  if (i > count()) {
    uint8_t value[ram::kRealSize];
    ram_copy_out(value, W1, ram::kRealSize);
    matstat::insert_point(i);
    ram_copy_in(W1, value, ram::kRealSize);
  }
  matstat::store_point_value(i, current_which());
  note_sizes();
}

int cursor_row() {
  int row = lcd_row();
  return row >= kFirstRow && row <= kLastRow ? row : kFirstRow;
}

// Top entry of the list as shown: the cursor row holds the current entry.
int top_entry() {
  int top = current_entry() - (cursor_row() - kFirstRow);
  return top < 0 ? 0 : top;
}

void move(int step) {
  cursor_off();
  store_field();
  int row = cursor_row();
  int top = top_entry();
  int next = current_entry() + step;
  if (next < 0 || next > last_entry()) next = current_entry();
  row += next - current_entry();
  if (row > kLastRow) {
    top += kScrollStep;
    row -= kScrollStep;
  } else if (row < kFirstRow) {
    top -= kScrollStep;
    row += kScrollStep;
  }
  draw_list(top);
  open_field(row, next);
}

// INS and DEL with the cursor at the start of the field insert a point (0, 1) before the
// current one (when one more fits) or remove the current point.
void insert_here() {
  cursor_off();
  store_field();
  if (count() < matstat::data_capacity()) matstat::insert_point(current_point());
  note_sizes();
  int row = cursor_row(), top = top_entry();
  draw_list(top);
  open_field(row, current_entry());
}

void delete_here() {
  cursor_off();
  value_field_done();
  if (current_point() <= count()) matstat::delete_point(current_point());
  note_sizes();
  int row = cursor_row(), top = top_entry();
  draw_list(top);
  open_field(row, current_entry());
}

void stat_editor_enter() {
  if (resume_suspended_editor()) return;
  value_screen_start();
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  set_ram_byte(ram::kEditItem, 0);
  lcd_put_message(msg::kStatData);
  note_sizes();
  if (count() >= matstat::data_capacity()) raise_error(err::kStatNoRoom);
  draw_list(0);
  open_field(kFirstRow, 0);
  cursor_enable();
}

void stat_editor_suspend() { text_screen_suspend(); }

void stat_editor_leave() {
  cursor_disable();
  with_error_trap([] { store_field(); }, [](uint8_t) {});
  value_field_done();
  set_ram_byte(ram::kEditItem, 0);
}

void stat_editor_key(uint8_t key) {
  if (!field_open()) return;
  if (field_move_key(key, move)) return;
  switch (key) {
    case key::kIns:
      if (edit_at_start()) insert_here();
      return;
    case key::kDel:
      if (edit_at_start()) {
        delete_here();
        return;
      }
      break;
    case key::kGotoError:
      cursor_off();
      open_field(cursor_row(), current_entry());
      value_field_done();
      return;
    default:
      break;
  }
  value_field_key(key);
}

}  // namespace

const Screen kStatEditorScreen = {stat_editor_suspend, stat_editor_leave, stat_editor_enter, stat_editor_key};

}  // namespace vexa

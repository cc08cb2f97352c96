// The program editor: opening and closing a program in place, the name field and the text.
#include "core/screens/program_editor.h"

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/cursor.h"
#include "core/display/key_queue.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/menu.h"
#include "core/display/text_screen.h"
#include "core/eval/evaluator.h"
#include "core/eval/variables.h"
#include "core/memory/ram.h"
#include "core/screens/editor_keys.h"

namespace vexa {
namespace {

constexpr int kNameFirstColumn = 6;
constexpr int kNameLastColumn = kNameFirstColumn + ram::kProgramNameSize - 1;  // 13

int open_slot() { return ram_byte(ram::kEditItem); }
int program_word(int slot) { return ram_word(ram::program_offset_word(slot)); }

// A program is open: the edit descriptor lies in the program area and names the slot's entry.
bool program_is_open() {
  return edit_descriptor_valid() && open_slot() < ram::kProgramSlots &&
         ram_word(ram::kEditItem + 1) == ram::program_offset_word(open_slot()) &&
         ram_word(ram::kEditStart) >= ram::kProgramArea && ram_word(ram::kEditEnd) <= ram::kProgramAreaEnd;
}

// Closes the open program; the descriptor is then left empty so that closing again changes
// nothing.
void close_program() {
  if (!program_is_open()) return;
  close_item();
  int c = ram_word(ram::kEditCursor);
  edit_set(c, c, c, c);
}

// The gap may reach up to the lowest statistics data point.
void set_program_area_top() {
  int top = ram::kProgramAreaEnd - ram::kStatPointSize * eval::data_point_count();
  set_ram_word(ram::kProgramAreaTop, static_cast<uint16_t>(top));
}

void alpha_off() {
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
}

uint8_t name_token(int i) { return ram_byte(ram::program_name(open_slot()) + i); }
void set_name_token(int i, uint8_t t) { set_ram_byte(ram::program_name(open_slot()) + i, t); }

// ---- Opening ----

// The program holding the error position: the one whose text was being evaluated, else the
// one holding the failing token, else the last slot that starts no later than the pointer.
int slot_at_error(int start, int ptr, int end) {
  for (int s = 0; s < ram::kProgramSlots; ++s)
    if (start < end && program_word(s) == start && program_word(s + 1) == end) return s;
  for (int s = 0; s < ram::kProgramSlots; ++s)
    if (program_word(s) <= ptr - 1 && ptr - 1 < program_word(s + 1)) return s;
  int found = 0;
  for (int s = 0; s < ram::kProgramSlots; ++s)
    if (program_word(s) <= ptr) found = s;
  return found;
}

// Go-to: the program with the error opens with the cursor on the failing token (the one just
// before the place where evaluation stopped); the parse position is then used up.
void open_at_error() {
  clear_flag(flags::kHeaderField);
  alpha_off();
  int ptr = ram_word(ram::kParsePtr);
  int slot = slot_at_error(ram_word(ram::kParseStart), ptr, ram_word(ram::kParseEnd));
  int skip = ptr - 1 - program_word(slot);
  if (open_program(slot))
    for (int i = 0; i < skip && !edit_at_end(); ++i) edit_right();
  forget_parse_position();
}

void open_named_by_pending_key() {
  int slot = program_slot_of(take_pending_key());
  if (slot < 0 || !open_program(slot)) return;
  set_flag(flags::kHeaderField);
  set_flag(flags::kAlpha);
  set_flag(flags::kAlphaLock);
  clear_flag(flags::kInsertMode);
}

// ---- The name field ----

// The text cursor to the program's start, out of the name field.
void leave_name_field() {
  alpha_off();
  clear_flag(flags::kInsertMode);
  clear_flag(flags::kHeaderField);
  edit_to_start();
}

// Into the name field: after its last non-blank token, or at its start.
void enter_name_field(bool after_name, int& column) {
  set_flag(flags::kHeaderField);
  set_flag(flags::kAlpha);
  set_flag(flags::kAlphaLock);
  clear_flag(flags::kInsertMode);
  column = kNameFirstColumn;
  if (!after_name) return;
  for (int i = 0; i < ram::kProgramNameSize; ++i)
    if (name_token(i) != tok::kSpace) column = kNameFirstColumn + i + 1;
  if (column > kNameLastColumn) column = kNameLastColumn;
}

bool is_name_token(uint8_t key) { return (key >= tok::kDigit0 && key <= tok::kPoint) || tok::is_letter(key); }

void name_key(uint8_t key, int& column) {
  int i = column - kNameFirstColumn;
  switch (key) {
    case key::kDown:
    case key::kEnter:
      leave_name_field();
      return;
    case key::kLeft:
      if (column > kNameFirstColumn) --column;
      return;
    case key::kUp:
      column = kNameFirstColumn;
      return;
    case key::kRight:
      if (name_token(i) == tok::kSpace || column == kNameLastColumn)
        leave_name_field();
      else
        ++column;
      return;
    case key::kDel:
      for (int j = i; j < ram::kProgramNameSize - 1; ++j) set_name_token(j, name_token(j + 1));
      set_name_token(ram::kProgramNameSize - 1, tok::kSpace);
      return;
    case key::kClear:
      for (int j = 0; j < ram::kProgramNameSize; ++j) set_name_token(j, tok::kSpace);
      column = kNameFirstColumn;
      return;
    default:
      break;
  }
  if (!is_name_token(key)) {
    take_pending_key();  // the rest of a menu item is dropped with it
    return;
  }
  set_name_token(i, key);
  if (++column > kNameLastColumn) leave_name_field();
}

// ---- The text ----

bool at_line_break() { return edit_peek() == tok::kLineBreak; }

// ENTER: a line break in insert mode; in overwrite mode to the start of the next line, or a
// new line after the last one.
void enter_key() {
  alpha_off();
  if (flag(flags::kInsertMode)) {
    edit_insert(tok::kLineBreak);
    return;
  }
  for (;;) {
    int t = edit_right();
    if (t == tok::kLineBreak) return;
    if (t == kNoToken) {
      edit_insert(tok::kLineBreak);
      return;
    }
  }
}

// CLEAR: the tokens of the cursor's line go, its line break stays.
void clear_line() {
  clear_flag(flags::kInsertMode);
  int start = ram_word(ram::kEditStart), cursor = ram_word(ram::kEditCursor);
  int gap_end = ram_word(ram::kEditGapEnd), end = ram_word(ram::kEditEnd);
  while (cursor > start && ram_byte(cursor - 1) != tok::kLineBreak) --cursor;
  while (gap_end < end && ram_byte(gap_end) != tok::kLineBreak) ++gap_end;
  edit_set(start, cursor, gap_end, end);
}

// A typed token: inserted in insert mode, at the end of the program and before a line break;
// otherwise it replaces the token after the cursor. A full memory ignores it.
void type_token(uint8_t token) {
  if (flag(flags::kInsertMode) || edit_at_end() || at_line_break())
    edit_insert(token);
  else
    edit_overwrite(token);
}

void text_key(uint8_t key, int& column) {
  if (text_edit_key(key)) return;
  switch (key) {
    case key::kEnter:
      enter_key();
      return;
    case key::kLeft:
      if (edit_at_start()) {
        enter_name_field(true, column);
        return;
      }
      clear_flag(flags::kInsertMode);
      edit_left();
      return;
    case key::kUp:
      if (edit_at_start()) {
        enter_name_field(false, column);
        return;
      }
      program_cursor_up();
      return;
    case key::kDown:
      program_cursor_down();
      return;
    case key::kDel:
      clear_flag(flags::kInsertMode);
      edit_delete();
      return;
    case key::kClear:
      clear_line();
      return;
    case key::kEntry:
      edit_recall_entry();
      return;
    case tok::kRegEQ:
      edit_insert_regeq();
      return;
    case tok::kSto:
      set_flag(flags::kAlpha);  // the variable's letter follows
      type_token(key);
      return;
    case key::kGotoError:
      return;
    default:
      if (tok::is_typed_token(key)) type_token(key);
      return;
  }
}

}  // namespace

void program_editor_enter() {
  if (resume_suspended_editor()) return;
  cursor_disable();
  set_flag(flags::kShadowOn);
  clear_flag(flags::kScrollAllowed);
  clear_flag(flags::kInverseVideo);
  close_program();
  clear_flag(flags::kHeaderField);
  set_program_area_top();
  if (ram_byte(ram::kCurrentKey) == key::kGotoError)
    open_at_error();
  else
    open_named_by_pending_key();
  lcd_home_clear();
  if (program_is_open()) program_view_draw(0, kNameFirstColumn);
  cursor_enable();
}

void program_editor_suspend() { text_screen_suspend(); }

void program_editor_leave() {
  cursor_disable();
  close_program();
  clear_flag(flags::kHeaderField);
  alpha_off();
}

void program_editor_key(uint8_t key) {
  // Nothing is edited when no program could be opened (a damaged program table).
  if (!program_is_open()) return;
  int top = program_view_top();
  int column = lcd_col();
  if (column < kNameFirstColumn) column = kNameFirstColumn;
  if (column > kNameLastColumn) column = kNameLastColumn;
  cursor_off();
  // The tokens that some keys print as they go in are drawn again with the whole screen.
  if (flag(flags::kHeaderField))
    name_key(key, column);
  else
    text_key(key, column);
  program_view_draw(top, column);
}

const Screen kProgramEditorScreen = {program_editor_suspend, program_editor_leave, program_editor_enter,
                                     program_editor_key};

}  // namespace vexa

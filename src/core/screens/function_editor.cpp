// The function editor: opening and closing the functions, the keys and the selection rule.
#include "core/screens/function_editor.h"

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/text_screen.h"
#include "core/display/token_text.h"
#include "core/eval/evaluator.h"
#include "core/eval/variables.h"
#include "core/memory/ram.h"
#include "core/screens/editor_keys.h"
#include "core/screens/key_loop.h"

namespace vexa {
namespace {

constexpr int kFirstFunction = 0;       // Y1
constexpr int kLastFunction = 3;        // Y4
constexpr int kFirstParametric = 4;     // X1t
constexpr int kLastParametric = 9;      // Y3t

int open_function_number() {
  int n = ram_byte(ram::kEditItem);
  return n < ram::kFunctionCount ? n : kFirstFunction;
}

bool is_parametric(int n) { return n >= kFirstParametric; }

// The X half of n's parametric pair.
int pair_first(int n) { return n - (n - kFirstParametric) % 2; }

int function_start(int i) { return ram_word(ram::function_offset_word(i)); }
int function_end(int i) { return ram_word(ram::function_offset_word(i + 1)); }

// A function is open: the edit descriptor lies inside the function area.
bool function_is_open() {
  return edit_descriptor_valid() && ram_word(ram::kEditStart) >= ram::kFunctionArea &&
         ram_word(ram::kEditEnd) <= ram::kFunctionAreaEnd &&
         ram_word(ram::kEditItem + 1) == ram::function_offset_word(open_function_number());
}

// Closes the open function; the descriptor is then left empty so that closing again changes
// nothing.
void close_function() {
  if (!function_is_open()) return;
  close_item();
  int c = ram_word(ram::kEditCursor);
  edit_set(c, c, c, c);
}

void open(int n) {
  close_function();
  open_function(n);
}

int text_size() {
  return (ram_word(ram::kEditCursor) - ram_word(ram::kEditStart)) +
         (ram_word(ram::kEditEnd) - ram_word(ram::kEditGapEnd));
}

// The function that holds the error. The parse pointer stands just after the failing token
// (on the text end for an error found there), so that token is the one before it. The text
// being evaluated (the parse range) names the function; without it, the function whose text
// holds that token, else the one holding the pointer itself (an error before the first
// token), else the first of the current mode.
int function_at_error(int start, int ptr, int end) {
  for (int i = 0; i < ram::kFunctionCount; ++i)
    if (start < end && function_start(i) == start && function_end(i) == end) return i;
  for (int at : {ptr - 1, ptr})
    for (int i = 0; i < ram::kFunctionCount; ++i)
      if (function_start(i) <= at && at < function_end(i)) return i;
  return flag(flags::kParam) ? kFirstParametric : kFirstFunction;
}

// Go-to: the function with the error is opened with the cursor on the failing token; the
// parse position is then used up.
void open_at_error() {
  int ptr = ram_word(ram::kParsePtr);
  int n = function_at_error(ram_word(ram::kParseStart), ptr, ram_word(ram::kParseEnd));
  int skip = ptr - 1 - function_start(n);
  open_function(n);
  for (int i = 0; i < skip && !edit_at_end(); ++i) edit_right();
  forget_parse_position();
}

void leave_equals_sign() { clear_flag(flags::kHeaderField); }

// ---- Movement ----

int cursor_char_offset() {
  int w = 0;
  for (int p = ram_word(ram::kEditStart); p < ram_word(ram::kEditCursor); ++p) w += token_width(ram_byte(p));
  return w;
}

// Up by one display line: back over tokens until 16 columns are used up; a long token that
// took the cursor two lines up is stepped over again.
void line_up(int lead) {
  int from = lead + cursor_char_offset();
  int budget = kTextCols;
  while (!edit_at_start()) {
    int p = cursor_char_offset();
    edit_left();
    budget -= p - cursor_char_offset();
    if (budget < 1) break;
  }
  if (from / kTextCols - (lead + cursor_char_offset()) / kTextCols >= 2) edit_right();
}

// Down by one display line; returns whether the cursor reached another display line.
bool line_down(int lead) {
  int from = lead + cursor_char_offset();
  int budget = kTextCols;
  while (!edit_at_end()) {
    int p = cursor_char_offset();
    edit_right();
    budget -= cursor_char_offset() - p;
    if (budget < 1) break;
  }
  if ((lead + cursor_char_offset()) / kTextCols - from / kTextCols >= 2) edit_left();
  return (lead + cursor_char_offset()) / kTextCols != from / kTextCols;
}

// ENTER in the text: to the next function's start, or on the last one to this one's start.
void next_function_or_start(int n) {
  if (n == function_group_last()) {
    edit_to_start();
  } else {
    open(n + 1);
  }
}

// ---- Keys on the equals sign ----

void equals_key(uint8_t key, int n) {
  switch (key) {
    case key::kEnter: {
      bool selected = ram_byte(ram::kFunctionSelected + n) != 0;
      bool can_select = is_parametric(n) ? function_has_text(pair_first(n)) && function_has_text(pair_first(n) + 1)
                                         : function_has_text(n);
      if (selected || can_select) set_function_selection(n, !selected);
      return;
    }
    case key::kRight:
      leave_equals_sign();
      return;
    case key::kDown:
      if (n < function_group_last()) open(n + 1);
      return;
    case key::kUp:
      if (n > function_group_first()) open(n - 1);
      return;
    default:
      return;
  }
}

// ---- Keys in the text ----

void type_token(uint8_t token, int n) {
  bool done = flag(flags::kInsertMode) ? edit_insert(token) : edit_overwrite(token);
  if (!done) return;
  eval::mark_graph_dirty();
  apply_selection_rule(n);
}

void text_key(uint8_t key, int n) {
  if (text_edit_key(key)) return;
  switch (key) {
    case key::kEnter:
      clear_flag(flags::kInsertMode);
      next_function_or_start(n);
      return;
    case key::kDown:
      clear_flag(flags::kInsertMode);
      if (edit_at_end() || !line_down(function_lead_width(n))) {
        if (n != function_group_last()) open(n + 1);
      }
      return;
    case key::kUp:
      clear_flag(flags::kInsertMode);
      if (edit_at_start()) {
        if (n > function_group_first()) {
          open(n - 1);
          edit_to_end();
        }
      } else {
        line_up(function_lead_width(n));
      }
      return;
    case key::kLeft:
      clear_flag(flags::kInsertMode);
      if (edit_at_start()) {
        set_flag(flags::kHeaderField);
        clear_flag(flags::kAlpha);
        clear_flag(flags::kAlphaLock);
      } else {
        edit_left();
      }
      return;
    case key::kDel:
      clear_flag(flags::kInsertMode);
      if (edit_delete()) eval::mark_graph_dirty();
      apply_selection_rule(n);
      return;
    case key::kClear:
      if (text_size() > 0) eval::mark_graph_dirty();
      edit_set(ram_word(ram::kEditStart), ram_word(ram::kEditStart), ram_word(ram::kEditEnd), ram_word(ram::kEditEnd));
      apply_selection_rule(n);
      return;
    case key::kEntry:
    case tok::kRegEQ: {
      int before = text_size();
      if (key == key::kEntry)
        edit_recall_entry();
      else
        edit_insert_regeq();
      if (text_size() != before) eval::mark_graph_dirty();
      apply_selection_rule(n);
      return;
    }
    case key::kGotoError:
      return;
    default:
      if (key >= tok::kFirst && key < tok::kEntry) type_token(key, n);
      return;
  }
}

}  // namespace

int function_group_first() {
  return is_parametric(open_function_number()) ? kFirstParametric : kFirstFunction;
}
int function_group_last() {
  return is_parametric(open_function_number()) ? kLastParametric : kLastFunction;
}

bool function_has_text(int n) {
  if (n == ram_byte(ram::kEditItem) && function_is_open()) return text_size() > 0;
  return function_end(n) > function_start(n);
}

void set_function_selection(int n, bool selected) {
  uint8_t v = selected ? 1 : 0;
  int first = is_parametric(n) ? pair_first(n) : n;
  int last = is_parametric(n) ? first + 1 : n;
  for (int i = first; i <= last; ++i) {
    if (ram_byte(ram::kFunctionSelected + i) == v) continue;
    set_ram_byte(ram::kFunctionSelected + i, v);
    eval::mark_graph_dirty();
  }
}

void apply_selection_rule(int n) {
  if (is_parametric(n))
    set_function_selection(n, function_has_text(pair_first(n)) && function_has_text(pair_first(n) + 1));
  else
    set_function_selection(n, function_has_text(n));
}

void function_editor_enter() {
  if (resume_suspended_editor()) return;
  cursor_disable();
  set_flag(flags::kShadowOn);
  set_flag(flags::kScrollAllowed);
  clear_flag(flags::kInsertMode);
  clear_flag(flags::kInverseVideo);
  clear_flag(flags::kAlpha);
  clear_flag(flags::kAlphaLock);
  leave_equals_sign();
  close_function();
  if (ram_byte(ram::kCurrentKey) == key::kGotoError) {
    open_at_error();
  } else {
    open_function(flag(flags::kParam) ? kFirstParametric : kFirstFunction);
  }
  function_list_draw(0);
  cursor_enable();
}

void function_editor_suspend() { text_screen_suspend(); }

void function_editor_leave() {
  cursor_disable();
  close_function();
  leave_equals_sign();
}

void function_editor_key(uint8_t key) {
  // Nothing is edited when no function could be opened (a damaged function table).
  if (!function_is_open()) return;
  int top = function_list_top();
  cursor_off();
  int n = open_function_number();
  if (flag(flags::kHeaderField))
    equals_key(key, n);
  else
    text_key(key, n);
  function_list_draw(top);
}

const Screen kFunctionEditorScreen = {function_editor_suspend, function_editor_leave, function_editor_enter, function_editor_key};

}  // namespace vexa

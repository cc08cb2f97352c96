// The home screen's handlers and keys.
#include "core/screens/home_screen.h"

#include <cstring>
#include <exception>

#include "core/display/charset.h"
#include "core/screens/key_loop.h"
#include "core/screens/program_input.h"
#include "core/display/cursor.h"
#include "core/display/home_results.h"
#include "core/base/key_codes.h"
#include "core/display/lcd_text.h"
#include "core/display/text_screen.h"
#include "core/display/line_editor.h"
#include "core/display/saved_home.h"
#include "core/eval/evaluator.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr uint8_t kHomeDisplayFlags = 1u << flags::kShadowOn.bit | 1u << flags::kScrollAllowed.bit;

int entry_start() { return ram_word(ram::kEditStart); }
int entry_cursor() { return ram_word(ram::kEditCursor); }

// Types one token at the cursor (insert or overwrite), printing it and redrawing the text that
// followed it.
void type_token(uint8_t token) {
  bool text_follows = !edit_at_end();
  bool ok = flag(flags::kInsertMode) ? edit_insert(token) : edit_overwrite(token);
  if (!ok) return;
  lcd_put_token(token);
  if (text_follows) show_rest();
}

// Back to the start of the entry on the screen.
void move_to_entry_start() {
  while (cursor_left()) {
  }
}

void recall_last_entry() {
  if (last_entry_length() == 0) return;
  cursor_disable();
  move_to_entry_start();
  start_entry_line();
  edit_recall_entry();
  lcd_clear_eos();
  clear_flag(flags::kNewEntryLine);
}

void store_last_entry(int length) {
  set_ram_byte(ram::kLastEntry, static_cast<uint8_t>(length));
  ram_copy_in(ram::kLastEntry + 1, ram_ptr(ram::kEntryLine), length);
}

// The entry line's descriptor as start_entry_line made it: anything else (a damaged image)
// holds no entry to run.
bool entry_line_sound() {
  return edit_descriptor_valid() && entry_start() == ram::kEntryLine &&
         ram_word(ram::kEditEnd) <= ram::kEntryLine + kEntryLineTokens;
}

// An entry that a command switched to the graph (flag 4.2 cleared, so that output left the
// shadow alone) and that then ends in an error: the shadow still holds the home screen and is
// switched on again before the error menu saves the display flags.
class ShadowOnAfterError {
 public:
  ShadowOnAfterError() : errors_(std::uncaught_exceptions()) {}
  ~ShadowOnAfterError() {
    if (std::uncaught_exceptions() > errors_) set_flag(flags::kShadowOn);
  }
  ShadowOnAfterError(const ShadowOnAfterError&) = delete;
  ShadowOnAfterError& operator=(const ShadowOnAfterError&) = delete;

 private:
  int errors_;
};

void execute_entry() {
  cursor_disable();
  while (cursor_right()) {
  }
  edit_to_end();
  int length = entry_line_sound() ? entry_cursor() - entry_start() : 0;
  if (length == 0) {
    length = last_entry_length();
    if (length == 0) return;
    ram_copy_in(ram::kEntryLine, ram_ptr(ram::kLastEntry + 1), length);
  } else {
    store_last_entry(length);
    if (lcd_col() != 0) lcd_newline();
  }
  busy_on();
  start_entry_line();
  set_flag(flags::kCompletionPending);
  {
    ShadowOnAfterError shadow;
    try {
      evaluate_text(ram::kEntryLine, ram::kEntryLine + length);
    } catch (const ProgramQuit&) {
      // The running programs were abandoned: nothing to show, the next entry on a row of its
      // own.
      clear_flag(flags::kCompletionPending);
      clear_flag(flags::kValuePending);
      if (lcd_col() != 0) lcd_newline();
    }
  }
  forget_parse_position();
  set_flag(flags::kShadowOn);
  start_entry_line();
  if (flag(flags::kLcdShowsGraph)) {
    switch_context(ctx::kGraph);
    busy_off();
    return;
  }
  busy_off();
  switch_context(ctx::kHome);
  cursor_disable();
  forget_matrix_result();
  if (flag(flags::kValuePending)) {
    store_ans();
    if (is_matrix_value(W1))
      show_matrix_result();
    else
      show_number_result();
  } else if (!show_stat_results() && flag(flags::kCompletionPending)) {
    show_done();
  }
}

// Puts the entry that failed back on the screen with the cursor on the error position.
void goto_error() {
  cursor_disable();
  bool input = current_context() == ctx::kProgramInput;
  lcd_home();
  if (input) lcd_put_char(ch::kInputPrompt);
  int length = input ? ram_byte(ram::kInputEntryLength) : last_entry_length();
  if (length > kEntryLineTokens) length = kEntryLineTokens;
  start_entry_line();
  clear_flag(flags::kNewEntryLine);
  int end = ram::kEntryLine + kEntryLineTokens;
  // The failed text: the last entry, or the answer typed for Input (still at the buffer's
  // start); it goes after the gap.
  int text = input ? ram::kEntryLine : ram::kLastEntry + 1;
  std::memmove(ram_ptr(end - length), ram_ptr(text), length);
  edit_set(ram::kEntryLine, ram::kEntryLine, end - length, end);
  int error_at = ram_word(ram::kParsePtr) - ram_word(ram::kParseStart) - 1;
  for (int i = 0; i < error_at && cursor_right(); ++i) {
  }
  show_rest();
}

void clear_screen() {
  lcd_home_clear();
  forget_matrix_result();
  clear_flag(flags::kValuePending);
  start_entry_line();
}

void scroll_or_move(uint8_t key) {
  bool matrix_shown = flag(flags::kNewEntryLine) && ram_byte(ram::kAns + ram::kMatrixRows) != 0;
  int direction = key == key::kRight ? 1 : -1;
  if (matrix_shown) {
    cursor_disable();
    scroll_matrix_result(direction);
    return;
  }
  if (direction > 0)
    cursor_right();
  else
    cursor_left();
}

}  // namespace

void home_save() {
  // The home screen's own cursor, as its suspend saved it (an overlay may have moved the text
  // cursor since).
  save_home_screen(ram_word(ram::kOverlaySavedCursor));
}

void home_restore() { restore_home_screen(); }

void home_suspend() { text_screen_suspend(); }

void home_leave() { home_save(); }

void home_enter() {
  clear_flag(flags::kLcdShowsGraph);
  if (flag(flags::kSuspended)) {
    text_screen_resume();
  } else {
    home_restore();
    set_flag_byte(flags::kDisplayFlagByte, kHomeDisplayFlags);
    clear_flag(flags::kValuePending);
    lcd_redraw_from_shadow();
  }
  cursor_enable();
}

void home_key(uint8_t key) {
  switch (key) {
    case key::kRight:
    case key::kLeft:
      scroll_or_move(key);
      break;
    case key::kUp:
      if (flag(flags::kNewEntryLine) && current_context() == ctx::kHome)
        recall_last_entry();
      else
        cursor_up();
      break;
    case key::kDown:
      cursor_down();
      break;
    case key::kIns:
      cursor_disable();
      put_flag(flags::kInsertMode, !flag(flags::kInsertMode));
      break;
    case key::kDel:
      cursor_disable();
      clear_flag(flags::kInsertMode);
      if (edit_delete()) show_rest();
      break;
    case key::kClear:
      clear_screen();
      break;
    case key::kEntry:
      recall_last_entry();
      break;
    case key::kEnter:
      execute_entry();
      if (flag(flags::kLcdShowsGraph)) return;
      break;
    case key::kGotoError:
      goto_error();
      break;
    case key::kQuit:
      forget_parse_position();
      break;
    case tok::kRegEQ:
      cursor_disable();
      edit_insert_regeq();
      clear_flag(flags::kNewEntryLine);
      show_rest();
      break;
    default:
      if (!tok::is_typed_token(key)) break;
      cursor_disable();
      if (key == tok::kSto) set_flag(flags::kAlpha);
      if (flag(flags::kNewEntryLine) && (kKeyClasses[key] & kTakesLeftOperand)) type_token(tok::kAns);
      clear_flag(flags::kNewEntryLine);
      type_token(key);
      break;
  }
  cursor_enable();
}

const Screen kHomeScreen = {home_suspend, home_leave, home_enter, home_key};

}  // namespace vexa

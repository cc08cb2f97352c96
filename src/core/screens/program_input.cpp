// The screen of a running program and the reading of Input answers.
#include "core/screens/program_input.h"

#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/key_codes.h"
#include "core/display/charset.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/text_screen.h"
#include "core/eval/evaluator.h"
#include "core/graph/graph_commands.h"
#include "core/memory/ram.h"
#include "core/screens/graph_screen.h"
#include "core/screens/home_screen.h"
#include "core/screens/key_loop.h"

namespace vexa {
namespace {

constexpr int kFlagByte4 = 4;
constexpr uint8_t kHomeFlags4 = 1u << flags::kShadowOn.bit | 1u << flags::kScrollAllowed.bit;

// An Input reading keys: its frame below the key loop turns that it runs. Nothing of it
// outlives the run (a saved memory holds no program in the middle of an Input).
enum class Answer { kNone, kAwaited, kEntered };
Answer g_answer = Answer::kNone;

class AnswerAwaited {
 public:
  AnswerAwaited() { g_answer = Answer::kAwaited; }
  ~AnswerAwaited() { g_answer = Answer::kNone; }
  AnswerAwaited(const AnswerAwaited&) = delete;
  AnswerAwaited& operator=(const AnswerAwaited&) = delete;
};

bool answer_awaited() { return g_answer == Answer::kAwaited; }

void new_prompt() {
  lcd_put_char(ch::kInputPrompt);
  start_entry_line();
}

// ENTER: the answer as typed goes to the program, the next output starts on a new row.
void enter_answer() {
  cursor_disable();
  while (cursor_right()) {
  }
  edit_to_end();
  int length = 0;
  if (edit_descriptor_valid() && ram_word(ram::kEditStart) == ram::kEntryLine)
    length = ram_word(ram::kEditCursor) - ram::kEntryLine;
  if (length > kEntryLineTokens) length = kEntryLineTokens;
  set_ram_byte(ram::kInputEntryLength, static_cast<uint8_t>(length));
  if (lcd_col() != 0) lcd_newline();
  g_answer = Answer::kEntered;
}

// The program's screen still owns the keyboard, perhaps under a menu.
bool program_screen_kept() {
  uint8_t c = current_context();
  return c == ctx::kProgramInput || (ctx::is_overlay(c) && ram_byte(ram::kPrevContext) == ctx::kProgramInput);
}

void input_enter() {
  clear_flag(flags::kLcdShowsGraph);
  if (flag(flags::kSuspended)) {
    text_screen_resume();
  } else {
    home_restore();
    set_flag_byte(kFlagByte4, kHomeFlags4);
    clear_flag(flags::kValuePending);
    lcd_redraw_from_shadow();
  }
  if (answer_awaited())
    cursor_enable();
  else
    busy_on();
}

void input_key(uint8_t key) {
  if (!answer_awaited()) {
    // No program waits (go-to put a failed answer back): the home screen's keys, and QUIT
    // goes home.
    if (key == key::kQuit) {
      forget_parse_position();
      switch_context(ctx::kHome);
      return;
    }
    home_key(key);
    return;
  }
  switch (key) {
    case key::kEnter:
      enter_answer();
      return;
    case key::kClear:
      lcd_home_clear();
      new_prompt();
      cursor_enable();
      return;
    case key::kQuit:
      cursor_disable();
      throw ProgramQuit{};
    default:
      home_key(key);
      return;
  }
}

}  // namespace

namespace {

void await_answer() {
  AnswerAwaited awaited;
  while (g_answer == Answer::kAwaited) {
    key_loop_turn();
    if (!program_screen_kept()) throw ProgramQuit{};
  }
  cursor_disable();
  busy_on();
}

}  // namespace

void read_program_input() {
  text_screen_return();
  if (lcd_col() != 0) lcd_newline();
  new_prompt();
  busy_off();
  cursor_enable();
  await_answer();
}

void read_failed_answer(const CalcError& error) {
  // The menu opens over the program's screen, which then waits for the answer again.
  g_answer = Answer::kAwaited;
  show_error_menu(error);
  await_answer();
}

void graph_input_wait() {
  graph::show_graph();
  busy_off();
  free_cursor_start();
  for (;;) {
    cursor_on();
    int key = core_wait_key();
    if (key == key::kOn || key == key::kEnter) break;  // ON leaves the break request set
    free_cursor_key(static_cast<uint8_t>(key));
  }
  free_cursor_end();
  busy_on();
}

const Screen kProgramInputScreen = {home_suspend, home_leave, input_enter, input_key};

}  // namespace vexa

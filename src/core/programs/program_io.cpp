// What a program shows and asks: Disp of a text or a value on the home screen, Pause, and
// Input into a variable or on the graph.
#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/cursor.h"
#include "core/display/home_results.h"
#include "core/display/lcd_text.h"
#include "core/display/line_editor.h"
#include "core/display/text_screen.h"
#include "core/eval/evaluator.h"
#include "core/eval/operators.h"
#include "core/eval/token_dispatch.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/programs/command_handlers.h"
#include "core/programs/program_commands.h"
#include "core/programs/program_services.h"
#include "core/real/real.h"

namespace vexa::programs {
namespace {

// What Disp may show: a quoted text, Ans, a variable (letters, dimensions, range variables,
// list elements, matrices, statistics results) or a function.
bool displayable(uint8_t t) {
  return t == tok::kQuote || t == tok::kAns || (t >= tok::kA && t <= tok::kDimX) || tok::is_function_ref(t);
}

void display_text() {
  int from = ram_word(ram::kParsePtr);
  for (;;) {
    uint8_t t = next_token();
    if (tok::is_statement_end(t)) raise_error(err::kSyntax);  // the text is not closed
    if (t == tok::kQuote) break;
  }
  int to = ram_word(ram::kParsePtr) - 1;
  eval::require_statement_end();
  text_screen_return();
  for (int p = from; p < to; ++p) lcd_put_token(ram_byte(p));
  // A text that filled its last row has already moved to the next one.
  if (lcd_col() != 0 || to == from) lcd_newline();
  next_token();
}

void wait_for_enter() {
  for (;;) {
    int key = core_wait_key();
    if (key == key::kOn) raise_error(err::kBreak);
    if (key == key::kEnter) return;
  }
}

void raise_if_break() {
  if (flag(flags::kBreak)) raise_error(err::kBreak);
}

// Evaluates the Input answer of `length` tokens at the start of the entry line under a trap;
// false when it failed there and another answer has been read in its place. An error whose
// position lies elsewhere (inside a Y= function the answer refers to) ends the program with
// that position, for go-to to open its editor.
bool evaluate_answer(int length) {
  const uint16_t start = ram_word(ram::kParseStart), ptr = ram_word(ram::kParsePtr), end = ram_word(ram::kParseEnd);
  const uint8_t values = ram_byte(ram::kEvalValueCount), operators = ram_byte(ram::kEvalOperatorCount);
  try {
    ErrorTrap trap;
    evaluate_nested(ram::kEntryLine, ram::kEntryLine + length);
    return true;
  } catch (const CalcError& error) {
    if (!error.trapped) throw;
    if (error.at.start != ram::kEntryLine) {
      restore_error_position(error);
      raise_error(error.code);
    }
    // The failed answer's pending values and operators go; the program's pointers come back
    // once the answer has been read again.
    set_ram_byte(ram::kEvalValueCount, values);
    set_ram_byte(ram::kEvalOperatorCount, operators);
    program_services().answer_failed(error);
    set_ram_word(ram::kParseStart, start);
    set_ram_word(ram::kParsePtr, ptr);
    set_ram_word(ram::kParseEnd, end);
    return false;
  }
}

int answer_length() {
  int length = ram_byte(ram::kInputEntryLength);
  return length > kEntryLineTokens ? kEntryLineTokens : length;
}

}  // namespace

bool on_disp(uint8_t) {
  eval::refuse_inside_function();
  uint8_t first = peek_token();
  if (!displayable(first)) raise_error(err::kSyntax);
  if (first == tok::kQuote) {
    next_token();
    display_text();
    eval::clear_value_pending();
    return true;
  }
  // The value that follows is shown when the Disp operator is applied at the end of the
  // statement; an operator after it finds no value (Disp takes one operand).
  eval::push_open_item(eval::op::kDisp);
  eval::clear_value_pending();
  return false;
}

void display_value() {
  text_screen_return();
  if (is_matrix_value(W1))
    show_matrix_value();
  else
    show_number_result();
  eval::clear_value_pending();
}

bool on_pause(uint8_t) {
  eval::refuse_inside_function();
  eval::require_statement_end();
  if (flag(flags::kLcdShowsGraph)) program_services().show_graph();
  busy_off();
  wait_for_enter();
  busy_on();
  next_token();
  eval::clear_value_pending();
  return true;
}

bool on_input(uint8_t) {
  eval::refuse_inside_function();
  uint8_t target = peek_token();
  if (tok::is_statement_end(target)) {
    program_services().graph_input();
    raise_if_break();
    next_token();
    eval::clear_value_pending();
    return true;
  }
  if (!tok::is_store_target(target)) raise_error(err::kSyntax);
  set_ram_byte(ram::kInputEntryLength, 0);
  program_services().read_input_line();
  do {
    raise_if_break();
  } while (!evaluate_answer(answer_length()));
  if (!eval::value_pending()) raise_error(err::kSyntax);
  // The answer is stored as if it stood before STO and the variable.
  eval::push_operator(eval::op::kSto);
  while (!eval::dispatch_token(next_token())) {
  }
  eval::clear_value_pending();
  return true;
}

}  // namespace vexa::programs

// Flow of control inside a program: If, IS>( and DS<( skip the next statement, Lbl marks a
// place that Goto jumps to, End ends the program, Stop every running program.
#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/display/menu.h"
#include "core/eval/evaluator.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/programs/command_handlers.h"
#include "core/programs/program_text.h"
#include "core/real/real.h"

namespace vexa::programs {
namespace {

// The statement's label identifier, followed by the end of the statement (error 0x86 else).
uint8_t read_label() {
  uint8_t id = next_token();
  if (program_slot_of(id) < 0) raise_error(err::kSyntax);
  eval::require_statement_end();
  return id;
}

// A number variable whose value a command may step: A-Z, theta, the dimensions and the range
// variables.
bool is_counter(uint8_t t) { return tok::is_letter(t) || tok::is_dimension(t) || tok::is_range_var(t); }

// variable := variable + 1 (or - 1), stored back as STO stores; W1 keeps the new value.
void step_variable(uint8_t variable, bool up) {
  bool letter = tok::is_letter(variable) && variable != tok::kY;
  if (letter)
    eval::recall_number_at(ram::letter_var(variable));
  else
    recall_variable(variable);
  eval::unpack_w1();
  reg_set_small(W2, 1);
  if (up)
    real_add();
  else
    real_sub();
  eval::finish_number();
  // A letter other than Y is stored the plain way; Y and the other variables have rules.
  if (letter)
    eval::store_number_at(ram::letter_var(variable));
  else
    eval::store_from_text(variable);
}

void end_statement() {
  next_token();
  eval::clear_value_pending();
}

}  // namespace

bool on_if(uint8_t) {
  evaluate_statement();
  if (!eval::value_pending() || is_matrix_value(W1)) raise_error(err::kSyntax);
  // There must be a statement to run or skip.
  if (ram_word(ram::kParsePtr) >= ram_word(ram::kParseEnd)) raise_error(err::kSyntax);
  bool skip = real_is_zero(W1);
  eval::clear_value_pending();
  if (skip) skip_statement();
  return true;
}

// IS>(variable, value) steps the variable up and skips the next statement once it is above
// the value; DS<( steps it down and skips once it is below.
bool on_increment_skip(uint8_t token) {
  uint8_t variable = next_token();
  if (!is_counter(variable) || next_token() != tok::kComma) raise_error(err::kSyntax);
  bool ended = evaluate_parenthesized();
  if (is_matrix_value(W1)) raise_error(err::kSyntax);
  if (!ended) eval::require_statement_end();
  uint8_t bound[ram::kRealSize];  // waits while the variable is stepped
  std::memcpy(bound, ram_ptr(W1), sizeof bound);
  step_variable(variable, token == tok::kIsGreater);
  eval::unpack_w1();
  real_load_bytes(W2, bound);
  int order = real_compare();
  bool skip = token == tok::kIsGreater ? order == real::kGreater : order == real::kLess;
  if (!ended) next_token();
  eval::clear_value_pending();
  if (skip) skip_statement();
  return true;
}

bool on_label(uint8_t) {
  read_label();
  end_statement();
  return true;
}

bool on_goto(uint8_t) {
  int at = ram_word(ram::kParsePtr) - 1;  // the Goto
  uint8_t id = read_label();
  int target = find_label(id);
  if (target < 0) {
    // The error names the Goto.
    set_ram_word(ram::kParsePtr, static_cast<uint16_t>(at + 1));
    raise_error(err::kLabelNotFound);
  }
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(target));
  eval::clear_value_pending();
  return true;
}

bool on_end(uint8_t) {
  eval::require_statement_end();
  set_ram_word(ram::kParsePtr, ram_word(ram::kParseEnd));
  eval::clear_value_pending();
  return true;
}

bool on_stop(uint8_t) {
  eval::require_statement_end();
  if (in_program_area(ram_word(ram::kParseStart))) throw ProgramStop{};
  set_ram_word(ram::kParsePtr, ram_word(ram::kParseEnd));
  eval::clear_value_pending();
  return true;
}

}  // namespace vexa::programs

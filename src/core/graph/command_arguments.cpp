// Reading a drawing command's arguments with the evaluator's own machinery: each evaluated
// argument sits in a parenthesis of its own on the operator stack, so that its operators,
// parentheses and argument lists work as anywhere else, and a comma or closing parenthesis
// met while no item of the argument is open ends it.
#include "core/graph/command_arguments.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/operators.h"
#include "core/eval/token_dispatch.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

int operator_count() { return ram_byte(ram::kEvalOperatorCount); }
int parse_pointer() { return ram_word(ram::kParsePtr); }

// No parenthesis or argument list opened inside the argument at operator position `own` is
// still open.
bool at_argument_level(int own) {
  for (int i = own + 1; i < operator_count(); ++i) {
    if (eval::is_open_item(ram_byte(ram::kEvalOperatorStack + i))) return false;
  }
  return true;
}

bool is_separator(uint8_t t) { return t == tok::kComma || t == tok::kCloseParen; }

void evaluate_argument(uint8_t* value) {
  int own = operator_count();
  eval::push_open_item(static_cast<uint8_t>(eval::op::kParen | eval::comma_count()));
  eval::set_comma_count(0);
  eval::clear_value_pending();
  for (;;) {
    uint8_t t = peek_token();
    if (tok::is_statement_end(t) || (is_separator(t) && at_argument_level(own))) break;
    if (eval::dispatch_token(next_token())) raise_error(err::kSyntax);
  }
  // Closes what the argument left open, down to its own parenthesis (an empty argument has no
  // value: error 0x86).
  while (operator_count() > own) eval::push_operator(eval::op::kClose);
  if (is_matrix_value(W1)) raise_error(err::kSyntax);
  std::memcpy(value, ram_ptr(W1), ram::kRealSize);
  eval::clear_value_pending();
}

// Delimits an expression up to a separator at its own level or the statement's end.
void delimit_argument(int* start, int* end) {
  *start = parse_pointer();
  int depth = 0;
  for (;;) {
    uint8_t t = peek_token();
    if (tok::is_statement_end(t) || (depth == 0 && is_separator(t))) break;
    next_token();
    if (tok::opens_group(t)) {
      ++depth;
    } else if (t == tok::kCloseParen) {
      --depth;
    }
  }
  *end = parse_pointer();
  if (*end == *start) raise_error(err::kSyntax);
}

}  // namespace

int read_command_arguments(CommandArgument* args, int min, int max, int expressions) {
  int count = 0;
  for (;;) {
    CommandArgument& a = args[count];
    if (count < expressions) {
      delimit_argument(&a.text_start, &a.text_end);
    } else {
      evaluate_argument(a.value);
    }
    ++count;
    uint8_t t = peek_token();
    if (t == tok::kComma) {
      if (count == max) raise_error(err::kSyntax);
      next_token();
      continue;
    }
    if (t == tok::kCloseParen) next_token();
    break;
  }
  if (count < min) raise_error(err::kSyntax);
  if (!tok::is_statement_end(peek_token())) raise_error(err::kSyntax);
  for (int i = expressions; i < count; ++i) {
    ram_copy_in(ram::kArgumentBuffer + ram::kRealSize * (count - 1 - i), args[i].value, ram::kRealSize);
  }
  return count;
}

void read_statement_expression(int* start, int* end) {
  *start = parse_pointer();
  while (!tok::is_statement_end(peek_token())) next_token();
  *end = parse_pointer();
  if (*end == *start) raise_error(err::kSyntax);
}

}  // namespace vexa

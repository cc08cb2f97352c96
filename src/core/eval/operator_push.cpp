// The reduction step of the precedence machine.
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/arg_lists.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/operators.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"

namespace vexa::eval {
namespace {

void require_value() {
  if (!value_pending()) raise_error(err::kSyntax);
}

// Takes one comma of the innermost argument list.
void count_comma() {
  uint8_t n = comma_count();
  if (n == 0) raise_error(err::kSyntax);
  set_comma_count(static_cast<uint8_t>(n - 1));
}

// Removes the open item `code` on top for an end or a close: an argument list delivers its
// arguments, a parenthesis gives back the enclosing comma count.
void close_open_item(uint8_t code) {
  require_value();
  pop_operator_code();
  if (is_arg_list(code)) {
    deliver_arguments(code);
  } else {
    set_comma_count(code & op::kCountMask);
  }
}

}  // namespace

void push_operator(uint8_t d) {
  if (d != op::kEnd) require_value();
  if (d == op::kComma) count_comma();

  while (operators_above_base() > 0) {
    uint8_t a = top_operator();
    if (a == op::kSto) raise_error(err::kSyntax);
    if (a < op_class(d)) break;
    if (d == op::kComma && (a < op::kNoReduceBelow || is_open_item(a))) break;
    if (is_open_item(a)) {
      if (d != op::kEnd && d != op::kClose) break;
      close_open_item(a);
      if (d == op::kClose) return;
      continue;
    }
    pop_operator_code();
    apply_operator(a);
  }

  switch (d) {
    case op::kEnd:
      return;
    case op::kClose:
      raise_error(err::kSyntax);  // nothing left to close
    case op::kComma:
      // The argument just completed waits on the value stack until the list closes.
      if (operators_above_base() == 0 || !is_arg_list(top_operator())) raise_error(err::kSyntax);
      require_value();
      push_value();
      clear_value_pending();
      return;
    case op::kSto:
      if (!tok::is_store_target(peek_token())) raise_error(err::kSyntax);
      break;
    default:
      break;
  }
  // A Disp reduced on the way leaves no value for the operator that caused the reduction.
  require_value();
  push_value();
  push_operator_code(d);
  clear_value_pending();
}

void implicit_multiply_if_pending(uint8_t code) {
  if (value_pending()) push_operator(code);
}

void push_open_item(uint8_t code) { push_operator_code(code); }

}  // namespace vexa::eval

// The token dispatch table: one handler per token class.
#include "core/eval/token_dispatch.h"

#include <array>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/arg_lists.h"
#include "core/eval/command_table.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/number_literals.h"
#include "core/eval/operators.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/angle.h"
#include "core/real/logarithm.h"
#include "core/real/parse.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

// Returns nothing because raise_error does not come back. Every code that kRanges leaves out lands
// here.
bool on_syntax_error(uint8_t) { raise_error(err::kSyntax); }
// The command table's own answer is passed on, so a command decides for itself whether the token
// loop stops after it.
bool on_program_call(uint8_t t) { return commands().program_call(t); }
bool on_program_command(uint8_t t) { return commands().program_command(t); }
bool on_drawing_command(uint8_t t) { return commands().drawing_command(t); }

// The transpose needs a matrix.
[[noreturn]] void transpose_of_number() { raise_error(err::kSyntax); }

bool on_end(uint8_t) {
  // The end goes through the operator stack like any other operator, so what is still pending is
  // reduced before true stops the loop in run_tokens.
  push_operator(op::kEnd);
  return true;
}

bool on_number(uint8_t t) {
  // Must come before the read: a pending left operand is still in W1, which the literal
  // overwrites.
  implicit_multiply_if_pending(op::kImplicitBeforeOperand);
  // The number reader is handed only the tokens that belong to a literal, so the one that ends
  // it is still unread.
  read_number_literal(t);
  return false;
}

// Operator codes of the tokens from STO (0x1C) to nPr (0x2B); the opening parenthesis has its
// own handler.
constexpr uint8_t kOperatorCodes[] = {
    op::kSto,     op::kClose,        op::kComma, 0,        op::kEqual, op::kNotEqual, op::kLess, op::kLessEqual,
    op::kGreater, op::kGreaterEqual, op::kAdd,   op::kSub, op::kMul,   op::kDiv,      op::kNcr,  op::kNpr,
};

bool on_operator(uint8_t t) {
  push_operator(operator_code(t));
  return false;
}

bool on_open_paren(uint8_t) {
  implicit_multiply_if_pending(op::kImplicitBeforeFunction);
  // The enclosing comma count is packed into the pushed code, so it has to be read before the next
  // line clears it for the inside of the parenthesis.
  push_open_item(static_cast<uint8_t>(op::kParen | comma_count()));
  set_comma_count(0);
  return false;
}

bool on_prefix(uint8_t t) {
  implicit_multiply_if_pending(op::kImplicitBeforeFunction);
  push_open_item(static_cast<uint8_t>(t + op::kPrefixFromToken));
  return false;
}

bool on_power(uint8_t) {
  // The power token lies outside the STO to nPr range, so operator_code cannot supply its code;
  // read_chain makes the same exception.
  push_operator(op::kPower);
  return false;
}

// Postfix operators on a number, in token order ^-1 ^2 ' ^3 ! (rad) (deg); the transpose
// needs a matrix.
constexpr std::array<Operation, tok::kDegreeMark - tok::kInverse + 1> kPostfix = {
    real_reciprocal, real_square, transpose_of_number, real_cube, real_factorial,
    real_radian_mark, real_degree_mark,
};

bool on_postfix(uint8_t t) {
  if (!value_pending()) raise_error(err::kSyntax);
  // In 5->A^2 the letter does not end the statement, so on_variable recalls A with STO still on
  // top, and the postfix is refused here. The count is tested first so that an enclosing
  // evaluation's operator is not looked at.
  if (operators_above_base() > 0 && (top_operator() == op::kSto || top_operator() == op::kDisp)) {
    raise_error(err::kSyntax);
  }
  if (is_matrix_value(W1)) {
    commands().matrix_postfix(t);
    return false;
  }
  unpack_w1();
  // Applied to W1 at once, without the operator stack, so in 2+3^2 the 3 becomes 9 while the
  // addition still waits.
  kPostfix[t - tok::kInverse]();
  finish_number();
  return false;
}

bool on_multi_arg_function(uint8_t t) {
  implicit_multiply_if_pending(op::kImplicitBeforeFunction);
  open_argument_list(t);
  return false;
}

// A variable: recalled, or stored when it ends the statement right after STO.
bool on_variable(uint8_t t) {
  // For 5->A, STO has pushed the 5 and cleared the pending flag. In 5->2A the 2 is pending, so A
  // is multiplied instead of stored into. The shortcuts in simple_statements.cpp repeat these
  // steps and must stay in line with them.
  if (!value_pending() && operators_above_base() > 0 && top_operator() == op::kSto &&
      tok::is_statement_end(peek_token())) {
    pop_operator_code();
    reg_put8(W1, top_value_slot());
    drop_value();
    store_from_text(t);
    // The stored value stays the statement's result, which evaluate_text then puts in Ans.
    set_value_pending();
    return false;
  }
  implicit_multiply_if_pending(op::kImplicitBeforeOperand);
  recall_variable(t);
  return false;
}

bool on_list_element(uint8_t t) {
  implicit_multiply_if_pending(op::kImplicitBeforeOperand);
  open_argument_list(t);
  return false;
}

bool on_matrix(uint8_t t) {
  if (peek_token() != tok::kOpenParen) return on_variable(t);
  // The parenthesis is consumed here, otherwise on_open_paren would take it as a product with the
  // whole matrix.
  next_token();
  return on_list_element(t);
}

bool on_pi(uint8_t) {
  implicit_multiply_if_pending(op::kImplicitBeforeOperand);
  real_const(real::kPi, W1);
  finish_number();
  return false;
}

// Both ends are inclusive.
struct TokenRange {
  uint8_t first, last;
  TokenHandler handler;
};

// Token classes in code order; codes not listed are syntax errors.
constexpr TokenRange kRanges[] = {
    {tok::kEndOfText, tok::kEndOfText, on_end},
    {tok::kPrgm, tok::kPrgm, on_program_call},
    {tok::kDigit0, tok::kEE, on_number},
    {tok::kSto, tok::kNpr, on_operator},
    {tok::kOpenParen, tok::kOpenParen, on_open_paren},
    {tok::kQuote, tok::kQuote, on_quoted_text},
    {tok::kIPart, tok::kDet, on_prefix},
    {tok::kPower, tok::kPower, on_power},
    {tok::kInverse, tok::kDegreeMark, on_postfix},
    {tok::kRound, tok::kNDeriv, on_multi_arg_function},
    {tok::kAns, tok::kXres, on_variable},
    {tok::kListX, tok::kListY, on_list_element},
    {tok::kMatA, tok::kMatC, on_matrix},
    {tok::kSumX, tok::kDimX, on_variable},
    {tok::kPi, tok::kPi, on_pi},
    {tok::kOneVar, tok::kPolar, on_statistics_or_mode_command},
    {tok::kDisp, tok::kDsLess, on_program_command},
    {tok::kY1, tok::kY3t, on_function_reference},
    {tok::kAllOn, tok::kX3tOff, on_selection_command},
    {tok::kLine, tok::kDispGraph, on_drawing_command},
    {tok::kLineBreak, tok::kLineBreak, on_end},
};

constexpr int kTokenCodes = 256;

constexpr std::array<TokenHandler, kTokenCodes> build_dispatch() {
  std::array<TokenHandler, kTokenCodes> table{};
  for (TokenHandler& h : table) h = on_syntax_error;
  // Later ranges overwrite earlier ones: the opening parenthesis lies inside STO to nPr, so its
  // entry must follow that one.
  for (const TokenRange& r : kRanges) {
    // An int counter, since a uint8_t would wrap and never pass a last code of 255.
    for (int t = r.first; t <= r.last; ++t) table[t] = r.handler;
  }
  return table;
}

constexpr std::array<TokenHandler, kTokenCodes> kDispatch = build_dispatch();

}  // namespace

// No range check: the caller must pass a token from STO to nPr.
uint8_t operator_code(uint8_t t) { return kOperatorCodes[t - tok::kSto]; }

// The table covers all 256 codes, so any byte is a valid index.
bool dispatch_token(uint8_t t) { return kDispatch[t](t); }

}  // namespace vexa::eval

// Matrix operands in expressions, handed to the matrix operations.
#include "core/matstat/matrix_dispatch.h"

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/operators.h"
#include "core/eval/value.h"
#include "core/matstat/matrix_aside.h"
#include "core/matstat/matrix_ops.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

namespace op = eval::op;

using Operation = void (*)();

constexpr int kDetIndex = tok::kDet - tok::kIPart;
constexpr int kNegateIndex = tok::kNegate - tok::kIPart;

bool is_product(uint8_t code) {
  return code == op::kMul || code == op::kImplicitBeforeFunction ||
         code == op::kImplicitBeforeOperand;
}

// The operation's result goes to the result area: a result waiting there moves first. The
// operands themselves may lie there (each operation reads before it writes).
void make_room() { keep_waiting_matrices_aside(); }

// The matrix result of an operation becomes the pending value; det gives a number.
void finish(bool number_result) {
  if (number_result) {
    eval::finish_number();
  } else {
    eval::set_value_pending();
  }
}

}  // namespace

void matrix_binary(uint8_t code, bool left_matrix, bool right_matrix) {
  Operation operation = nullptr;
  if (left_matrix && right_matrix) {
    if (code == op::kAdd) operation = matrix_add;
    if (code == op::kSub) operation = matrix_subtract;
    if (is_product(code)) operation = matrix_multiply;
  } else if (right_matrix && is_product(code)) {
    operation = matrix_scale;
  }
  if (operation == nullptr) raise_error(err::kSyntax);
  eval::load_value(W2, W1);
  eval::pop_value_into(W1);
  make_room();
  operation();
  finish(false);
}

void matrix_prefix(int index) {
  make_room();
  if (index == kDetIndex) {
    matrix_det();
    finish(true);
  } else if (index == kNegateIndex) {
    matrix_negate();
    finish(false);
  } else {
    raise_error(err::kSyntax);
  }
}

void matrix_postfix(uint8_t token) {
  make_room();
  switch (token) {
    case tok::kInverse:
      matrix_inverse();
      break;
    case tok::kSquared:
      matrix_square();
      break;
    case tok::kTranspose:
      matrix_transpose();
      break;
    default:
      raise_error(err::kSyntax);
  }
  finish(false);
}

void round_matrix_value(int places) {
  make_room();
  matrix_round(places);
  finish(false);
}

void matrix_row_operation(uint8_t token) {
  make_room();
  switch (token) {
    case tok::kRowSwap:
      matrix_row_swap();
      break;
    case tok::kRowPlus:
      matrix_row_add();
      break;
    case tok::kTimesRow:
      matrix_row_multiply();
      break;
    default:
      matrix_row_multiply_add();
      break;
  }
  finish(false);
}

}  // namespace vexa::matstat

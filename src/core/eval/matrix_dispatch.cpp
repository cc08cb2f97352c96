// Matrix operands in expressions, handed to the matrix operations of the command table.
#include "core/eval/matrix_dispatch.h"

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/command_table.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/matrix_aside.h"
#include "core/eval/operators.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

using Operation = void (*)();

// Both constants are on the scale apply_prefix uses, code minus op::kPrefixFirst: negation is 3
// and det is 23, the fourth and last entries of kPrefix.
constexpr int kDetIndex = tok::kDet - tok::kIPart;
constexpr int kNegateIndex = tok::kNegate - tok::kIPart;

// The three codes differ only in how tightly they bind; once popped, each one means the same
// product.
bool is_product(uint8_t code) {
  return code == op::kMul || code == op::kImplicitBeforeFunction || code == op::kImplicitBeforeOperand;
}

// The operation's result goes to the result area: a result waiting there moves first. The
// operands themselves may lie there (each operation reads before it writes).
void make_room() { keep_waiting_matrices_aside(); }

// The matrix result of an operation becomes the pending value; det gives a number.
void finish(bool number_result) {
  if (number_result) {
    finish_number();
  } else {
    set_value_pending();
  }
}

}  // namespace

void matrix_binary(uint8_t code, bool left_matrix, bool right_matrix) {
  Operation operation = nullptr;
  if (left_matrix && right_matrix) {
    if (code == op::kAdd) operation = commands().matrix_add;
    if (code == op::kSub) operation = commands().matrix_subtract;
    if (is_product(code)) operation = commands().matrix_multiply;
  } else if (right_matrix && is_product(code)) {
    operation = commands().matrix_scale;
  }
  if (operation == nullptr) raise_error(err::kSyntax);
  load_value(W2, W1);
  pop_value_into(W1);
  make_room();
  operation();
  finish(false);
}

void matrix_prefix(int index) {
  make_room();
  if (index == kDetIndex) {
    commands().matrix_det();
    finish(true);
  } else if (index == kNegateIndex) {
    commands().matrix_negate();
    finish(false);
  } else {
    raise_error(err::kSyntax);
  }
}

void matrix_postfix(uint8_t token) {
  make_room();
  switch (token) {
    case tok::kInverse:
      commands().matrix_inverse();
      break;
    case tok::kSquared:
      commands().matrix_square();
      break;
    case tok::kTranspose:
      commands().matrix_transpose();
      break;
    default:
      raise_error(err::kSyntax);
  }
  finish(false);
}

void matrix_round(int places) {
  make_room();
  commands().matrix_round(places);
  finish(false);
}

void matrix_row_operation(uint8_t token) {
  make_room();
  switch (token) {
    case tok::kRowSwap:
      commands().matrix_row_swap();
      break;
    case tok::kRowPlus:
      commands().matrix_row_add();
      break;
    case tok::kTimesRow:
      commands().matrix_row_multiply();
      break;
    default:
      commands().matrix_row_multiply_add();
      break;
  }
  finish(false);
}

}  // namespace vexa::eval

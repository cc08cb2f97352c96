// Matrix operands in expressions, handed to the matrix operations. Until the matrix module
// provides them every entry raises error 0x86.
#include "core/eval/matrix_dispatch.h"

#include "core/eval/eval_stacks.h"
#include "core/base/error.h"
#include "core/eval/operators.h"
#include "core/eval/pending.h"
#include "core/base/tokens.h"
#include "core/eval/value.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

using Operation = void (*)();

// W1 := W1 + W2, W1 - W2, W1 x W2 (matrices), W1 x W2 (a number times a matrix).
constexpr Operation kMatAdd = operation_unavailable;
constexpr Operation kMatSub = operation_unavailable;
constexpr Operation kMatMul = operation_unavailable;
constexpr Operation kMatScale = operation_unavailable;
// W1 := det W1 (a number), -W1, W1^-1, W1 x W1, the transpose of W1.
constexpr Operation kMatDet = operation_unavailable;
constexpr Operation kMatNegate = operation_unavailable;
constexpr Operation kMatInverse = operation_unavailable;
constexpr Operation kMatSquare = operation_unavailable;
constexpr Operation kMatTranspose = operation_unavailable;
// Element-wise rounding; RowSwap(, Row+(, *Row(, *Row+( from the argument buffer.
constexpr void (*kMatRound)(int places) = nullptr;
constexpr Operation kMatRowSwap = operation_unavailable;
constexpr Operation kMatRowAdd = operation_unavailable;
constexpr Operation kMatRowMul = operation_unavailable;
constexpr Operation kMatRowMulAdd = operation_unavailable;

constexpr int kDetIndex = tok::kDet - tok::kIPart;
constexpr int kNegateIndex = tok::kNegate - tok::kIPart;

bool is_product(uint8_t code) {
  return code == op::kMul || code == op::kImplicitBeforeFunction || code == op::kImplicitBeforeOperand;
}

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
    if (code == op::kAdd) operation = kMatAdd;
    if (code == op::kSub) operation = kMatSub;
    if (is_product(code)) operation = kMatMul;
  } else if (right_matrix && is_product(code)) {
    operation = kMatScale;
  }
  if (operation == nullptr) raise_error(err::kSyntax);
  load_value(W2, W1);
  pop_value_into(W1);
  operation();
  finish(false);
}

void matrix_prefix(int index) {
  if (index == kDetIndex) {
    kMatDet();
    finish(true);
  } else if (index == kNegateIndex) {
    kMatNegate();
    finish(false);
  } else {
    raise_error(err::kSyntax);
  }
}

void matrix_postfix(uint8_t token) {
  switch (token) {
    case tok::kInverse:
      kMatInverse();
      break;
    case tok::kSquared:
      kMatSquare();
      break;
    case tok::kTranspose:
      kMatTranspose();
      break;
    default:
      raise_error(err::kSyntax);
  }
  finish(false);
}

void matrix_round(int places) {
  if (kMatRound == nullptr) operation_unavailable();
  kMatRound(places);
  finish(false);
}

void matrix_row_operation(uint8_t token) {
  switch (token) {
    case tok::kRowSwap:
      kMatRowSwap();
      break;
    case tok::kRowPlus:
      kMatRowAdd();
      break;
    case tok::kTimesRow:
      kMatRowMul();
      break;
    default:
      kMatRowMulAdd();
      break;
  }
  finish(false);
}

}  // namespace vexa::eval

// What each popped operator code does: binary operations on the top value and W1, prefix
// functions on W1, Disp.
#include <array>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/command_table.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/operators.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/combinatorics.h"
#include "core/real/hyperbolic.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"
#include "core/real/trig.h"

namespace vexa::eval {
namespace {

// ---- Binary operations on numbers: W1 := W1 (left) op W2 (right), unpacked. ----

void set_truth(bool t) { reg_set_small(W1, t ? 1 : 0); }
void rel_equal() { set_truth(real_compare() == real::kEqual); }
void rel_not_equal() { set_truth(real_compare() != real::kEqual); }
void rel_less() { set_truth(real_compare() == real::kLess); }
// Tested as "not greater" so that one comparison covers both less and equal: 3 <= 3 compares as
// equal and gives 1.
void rel_less_equal() { set_truth(real_compare() != real::kGreater); }
void rel_greater() { set_truth(real_compare() == real::kGreater); }
void rel_greater_equal() { set_truth(real_compare() != real::kLess); }

struct BinaryEntry {
  uint8_t code;
  Operation number;
};

// Searched by code, so the order of entries is free. Both implicit multiplications share real_mul
// with the explicit one, because their difference in precedence has already been settled when the
// code is popped.
constexpr BinaryEntry kBinary[] = {
    {op::kEqual, rel_equal},           {op::kNotEqual, rel_not_equal},
    {op::kLess, rel_less},             {op::kLessEqual, rel_less_equal},
    {op::kGreater, rel_greater},       {op::kGreaterEqual, rel_greater_equal},
    {op::kAdd, real_add},   {op::kSub, real_sub},    {op::kMul, real_mul},
    {op::kDiv, real_div},   {op::kNcr, real_ncr},   {op::kNpr, real_npr},
    {op::kImplicitBeforeFunction, real_mul},         {op::kImplicitBeforeOperand, real_mul},
    {op::kPower, real_pow},
};

// ---- Prefix functions, indexed by code - 0x70 (token order IPart ... det). ----

void fn_abs() { real_abs(); }
// det needs a matrix.
[[noreturn]] void det_of_number() { raise_error(err::kSyntax); }

// 0x87 - 0x70 + 1 gives 24 entries.
constexpr int kPrefixCount = op::kPrefixLast - op::kPrefixFirst + 1;

// Position is the only link between a code and its function: code 0x73 gives index 3, real_negate.
// An entry left out shifts the later ones and leaves a null pointer at the end.
constexpr std::array<Operation, kPrefixCount> kPrefix = {
    real_ipart,  real_floor, real_fpart, real_negate, fn_abs,     real_sqrt,
    real_cbrt,   real_ln,    real_exp,   real_log10,  real_pow10,
    real_sin,    real_asin,  real_cos,   real_acos,   real_tan,   real_atan,
    real_sinh,   real_asinh, real_cosh,  real_acosh,  real_tanh,  real_atanh,
    det_of_number,
};

void apply_prefix(uint8_t code) {
  int index = code - op::kPrefixFirst;
  if (is_matrix_value(W1)) {
    commands().matrix_prefix(index);
    return;
  }
  // The cube root is a power, which keeps its exponent in the result area.
  if (index == tok::kCbrt - tok::kIPart) commands().keep_waiting_matrices_aside();
  unpack_w1();
  kPrefix[index]();
  finish_number();
}

void apply_binary(uint8_t code) {
  Operation number = binary_operation(code);
  if (number == nullptr) raise_error(err::kSyntax);
  bool right_matrix = is_matrix_value(W1);
  bool left_matrix = is_matrix_value(top_value_slot());
  if (left_matrix || right_matrix) {
    commands().matrix_binary(code, left_matrix, right_matrix);
    return;
  }
  real_load(W2, W1);
  pop_value_into(W1);
  // The power keeps its exponent in the result area.
  if (code == op::kPower) commands().keep_waiting_matrices_aside();
  number();
  finish_number();
}

}  // namespace

Operation binary_operation(uint8_t code) {
  for (const BinaryEntry& e : kBinary) {
    if (e.code == code) return e.number;
  }
  return nullptr;
}

void apply_operator(uint8_t code) {
  if (!value_pending()) raise_error(err::kSyntax);
  if (code == op::kDisp) {
    commands().keep_matrix_aside(W1);  // drawing text uses the start of the result area
    commands().display_value();
  } else if (is_prefix_code(code)) {
    apply_prefix(code);
  } else {
    apply_binary(code);
  }
}

}  // namespace vexa::eval

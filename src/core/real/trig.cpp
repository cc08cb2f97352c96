// sin, cos, tan from one reduction and kernel run; arcsin, arccos and arctan as the angle of
// a pair.
#include "core/real/trig.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/angle.h"
#include "core/real/log_trig_digits.h"
#include "core/real/real.h"

namespace vexa {

namespace {

void circular(uint8_t selector) {
  set_ram_byte(ram::kTrigSelector, selector);
  angle_sin_cos();
  switch (ram_byte(ram::kTrigSelector)) {
    case trig::kSelectSine:
      break;
    case trig::kSelectCosine:
      reg_copy(W1, W2);
      break;
    default:
      real_div();  // a cosine of exactly 0 raises 0x82
      break;
  }
}

// Error 0x84 unless |W1| <= 1.
void check_unit_range() {
  const Digits x = reg_digits(W1);
  if (x.man != 0 && (x.exp > 0 || (x.exp == 0 && x.man > kMantOne))) raise_error(err::kDomain);
}

// W1 := sqrt((1 - W1)(1 + W1)); W2 := the old W1.
void complement_root() {
  const SavedReg x = save_reg(W1);
  reg_copy(W2, W1);
  reg_set_small(W1, 1);
  real_sub();  // 1 - x
  const SavedReg one_minus = save_reg(W1);
  restore_reg(W2, x);
  reg_set_small(W1, 1);
  real_add();  // 1 + x
  restore_reg(W2, one_minus);
  real_mul();
  real_sqrt();
  restore_reg(W2, x);
}

}  // namespace

void real_sin() { circular(trig::kSelectSine); }
void real_cos() { circular(trig::kSelectCosine); }
void real_tan() { circular(trig::kSelectTangent); }

void real_asin() {
  accept_operand(W1);
  check_unit_range();
  complement_root();
  reg_exchange_w1_w2();  // y = x, x-part = s
  angle_of_pair();
}

void real_acos() {
  accept_operand(W1);
  check_unit_range();
  complement_root();  // y = s, x-part = x
  angle_of_pair();
}

void real_atan() {
  accept_operand(W1);
  reg_set_small(W2, 1);
  angle_of_pair();
}

}  // namespace vexa

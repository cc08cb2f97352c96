// sinh, cosh, tanh: below 1 by the kernel in hyperbolic rotation, from 1 on through e^x.
// Their inverses: by the kernel in hyperbolic vectoring where the ratio is small, elsewhere
// through ln.
#include "core/real/hyperbolic.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/log_trig_digits.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"
#include "core/real/trig.h"
#include "core/real/trig_kernel.h"

namespace vexa {

namespace {

inline constexpr int kLnOfDoubleExponent = 16;            // from 10^16 on: ln(2|x|)
inline constexpr uint64_t kAtanhKernelLimit = 7 * kMantOne;  // the mantissa of 0.7
inline constexpr uint8_t kTanhOneExponent = real::kBias + 2;    // 2|x| >= 100: tanh is 1

// W1 := W1 / 2.
void halve() {
  reg_set_small(W2, 2);
  real_div();
}

// W1 := the kernel's atanh(W1 / W2) for 0 <= W1 <= W2.
void atanh_by_kernel() {
  set_ram_byte(ram::kTrigFlags, trig::kHyperbolic);
  trig_vector();
}

// sinh, cosh or tanh of |W1| (the caller applies the sign).
void hyperbolic_of_magnitude(uint8_t selector) {
  if (ram_byte(W1 + real::kExponent) < real::kBias || real_is_zero(W1)) {
    set_ram_byte(ram::kTrigFlags, trig::kHyperbolic);
    trig_rotate();
    if (selector == trig::kSelectCosine) {
      reg_copy(W1, W2);
    } else if (selector == trig::kSelectTangent) {
      real_div();
    }
    return;
  }
  if (selector == trig::kSelectTangent) {
    // tanh = 1 - 2 / (e^(2|x|) + 1), or 1 once 2|x| reaches 100.
    reg_copy(W2, W1);
    real_add();
    if (ram_byte(W1 + real::kExponent) >= kTanhOneExponent) {
      reg_set_small(W1, 1);
      return;
    }
    real_exp();
    reg_set_small(W2, 1);
    real_add();
    reg_copy(W2, W1);
    reg_set_small(W1, 2);
    real_div();
    reg_copy(W2, W1);
    reg_set_small(W1, 1);
    real_sub();
    return;
  }
  // (e^|x| -+ e^-|x|) / 2
  const SavedReg x = save_reg(W1);
  real_exp();
  const SavedReg e_plus = save_reg(W1);
  restore_reg(W1, x);
  real_negate();
  real_exp();
  reg_copy(W2, W1);
  restore_reg(W1, e_plus);
  if (selector == trig::kSelectSine) {
    real_sub();
  } else {
    real_add();
  }
  halve();
}

void hyperbolic(uint8_t selector) {
  accept_operand(W1);
  set_ram_byte(ram::kTrigSelector, selector);
  const bool negative = real_is_negative(W1);
  real_abs();
  hyperbolic_of_magnitude(selector);
  if (negative && selector != trig::kSelectCosine) negate_reg(W1);
}

// W1 := ln(2 W1).
void ln_of_double() {
  reg_copy(W2, W1);
  real_add();
  real_ln();
}

// W1 := W1 + W2 with W2 = s, then ln.
void ln_of_sum() {
  real_add();
  real_ln();
}

}  // namespace

void real_sinh() { hyperbolic(trig::kSelectSine); }
void real_cosh() { hyperbolic(trig::kSelectCosine); }
void real_tanh() { hyperbolic(trig::kSelectTangent); }

void real_atanh() {
  accept_operand(W1);
  if (real_is_zero(W1)) return;
  const Digits x = reg_digits(W1);
  if (x.exp >= 0) raise_error(err::kDomain);  // |x| >= 1
  if (x.exp < -1 || x.man < kAtanhKernelLimit) {
    real_abs();
    reg_set_small(W2, 1);
    set_ram_byte(ram::kTrigFlags, x.neg ? trig::kHyperbolic | trig::kNegate : trig::kHyperbolic);
    trig_vector();
    return;
  }
  // ln((1 + x) / (1 - x)) / 2
  const SavedReg saved = save_reg(W1);
  reg_copy(W2, W1);
  reg_set_small(W1, 1);
  real_sub();
  const SavedReg one_minus = save_reg(W1);
  restore_reg(W2, saved);
  reg_set_small(W1, 1);
  real_add();
  restore_reg(W2, one_minus);
  real_div();
  real_ln();
  halve();
}

void real_asinh() {
  accept_operand(W1);
  const bool negative = real_is_negative(W1);
  real_abs();
  const Digits x = reg_digits(W1);
  if (x.exp >= kLnOfDoubleExponent) {
    ln_of_double();
  } else {
    const SavedReg magnitude = save_reg(W1);
    real_square();
    reg_set_small(W2, 1);
    real_add();
    real_sqrt();  // s = sqrt(x^2 + 1)
    reg_copy(W2, W1);
    restore_reg(W1, magnitude);
    if (x.man != 0 && x.exp < 0) {
      atanh_by_kernel();
    } else {
      ln_of_sum();
    }
  }
  if (negative) negate_reg(W1);
}

void real_acosh() {
  accept_operand(W1);
  reg_set_small(W2, 1);
  const SavedReg x = save_reg(W1);
  if (real_compare() == real::kLess) raise_error(err::kDomain);
  restore_reg(W1, x);
  const Digits d = reg_digits(W1);
  if (d.exp >= kLnOfDoubleExponent) {
    ln_of_double();
    return;
  }
  reg_set_small(W2, 1);
  real_sub();  // x - 1
  const SavedReg x_minus = save_reg(W1);
  restore_reg(W1, x);
  reg_set_small(W2, 1);
  real_add();  // x + 1
  restore_reg(W2, x_minus);
  real_mul();
  real_sqrt();  // s
  if (ram_byte(W1 + real::kExponent) < real::kBias || real_is_zero(W1)) {
    restore_reg(W2, x);
    atanh_by_kernel();  // atanh(s / x)
  } else {
    restore_reg(W2, x);
    ln_of_sum();
  }
}

}  // namespace vexa

// x^y, the cube root and the integer powers x^2, x^3 and x^-1.
#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/log_trig_digits.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"

namespace vexa {

namespace {

// Exponents below 100 in magnitude (exponent byte below 0x82) are done by repeated products.
inline constexpr uint8_t kRepeatedProductExponent = real::kBias + 2;
// 0.33333333333333: exponent 10^-1, fourteen digits 3.
inline constexpr uint64_t kOneThirdMantissa = 3333333333333300;

// Copies y (W2) into the result area, where it waits while the base is worked on.
void keep_exponent() { ram_copy_in(ram::kResultArea, ram_ptr(W2), ram::kWorkRegSize); }
void restore_exponent(int reg) { ram_copy_out(ram_ptr(reg), ram::kResultArea, ram::kWorkRegSize); }

// For a negative base: true when the result is negative. Raises 0x84 when y is neither an
// integer nor, for |y| < 1, the reciprocal of an odd integer. Leaves W1 = x, W2 = y.
bool negative_base_sign() {
  reg_copy(W4, W1);
  restore_exponent(W1);
  bool negative;
  if (real_is_integer()) {
    negative = real_ipart_is_odd();
  } else {
    if (ram_byte(W1 + real::kExponent) >= real::kBias) raise_error(err::kDomain);  // |y| >= 1
    reg_copy(W2, W1);
    reg_set_small(W1, 1);
    real_div();
    real_round_sig10();
    if (!real_is_integer() || !real_ipart_is_odd()) raise_error(err::kDomain);
    negative = true;
  }
  reg_copy(W1, W4);
  restore_exponent(W2);
  return negative;
}

// W1 := W1^|y| by |y| - 1 rounded products; then the reciprocal when y < 0 (y in W2).
void repeated_product() {
  const bool reciprocal = real_is_negative(W2);
  reg_copy(W4, W1);
  reg_copy(W1, W2);
  const unsigned times = real_to_uint();
  reg_copy(W1, W4);
  for (unsigned i = 1; i < times; ++i) {
    reg_copy(W2, W4);
    real_mul();
  }
  if (reciprocal) real_reciprocal();
}

// The integer test of y without disturbing W1.
bool exponent_is_integer() {
  reg_copy(W4, W1);
  reg_copy(W1, W2);
  const bool integer = real_is_integer();
  reg_copy(W1, W4);
  return integer;
}

}  // namespace

void real_pow() {
  accept_operand(W1);
  accept_operand(W2);
  if (real_is_zero(W1)) {
    if (real_is_zero(W2) || real_is_negative(W2)) raise_error(err::kDomain);
    reg_set_small(W1, 0);
    return;
  }
  if (real_is_zero(W2)) {
    reg_set_small(W1, 1);
    return;
  }
  keep_exponent();
  bool negative = false;
  if (real_is_negative(W1)) {
    negative = negative_base_sign();
    real_abs();
  }
  if (ram_byte(W2 + real::kExponent) < kRepeatedProductExponent && exponent_is_integer()) {
    repeated_product();
  } else {
    real_log10_extended();
    if (real_is_zero(W1)) {
      reg_set_small(W1, 1);
    } else {
      restore_exponent(W2);
      real_mul_unrounded();
      Digits p = reg_digits(W1);
      normalize_digits(p);
      if (p.exp < -real::kBias) p = Digits{};  // below the exponent byte's range: 10^x is 1
      set_reg_digits(W1, p);
      real_pow10_of(p);  // p is what W1 now reads
    }
  }
  if (negative && !real_is_zero(W1)) real_negate();
}

void real_cbrt() {
  set_reg_digits(W2, Digits{false, -1, kOneThirdMantissa});
  real_pow();
}

void real_square() {
  accept_operand(W1);
  reg_copy(W2, W1);
  real_mul_self();
}

void real_cube() {
  accept_operand(W1);
  reg_copy(W4, W1);
  real_square();
  reg_copy(W2, W4);
  real_mul();
}

void real_reciprocal() {
  accept_operand(W1);
  reg_copy(W2, W1);
  reg_set_small(W1, 1);
  real_div();
}

}  // namespace vexa

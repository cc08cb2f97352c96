// log10 and ln: near one through the inverse hyperbolic kernel, elsewhere by
// pseudo-multiplication of the mantissa towards 10 with the decimal logarithm table.
#include "core/real/logarithm.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/constant_product.h"
#include "core/real/log_table.h"
#include "core/real/log_trig_digits.h"
#include "core/real/real.h"
#include "core/real/trig_kernel.h"

namespace vexa {

namespace {

// Positions 0-7 are taken by repeated factors (1 + 10^-k); from position 8 on the logarithm
// is linear and the digits of 10 - m are used directly.
inline constexpr int kFactorPositions = 8;
inline constexpr int kLastLinearPosition = 15;
inline constexpr int kFractionDigits = 16;
inline constexpr uint64_t kFractionOne = kPow10[kFractionDigits];
inline constexpr int kTwoDigitIntegers = 10;
inline constexpr int kThreeDigitIntegers = 100;
inline constexpr uint64_t kNearOneAbove = 2 * kMantOne;  // mantissa of 2 (exponent 0)
inline constexpr uint64_t kNearOneBelow = 9 * kMantOne;  // mantissa of 0.9 (exponent -1)

// ln W1 for 0.9 < W1 < 2, W1 != 1, as 2 atanh((W1 - 1) / (W1 + 1)). Returns false (W1 intact)
// when W1 is outside that range.
bool ln_near_one() {
  // Only 0.9 <= W1 < 2 can qualify; the exact test is made on t below.
  const Digits x = reg_digits(W1);
  const bool candidate = (x.exp == 0 && x.man < kNearOneAbove) || (x.exp == -1 && x.man >= kNearOneBelow);
  if (!candidate) return false;
  reg_copy(W4, W1);
  reg_set_small(W2, 1);
  real_sub();  // t = W1 - 1
  const Digits t = reg_digits(W1);
  const bool near = t.man != 0 && (t.neg ? t.exp < -1 : t.exp < 0);  // |t| < 0.1 or 0 < t < 1
  if (!near) {
    reg_copy(W1, W4);
    return false;
  }
  reg_copy(W5, W1);  // t
  reg_copy(W1, W4);
  reg_set_small(W2, 1);
  real_add();        // W1 + 1
  reg_copy(W2, W1);
  reg_copy(W1, W5);
  real_div();        // u = t / (W1 + 1)
  const bool negative = real_is_negative(W1);
  real_abs();
  reg_set_small(W2, 1);
  set_ram_byte(ram::kTrigFlags, negative ? trig::kHyperbolic | trig::kNegate : trig::kHyperbolic);
  trig_vector();     // atanh |u|, sign restored
  reg_copy(W2, W1);
  real_add();        // 2 atanh u
  return true;
}

// Pseudo-multiplication: the fraction A (16 decimals) with m x prod (1 + 10^-k)^n_k = 10 and
// A = sum n_k log10(1 + 10^-k), so that log10 m = 1 - A. m must not be 1.
uint64_t log_fraction(uint64_t m) {
  // Position 0, the factor 2, is a doubling: count the doublings that stay within 10 at once.
  const int doublings = int(2 * m <= kMantLimit) + int(4 * m <= kMantLimit) + int(8 * m <= kMantLimit);
  m <<= doublings;
  uint64_t a = uint64_t(doublings) * kLogTable[0];
  bool exact = m == kMantLimit;  // m reached 10 exactly
  for_each_position<1, kFactorPositions>([&](auto kc) {
    constexpr int k = kc;
    while (!exact) {
      const uint64_t next = m + div_pow10_fast<k>(m);
      if (next > kMantLimit) break;
      a += kLogTable[k];
      exact = next == kMantLimit;
      m = next;
    }
  });
  if (exact) return a;
  uint64_t rest = kMantLimit - m;  // 10 - m; its digit at position k counts table entry k
  for (int k = kMantDigits; k >= kFactorPositions; --k) {
    if (k <= kLastLinearPosition) a += (rest % 10) * kLogTable[k];
    rest /= 10;
  }
  return a;
}

// log10 of a positive W1 into W1, normalised and rounded unless `extended`; returns the
// rounded value in digit form (not meaningful when extended).
Digits log10_general(bool extended) {
  Digits x = reg_digits(W1);
  normalize_digits(x);
  int integer;
  uint64_t fraction;
  bool negative;
  if (x.man == kMantOne) {  // a power of ten: the logarithm is its exponent
    integer = x.exp < 0 ? -x.exp : x.exp;
    fraction = 0;
    negative = x.exp < 0;
  } else {
    const uint64_t a = log_fraction(x.man);
    negative = x.exp < 0;
    integer = negative ? -x.exp - 1 : x.exp;
    fraction = negative ? a : kFractionOne - a;
  }
  Digits r;
  r.neg = negative;
  if (integer >= kThreeDigitIntegers) {
    // Only a register below 10^-99, which no stored real is, has a logarithm beyond -100.
    r.exp = 2;
    r.man = uint64_t(integer) * kPow10[kMantDigits - 3] + fraction / 1000;
  } else if (integer >= kTwoDigitIntegers) {
    r.exp = 1;
    r.man = uint64_t(integer) * kPow10[kMantDigits - 2] + fraction / 100;
  } else if (integer >= 1) {
    r.exp = 0;
    r.man = uint64_t(integer) * kPow10[kMantDigits - 1] + fraction / 10;
  } else {
    r.exp = -1;
    r.man = fraction;
  }
  if (extended) {
    set_reg_digits(W1, r);
    return r;
  }
  return set_reg_normalized(W1, r);
}

// log10 of W1: domain check, the near-one path (its own rounding in both modes), else the
// general method.
void log10_of_w1(bool extended) {
  accept_operand(W1);
  if (real_is_zero(W1) || real_is_negative(W1)) raise_error(err::kDomain);
  if (ram_byte(W1 + real::kExponent) > real::kMaxExponent) raise_error(err::kOverflow);
  if (ln_near_one()) {
    real_const(real::kLog10E, W2);
    real_mul();
    return;
  }
  log10_general(extended);
}

}  // namespace

void real_log10() { log10_of_w1(false); }

void real_log10_extended() { log10_of_w1(true); }

void real_ln() {
  accept_operand(W1);
  if (real_is_zero(W1) || real_is_negative(W1)) raise_error(err::kDomain);
  if (ram_byte(W1 + real::kExponent) > real::kMaxExponent) raise_error(err::kOverflow);
  if (ln_near_one()) return;
  const Digits log10 = log10_general(false);
  real_const(real::kLn10, W2);
  Digits product;
  if (!multiply_digits_by_constant(log10, product)) real_mul();
}

void real_load_ln(int src, bool take_log) {
  real_load(W1, src);
  if (take_log) real_ln();
}

}  // namespace vexa

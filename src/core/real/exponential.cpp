// 10^x and e^x: pseudo-division of the fractional part by the decimal logarithm table, then
// reconstruction of the mantissa from the digits found.
#include <algorithm>

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/constant_product.h"
#include "core/real/log_table.h"
#include "core/real/log_trig_digits.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"

namespace vexa {

namespace {

inline constexpr int kFractionDigits = 16;
inline constexpr uint64_t kFractionOne = kPow10[kFractionDigits];
inline constexpr int kLastPosition = 14;        // pseudo-division runs to table entry 14
inline constexpr int kFirstLinearPosition = 9;  // from here on n_k are mantissa digits
inline constexpr int kMaxCount = 9;             // each count is one BCD digit
inline constexpr int kIntegerExponentLimit = 2;  // |x| >= 100: E >= 2
inline constexpr int kTinyExponent = -16;        // |x| < 10^-15: 10^x is exactly 1

}  // namespace

void real_pow10_of(const Digits& x) {
  if (x.man == 0 || x.exp <= kTinyExponent) {
    reg_set_small(W1, 1);
    return;
  }
  if (x.exp >= kIntegerExponentLimit) {
    if (x.neg) {
      reg_set_small(W1, 0);
      return;
    }
    raise_error(err::kOverflow);
  }
  // Integer part n and fraction f (16 decimals).
  int n = 0;
  uint64_t f;
  if (x.exp >= 0) {
    const int intDigits = x.exp + 1;
    const uint64_t whole = div_pow10(x.man, kMantDigits - intDigits);
    n = int(whole);
    f = (x.man - whole * kPow10[kMantDigits - intDigits]) * kPow10[intDigits];
  } else {
    f = div_pow10(x.man, -x.exp - 1);
  }
  int exponent = n;
  if (x.neg) {
    exponent = -n - 1;
    if (f == 0) {
      exponent = -n;
    } else {
      f = kFractionOne - f;
    }
  }

  // Pseudo-division: n_k = how often log10(1 + 10^-k) goes into what is left, at most 9.
  int count[kLastPosition + 1] = {};
  if (f != 0) {
    const int first = kFractionDigits - decimal_length(f);  // zeros after the point
    for_each_position<0, kLastPosition + 1>([&](auto kc) {
      constexpr int k = kc;
      if (k < first) return;
      const uint64_t c = std::min<uint64_t>(kMaxCount, f / kLogTable[k]);
      f -= c * kLogTable[k];
      count[k] = int(c);
    });
  }

  // Reconstruction: 1 + sum n_k 10^-k for the linear positions, then the factors (1 + 10^-k).
  uint64_t m = kMantOne;
  for (int k = kFirstLinearPosition; k <= kLastPosition; ++k) m += uint64_t(count[k]) * kPow10[kMantDigits - 1 - k];
  m <<= count[0];  // (1 + 10^0) is a doubling, exact
  for_each_position<1, kFirstLinearPosition>([&](auto kc) {
    constexpr int k = kc;
    for (int i = 0; i < count[k]; ++i) m += div_pow10_fast<k>(m);
  });
  set_reg_normalized(W1, Digits{false, exponent, m});
}

void real_pow10() {
  accept_operand(W1);
  real_pow10_of(reg_digits(W1));
}

void real_exp() {
  accept_operand(W1);
  real_const(real::kLog10E, W2);
  Digits product;
  if (multiply_by_constant(product)) {
    real_pow10_of(product);  // the product W1 now holds, without reading it back
    return;
  }
  real_mul();
  real_pow10();
}

}  // namespace vexa

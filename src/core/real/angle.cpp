// Angle reduction for sin, cos and tan; the angle of a pair for the inverse functions and
// R>P(; the degree and radian marks.
//
// The reduction works on the angle as a fixed-point integer: radians with 16 decimals, degrees
// with 15 (so that 360 and every digit of an angle below 10^11 fit). Within that form every
// step is exact; only the constants limit it, and they are used exactly as the constant table
// gives them.
#include "core/real/angle.h"

#include <utility>

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/log_trig_digits.h"
#include "core/real/real.h"
#include "core/real/trig_kernel.h"

namespace vexa {

namespace {

inline constexpr uint8_t kReducibleLimit = real::kBias + 11;  // |x| >= 10^11 is refused
inline constexpr int kRadianDecimals = 16;
inline constexpr int kDegreeDecimals = 15;
inline constexpr int kConstantDigits = 14;
inline constexpr int kTwoPiExponent = 0;  // the bare 2 pi mantissa is 6.28...
inline constexpr int kWordShift = 3;      // a mantissa times 10^3 is below 2^64

// A bare constant mantissa as a fixed-point number with `decimals` decimals.
uint64_t bare_constant(int index, int decimals) {
  const int exp = index == real::kTwoPi ? kTwoPiExponent : kRealConstants[index][real::kExponent] - real::kBias;
  const uint64_t mant = bcd_to_binary(real_const_mantissa(index), kConstantDigits / 2);
  return mant * kPow10[decimals + exp - (kConstantDigits - 1)];
}

// The steps of the reduction, in one angle setting.
struct AngleScale {
  int decimals;
  uint64_t full;     // 2 pi or 360
  uint64_t half;     // pi or 180
  uint64_t quarter;  // pi/2 or 90
  uint64_t eighth;   // pi/4 or 45
  int reduce_exp;    // reduce modulo `full` from this decimal exponent up
  int direct_exp;    // below this exponent no folding step applies
};

const AngleScale& radians() {
  static const AngleScale s{kRadianDecimals,
                            bare_constant(real::kTwoPi, kRadianDecimals),
                            bare_constant(real::kPi, kRadianDecimals),
                            bare_constant(real::kHalfPi, kRadianDecimals),
                            bare_constant(real::kQuarterPi, kRadianDecimals),
                            0,    // |x| >= 1
                            -1};  // |x| < 0.1 is below pi/4
  return s;
}

const AngleScale& degrees() {
  static const AngleScale s{kDegreeDecimals,
                            360 * kPow10[kDegreeDecimals],
                            180 * kPow10[kDegreeDecimals],
                            90 * kPow10[kDegreeDecimals],
                            45 * kPow10[kDegreeDecimals],
                            2,   // |x| >= 100
                            1};  // |x| < 10 is below 45 and not tested against 90
  return s;
}

// |x| modulo `full` as a long-division remainder: exact, the angle has at most 27 digits here.
uint64_t reduce_angle(const Digits& x, const AngleScale& s) {
  const int shift = s.decimals + x.exp - (kMantDigits - 1);
  if (shift < 0) return div_pow10(x.man, -shift);
  if (shift <= kWordShift) return x.man * kPow10[shift] % s.full;  // the angle fits one word
  const unsigned __int128 whole = (unsigned __int128)x.man * kPow10[shift];
  return uint64_t(whole % s.full);
}

}  // namespace

void angle_sin_cos() {
  accept_operand(W1);
  if (ram_byte(W1 + real::kExponent) >= kReducibleLimit) raise_error(err::kDomain);
  const bool in_degrees = flag(flags::kDegree);
  const AngleScale& s = in_degrees ? degrees() : radians();
  Digits x = reg_digits(W1);
  uint8_t state = x.neg ? trig::kSineNegative : 0;
  x.neg = false;
  Digits theta;
  if (x.man != 0 && x.exp < s.direct_exp) {
    theta = x;
  } else if (x.man != 0) {
    uint64_t a = x.exp >= s.reduce_exp ? reduce_angle(x, s) : fixed_from_digits(x, s.decimals);
    // In degrees exactly 180 is not reflected.
    if (in_degrees ? a > s.half : a >= s.half) {
      a = s.full - a;
      state ^= trig::kSineNegative;
    }
    if (a != 0) {
      if (a >= s.quarter) {
        a -= s.quarter;
        state ^= trig::kCosineNegative | trig::kExchange;
      }
      // 45 degrees itself is folded, pi/4 itself is not.
      if (in_degrees ? a >= s.eighth : a > s.eighth) {
        a = s.quarter - a;
        state ^= trig::kExchange;
      }
    }
    theta = digits_from_fixed(a, s.decimals);
  }
  set_ram_byte(ram::kTrigFlags, state);
  if (in_degrees && theta.man != 0) {
    set_reg_digits(W1, theta);
    real_const(real::kRadPerDeg, W2);
    real_mul_unrounded();
    theta = reg_digits(W1);
  }
  if (theta.man != 0 && theta.exp >= trig::kSmallestExponent) {
    // The kernel's pair, exchanged and signed before it is written: each register once.
    KernelPair p = trig_rotate_digits(theta, false);
    if (state & trig::kExchange) std::swap(p.sine, p.cosine);
    if (state & trig::kCosineNegative) p.cosine.neg = p.cosine.man != 0 && !p.cosine.neg;
    if (state & trig::kSineNegative) p.sine.neg = p.sine.man != 0 && !p.sine.neg;
    set_reg_normalized(W2, p.cosine);
    set_reg_normalized(W1, p.sine);
    return;
  }
  trig_rotate_angle(theta);
  state = ram_byte(ram::kTrigFlags);
  if (state & trig::kExchange) reg_exchange_w1_w2();
  if (state & trig::kCosineNegative) negate_reg(W2);
  if (state & trig::kSineNegative) negate_reg(W1);
}

void angle_of_pair() {
  accept_operand(W1);
  accept_operand(W2);
  const bool y_negative = real_is_negative(W1) && !real_is_zero(W1);
  const bool x_negative = real_is_negative(W2) && !real_is_zero(W2);
  const bool y_zero = real_is_zero(W1);
  const bool x_zero = real_is_zero(W2);
  if (y_zero && x_zero) {
    reg_set_small(W1, 0);
    return;
  }
  g_ram[W1 + real::kTag] = 0;
  g_ram[W2 + real::kTag] = 0;
  if (x_zero) {
    real_const(real::kHalfPi, W1);
  } else {
    // Order the pair so that the kernel sees y <= x; the exchange is undone by pi/2 - angle.
    const bool exchanged = !y_zero && real_compare() == real::kGreater;
    if (exchanged) reg_exchange_w1_w2();
    set_ram_byte(ram::kTrigFlags, 0);
    trig_vector();
    if (exchanged) {
      reg_copy(W2, W1);
      real_const(real::kHalfPi, W1);
      real_sub();
    }
    if (x_negative) {
      reg_copy(W2, W1);
      real_const(real::kPi, W1);
      real_sub();
    }
  }
  if (y_negative) negate_reg(W1);
  if (flag(flags::kDegree)) {
    real_const(real::kDegPerRad, W2);
    real_mul();
  }
}

void real_degree_mark() {
  accept_operand(W1);
  if (flag(flags::kDegree)) return;
  real_const(real::kRadPerDeg, W2);
  real_mul();
}

void real_radian_mark() {
  accept_operand(W1);
  if (!flag(flags::kDegree)) return;
  real_const(real::kDegPerRad, W2);
  real_mul();
}

}  // namespace vexa

// Integer and fractional parts, floor, factorial, conversion to a small integer, exponent steps.
#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

namespace vexa {
namespace {

constexpr int kNoFractionFrom = 12;     // exponent from which no fraction digit is kept
constexpr uint8_t kFractionExponent = 0x7F;
constexpr int kUintDigits = 4;          // real_to_uint reads digits 1-4
constexpr uint8_t kUintMaxExponent = 0x83;
constexpr unsigned kFactorialLimit = 70;

}  // namespace

void real_fpart() {
  uint8_t* a = reg::at(W1);
  reg::Value v = reg::read(a);
  int e = v.exp - real::kBias;
  if (e < 0) return;
  if (e >= kNoFractionFrom) {
    reg::write(a, reg::kZero);
    return;
  }
  v.m <<= reg::kDigitBits * (e + 1);
  v.exp = kFractionExponent;
  rounding::normalize_into(a, v);
}

void real_ipart() {
  // Zero stays as it is (the negated zero fraction would otherwise leave a negative zero).
  if (real_is_zero(W1)) return;
  reg_copy(W2, W1);
  real_fpart();
  real_negate();
  real_add();
}

void real_floor() {
  if (real_is_integer()) return;
  bool negative = real_is_negative(W1);
  real_ipart();
  if (negative) {
    reg_set_small(W2, 1);
    real_sub();
  }
}

void real_factorial() {
  real_round_sig10();
  if (!real_is_nonneg_integer()) raise_error(err::kDomain);
  // Below 100 the value is read as a small integer; 100 and more is beyond the limit anyway.
  constexpr uint8_t kHundredExponent = real::kBias + 2;
  if (reg::at(W1)[real::kExponent] >= kHundredExponent) raise_error(err::kOverflow);
  unsigned n = real_to_uint();
  if (n >= kFactorialLimit) raise_error(err::kOverflow);
  if (n <= 1) {
    reg_set_small(W1, 1);
    return;
  }
  for (unsigned k = n - 1; k >= 2; --k) {
    real_from_int(W2, k);
    real_mul();
  }
}

unsigned real_to_uint() {
  const uint8_t* a = reg::at(W1);
  uint8_t e = a[real::kExponent];
  if (e > kUintMaxExponent) raise_error(err::kOutOfRange);
  int shift = kUintMaxExponent - e;
  if (shift >= kUintDigits) return 0;
  constexpr int kFirstFourShift = 48;  // digits 1-4 of the mantissa word
  uint64_t first4 = reg::read(a).m >> kFirstFourShift;
  return static_cast<unsigned>(bcd::to_bin(first4 >> (reg::kDigitBits * shift)));
}

void real_exponent_inc() {
  if (reg::at(W1)[real::kExponent] == rounding::kMaxExponentByte) rounding::exponent_overflow();
  ++reg::at(W1)[real::kExponent];
}

void real_exponent_dec() { --reg::at(W1)[real::kExponent]; }

}  // namespace vexa

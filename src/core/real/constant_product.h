// The product of W1 and a constant just loaded into W2, for the routines that go on with the
// rounded product at once (e^x into 10^x): the registers are left exactly as real_mul leaves
// them, and the rounded product is also handed back in digit form, so that the next step does
// not wait for it to be converted to BCD and read back.
#pragma once
#include "core/real/log_trig_digits.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

namespace vexa {

namespace constant_product {
inline constexpr int kByte1Shift = 56;  // digits 1 and 2 of the mantissa word
inline constexpr int kExponentLimit = 0x100;
inline constexpr uint64_t kHalfAtDigit14 = 500;
inline constexpr uint64_t kDigits14To16 = 1000;
inline constexpr uint64_t kHalfDigits = kPow10[8];
inline constexpr uint64_t kMiddleShift = kPow10[7];
}  // namespace constant_product

// W1 := W1 x W2 rounded, W3 := the unrounded product, as real_mul does, for a positive non-zero
// W2 with digits 15 and 16 zero; `a` is W1 in digit form (as reg_digits reads it). Returns
// false, with nothing done, in the cases left to real_mul itself: W1 with digits 1 and 2 zero,
// an exponent out of the byte's range.
inline bool multiply_digits_by_constant(const Digits& a, Digits& rounded) {
  using namespace constant_product;
  const reg::Value b = reg::read(reg::at(W2));
  const int exp = a.exp + real::kBias + b.exp - real::kBias;
  if (a.man < kPow10[kMantDigits - 2] || exp < 0 || exp + 1 >= kExponentLimit) return false;
  // floor(A x B / 10^15) from 8-digit halves: with A x B = H 10^16 + M 10^8 + L it is
  // 10 H + floor((M + floor(L / 10^8)) / 10^7); one more digit shifted out at 17 digits.
  const uint64_t ah = a.man / kHalfDigits, al = a.man % kHalfDigits;
  uint64_t bh, bl;
  bcd::to_bin_halves(b.m, &bh, &bl);
  const uint64_t middle = ah * bl + al * bh + al * bl / kHalfDigits;
  uint64_t acc = ah * bh * 10 + middle / kMiddleShift;
  const bool over = acc >= kMantLimit;
  if (over) acc /= 10;
  const uint8_t sign = (a.neg ? real::kSign : uint8_t{0}) ^ (b.tag & real::kSign);
  const uint64_t accumulator = bcd::from_bin(acc);
  rounding::round_into(reg::at(W1), reg::Value{accumulator, exp + int(over), sign});
  reg::write(reg::at(W3), reg::Value{accumulator, 0, 0});
  // The same rounding in binary: half up at digit 14, digits 14-16 dropped.
  const uint64_t up = acc + kHalfAtDigit14;
  rounded.neg = sign != 0;
  if (up >= kMantLimit) {
    rounded.man = kMantOne;
    rounded.exp = exp + int(over) + 1 - real::kBias;
  } else {
    rounded.man = up - up % kDigits14To16;
    rounded.exp = exp + int(over) - real::kBias;
  }
  return true;
}

// The same with W1 read from its register.
inline bool multiply_by_constant(Digits& rounded) { return multiply_digits_by_constant(reg_digits(W1), rounded); }

}  // namespace vexa

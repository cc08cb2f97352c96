// Rounding steps shared by the arithmetic operations, applied to a register's working form and
// written into the register.
#pragma once
#include <cstdint>

#include "core/real/bcd.h"
#include "core/real/register_access.h"

namespace vexa::rounding {

inline constexpr int kMaxExponentByte = 0xFF;
inline constexpr unsigned kRoundUpDigit = 5;

// Raises error 0x81 (kept out of line: the hot paths only test for it).
[[noreturn]] void exponent_overflow();

// Exponent + 1, error 0x81 past 0xFF.
inline void raise_exponent(reg::Value& v) {
  if (v.exp >= kMaxExponentByte) exponent_overflow();
  ++v.exp;
}

// Exponent + step (0 or 1), error 0x81 past 0xFF; no branch on the step itself.
inline void raise_exponent_by(reg::Value& v, int step) {
  v.exp += step;
  if (v.exp > kMaxExponentByte) [[unlikely]]
    exponent_overflow();
}

// a when `pick` is 1, b when it is 0, without a branch (the choices depend on the digits and
// would be mispredicted half the time).
inline uint64_t select(uint64_t pick, uint64_t a, uint64_t b) {
  uint64_t mask = 0 - pick;
  return (a & mask) | (b & ~mask);
}

// Round: tag := sign only, guard := 0, digit 14 rounds half up into digit 13; a carry out of
// digit 1 gives 1.000 and raises the exponent (error 0x81 on wrap). Writes v into r.
inline void round_into(uint8_t* r, reg::Value v) {
  constexpr int kDigit13CarryBit = 52;
  v.tag &= real::kSign;
  uint64_t up = ((v.m >> reg::kGuardBits) & 0xF) >= kRoundUpDigit;
  uint64_t m13 = bcd::add(v.m >> reg::kBelowDigit13, up);
  if (m13 >> kDigit13CarryBit) [[unlikely]] {
    m13 >>= reg::kDigitBits;  // 1.000...
    raise_exponent(v);
  }
  v.m = m13 << reg::kBelowDigit13;
  reg::write(r, v);
}

// Round for a mantissa at hand in binary (digits 1-16 as an integer below 10^16): adding 5 at
// digit 14 and dropping digits 14-16 is round half up, without a decimal carry chain. Writes
// the rounded v into r and returns it; *digits14 := the binary value of its digits 1-14.
inline reg::Value round_binary_into(uint8_t* r, reg::Value v, uint64_t digits16, uint64_t* digits14 = nullptr) {
  constexpr uint64_t kHalfAtDigit14 = 500;
  constexpr uint64_t kTen13 = 10000000000000;
  constexpr uint64_t kTen16 = 10000000000000000;
  constexpr uint64_t kDigits14To16 = 0xFFF;
  v.tag &= real::kSign;
  uint64_t x = digits16 + kHalfAtDigit14;
  if (x >= kTen16) [[unlikely]] {
    v.m = reg::kDigit1One;  // 9.999999999999|5 and up become 1.000
    raise_exponent(v);
    if (digits14) *digits14 = kTen13;
  } else {
    v.m = bcd::from_bin(x) & ~kDigits14To16;
    if (digits14) *digits14 = x / 1000 * 10;
  }
  reg::write(r, v);
  return v;
}

// Normalise (shift left, lower the exponent; zero when nothing is left or the exponent would go
// below 0x00), then round_into.
inline void normalize_into(uint8_t* r, reg::Value v) {
  if ((v.m >> 60) == 0) {
    int shifts = bcd::leading_zero_digits(v.m);
    if (shifts == real::kRegDigits || v.exp < shifts) {
      reg::write(r, reg::kZero);
      return;
    }
    v.m <<= reg::kDigitBits * shifts;
    v.exp -= shifts;
  }
  round_into(r, v);
}

}  // namespace vexa::rounding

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
// digit 1 gives 1.000 and raises the exponent (error 0x81 on wrap). Writes v into r and
// returns it.
[[gnu::always_inline]] inline reg::Value round_into(uint8_t* r, reg::Value v) {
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
  return v;
}

// The binary value of digits 1-14 of the rounded register, for a mantissa at hand in binary
// (digits 1-16 as an integer below 10^16): digits 1-13 rounded half up and a 0, or 1.000 after
// a carry out of digit 1.
inline uint64_t rounded_digits14(uint64_t digits16) {
  constexpr uint64_t kHalfAtDigit14 = 500;
  constexpr uint64_t kDigits14To16 = 1000;
  constexpr uint64_t kTen13 = 10000000000000;
  const uint64_t digits13 = (digits16 + kHalfAtDigit14) / kDigits14To16;
  return digits13 >= kTen13 ? kTen13 : digits13 * 10;
}

// Round for a mantissa at hand in binary (digits 1-16 as an integer below 10^16): adding 5 at
// digit 14 and dropping digits 14-16 is round half up, without a decimal carry chain.
inline void round_binary_into(uint8_t* r, reg::Value v, uint64_t digits16) {
  constexpr uint64_t kHalfAtDigit14 = 500;
  constexpr uint64_t kTen16 = 10000000000000000;
  constexpr uint64_t kDigits14To16 = 0xFFF;
  v.tag &= real::kSign;
  uint64_t x = digits16 + kHalfAtDigit14;
  if (x >= kTen16) [[unlikely]] {
    v.m = reg::kDigit1One;  // 9.999999999999|5 and up become 1.000
    raise_exponent(v);
  } else {
    v.m = bcd::from_bin(x) & ~kDigits14To16;
  }
  reg::write(r, v);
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

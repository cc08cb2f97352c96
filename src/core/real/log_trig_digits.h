// The digit form shared by the logarithm, exponential and trigonometric routines: a work
// register's 16-digit BCD mantissa held as one binary integer, so that shifting right k digits
// is a division by 10^k that drops the digits shifted out, exactly as in BCD.
#pragma once
#include <cstdint>

#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {

// 10^k for k = 0 to 19.
inline constexpr uint64_t kPow10[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

inline constexpr int kMantDigits = real::kRegDigits;          // 16
inline constexpr uint64_t kMantOne = kPow10[kMantDigits - 1];  // 1.000... as a mantissa
inline constexpr uint64_t kMantLimit = kPow10[kMantDigits];    // first value past 9.999...

// A register's value: (-1)^neg x man x 10^(exp - 15), man below 10^16; exp is the exponent
// byte minus the bias. man is normalised (digit 1 non-zero) unless the register was not.
struct Digits {
  bool neg = false;
  int exp = 0;
  uint64_t man = 0;
};

// Packed BCD bytes (two digits each, high nibble first) as a binary number.
inline uint64_t bcd_to_binary(const uint8_t* bytes, int count) {
  uint64_t v = 0;
  for (int i = 0; i < count; ++i) v = v * 100 + (bytes[i] >> 4) * 10 + (bytes[i] & 0x0F);
  return v;
}

// Reads the exponent, the 16 mantissa digits and the sign of register `reg`.
inline Digits reg_digits(int reg) {
  const uint8_t* r = ram_ptr(reg);
  Digits d;
  d.exp = int(r[real::kExponent]) - real::kBias;
  d.man = bcd_to_binary(r + real::kMantissa, kMantDigits / 2);
  d.neg = (r[real::kTag] & real::kSign) != 0;
  return d;
}

// Writes d into register `reg` (exponent byte, 16 digits, tag byte holding only the sign).
// The exponent must fit the byte; callers normalise or round afterwards as the routine needs.
inline void set_reg_digits(int reg, const Digits& d) {
  uint8_t* r = ram_ptr(reg);
  r[real::kExponent] = static_cast<uint8_t>(d.exp + real::kBias);
  uint64_t m = d.man;
  for (int i = kMantDigits / 2; i >= 1; --i) {
    const unsigned pair = unsigned(m % 100);
    m /= 100;
    r[i] = static_cast<uint8_t>(((pair / 10) << 4) | (pair % 10));
  }
  r[real::kTag] = d.neg ? real::kSign : 0;
}

// Number of decimal digits of v (1 for 0).
inline int decimal_length(uint64_t v) {
  int n = 1;
  while (n < 20 && v >= kPow10[n]) ++n;
  return n;
}

// The value v x 10^-decimals as Digits, cut (not rounded) to 16 digits; zero for v = 0.
inline Digits digits_from_fixed(uint64_t v, int decimals, bool neg = false) {
  Digits d;
  if (v == 0) return d;
  const int len = decimal_length(v);
  if (len > kMantDigits) {
    d.man = v / kPow10[len - kMantDigits];
  } else {
    d.man = v * kPow10[kMantDigits - len];
  }
  d.exp = len - 1 - decimals;
  d.neg = neg;
  return d;
}

// The value of d (non-negative, exp <= 3) as a fixed-point number with `decimals` decimals,
// digits below that cut. Digits above 10^19 must not occur.
inline uint64_t fixed_from_digits(const Digits& d, int decimals) {
  const int shift = decimals + d.exp - (kMantDigits - 1);  // power of ten to apply to man
  if (shift >= 0) return d.man * kPow10[shift];
  if (shift <= -kMantDigits - 4) return 0;
  return -shift >= 20 ? 0 : d.man / kPow10[-shift];
}

// Shifts a mantissa left until digit 1 is non-zero, adjusting the exponent; no rounding.
inline void normalize_digits(Digits& d) {
  if (d.man == 0) return;
  while (d.man < kMantOne) {
    d.man *= 10;
    --d.exp;
  }
}

// A register's 10 bytes, held aside for the length of one operation when the five work
// registers are not enough (control does not leave the core meanwhile).
struct SavedReg {
  uint8_t bytes[ram::kWorkRegSize];
};
inline SavedReg save_reg(int reg) {
  SavedReg s;
  ram_copy_out(s.bytes, reg, ram::kWorkRegSize);
  return s;
}
inline void restore_reg(int reg, const SavedReg& s) { ram_copy_in(reg, s.bytes, ram::kWorkRegSize); }

// Flips the sign of a non-zero register (zero keeps a clear sign).
inline void negate_reg(int reg) {
  if (!real_is_zero(reg)) g_ram[reg + real::kTag] = (g_ram[reg + real::kTag] ^ real::kSign) & real::kSign;
}

}  // namespace vexa

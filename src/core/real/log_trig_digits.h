// The digit form shared by the logarithm, exponential and trigonometric routines: a work
// register's 16-digit BCD mantissa held as one binary integer, so that shifting right k digits
// is a division by 10^k that drops the digits shifted out, exactly as in BCD.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/memory/ram.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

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

// The 16 mantissa digits of a register as one BCD word (digit 1 in the top nibble).
inline uint64_t reg_mantissa_bcd(int reg) { return reg::read(reg::at(reg)).m; }

// Reads the exponent, the 16 mantissa digits and the sign of register `reg`. Digits that are
// not BCD read as at most 9.99...
inline Digits reg_digits(int reg) {
  const reg::Value v = reg::read(reg::at(reg));
  Digits d;
  d.exp = v.exp - real::kBias;
  d.man = bcd::to_bin(v.m);
  if (d.man >= kMantLimit) d.man = kMantLimit - 1;
  d.neg = (v.tag & real::kSign) != 0;
  return d;
}

// Writes d into register `reg` (exponent byte, 16 digits, tag byte holding only the sign), in
// the register's two fixed-shape accesses. The exponent must fit the byte; callers normalise
// or round afterwards as the routine needs. A mantissa of 10^16 or more (only from digits that
// were not BCD) loses its last digits.
inline void set_reg_digits(int reg, const Digits& d) {
  uint64_t man = d.man;
  int exp = d.exp;
  while (man >= kMantLimit) {
    man /= 10;
    ++exp;
  }
  reg::write(reg::at(reg), reg::Value{bcd::from_bin(man), exp + real::kBias, d.neg ? real::kSign : uint8_t{0}});
}

// floor(v / 10^K) for v below 2^63, as one multiplication by a 64-bit reciprocal and a
// shift: with 2^N <= 10^K x M <= 2^N + 2^(N - 63) the quotient is exact for every such v.
// (The general division by a constant needs a correction step for the whole 64-bit range.)
template <int K>
struct Pow10Reciprocal {
  static constexpr int kValueBits = 63;
  static constexpr int ceil_log2(uint64_t d) {
    int n = 0;
    while ((uint64_t{1} << n) < d) ++n;
    return n;
  }
  static constexpr int kShift = kValueBits + ceil_log2(kPow10[K]) < 64 ? 64 : kValueBits + ceil_log2(kPow10[K]);
  static constexpr unsigned __int128 kTwoN = (unsigned __int128)1 << kShift;
  static constexpr unsigned __int128 kWide = (kTwoN + kPow10[K] - 1) / kPow10[K];
  static constexpr uint64_t kMultiplier = uint64_t(kWide);
  static_assert(kWide >> 64 == 0, "the reciprocal fits one word");
  static_assert(kWide * kPow10[K] - kTwoN <= ((unsigned __int128)1 << (kShift - kValueBits)), "exact below 2^63");
};

template <int K>
inline uint64_t div_pow10_fast(uint64_t v) {
  using R = Pow10Reciprocal<K>;
  return uint64_t(((unsigned __int128)v * R::kMultiplier) >> R::kShift);
}

// v / 10^n for n = 0 to 19, each case a division by a constant; 0 beyond.
inline uint64_t div_pow10(uint64_t v, int n) {
  switch (n) {
    case 0: return v;
    case 1: return v / kPow10[1];
    case 2: return v / kPow10[2];
    case 3: return v / kPow10[3];
    case 4: return v / kPow10[4];
    case 5: return v / kPow10[5];
    case 6: return v / kPow10[6];
    case 7: return v / kPow10[7];
    case 8: return v / kPow10[8];
    case 9: return v / kPow10[9];
    case 10: return v / kPow10[10];
    case 11: return v / kPow10[11];
    case 12: return v / kPow10[12];
    case 13: return v / kPow10[13];
    case 14: return v / kPow10[14];
    case 15: return v / kPow10[15];
    case 16: return v / kPow10[16];
    case 17: return v / kPow10[17];
    case 18: return v / kPow10[18];
    case 19: return v / kPow10[19];
    default: return 0;
  }
}

// Number of decimal digits of v (1 for 0): estimated from the bit length (log10(2) is about
// 1233/4096), then corrected by one comparison.
inline int decimal_length(uint64_t v) {
  constexpr int kLog2Of10Num = 1233;
  constexpr int kLog2Of10Shift = 12;
  const int bits = 64 - std::countl_zero(v);
  const int t = (bits * kLog2Of10Num) >> kLog2Of10Shift;  // the length or one more, 0-19
  const int n = v < kPow10[t] ? t : t + 1;
  return n == 0 ? 1 : n;
}

// The rounded 16-digit mantissa of round_binary_into, with the exponent it leaves.
inline Digits rounded_digits(uint64_t man, int exp_byte, bool neg) {
  constexpr uint64_t kHalfAtDigit14 = 500;
  constexpr uint64_t kDigits14To16 = 1000;
  const uint64_t up = man + kHalfAtDigit14;
  if (up >= kMantLimit) return Digits{neg, exp_byte + 1 - real::kBias, kMantOne};
  return Digits{neg, exp_byte - real::kBias, up - up % kDigits14To16};
}

// Writes d into W1 or another register normalised and rounded to 13 digits: what
// set_reg_digits followed by real_normalize leaves in W1 (zero when nothing is left or the
// exponent byte would drop below 0x00), done in binary with a single conversion to BCD.
// Returns the value written, in digit form.
inline Digits set_reg_normalized(int reg, const Digits& d) {
  const uint8_t sign = d.neg ? real::kSign : uint8_t{0};
  if (d.man >= kMantOne && d.man < kMantLimit) [[likely]] {  // already normalised
    const int exp_byte = (d.exp + real::kBias) & 0xFF;
    rounding::round_binary_into(reg::at(reg), reg::Value{0, exp_byte, sign}, d.man);
    return rounded_digits(d.man, exp_byte, d.neg);
  }
  uint64_t man = d.man;
  int exp = d.exp;
  while (man >= kMantLimit) {
    man /= 10;
    ++exp;
  }
  const int shifts = kMantDigits - decimal_length(man);
  const int biased = (exp + real::kBias) & 0xFF;
  if (man == 0 || biased < shifts) {
    reg::write(reg::at(reg), reg::kZero);
    return Digits{};
  }
  rounding::round_binary_into(reg::at(reg), reg::Value{0, biased - shifts, sign}, man * kPow10[shifts]);
  return rounded_digits(man * kPow10[shifts], biased - shifts, d.neg);
}

// The value v x 10^-decimals as Digits, cut (not rounded) to 16 digits; zero for v = 0.
inline Digits digits_from_fixed(uint64_t v, int decimals, bool neg = false) {
  Digits d;
  if (v == 0) return d;
  const int len = decimal_length(v);
  if (len > kMantDigits) {
    d.man = div_pow10(v, len - kMantDigits);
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
  return div_pow10(d.man, -shift);
}

// Shifts a mantissa left until digit 1 is non-zero, adjusting the exponent; no rounding.
inline void normalize_digits(Digits& d) {
  if (d.man == 0) return;
  while (d.man < kMantOne) {
    d.man *= 10;
    --d.exp;
  }
}

// Calls f(std::integral_constant<int, k>) for k = Lo to Hi - 1, so that digit shifts by k are
// divisions by constants.
template <int Lo, int Hi, class F>
inline void for_each_position(F&& f) {
  if constexpr (Lo < Hi) {
    f(std::integral_constant<int, Lo>{});
    for_each_position<Lo + 1, Hi>(f);
  }
}

// True when every mantissa digit of register `reg` is a decimal digit (no nibble above 9).
inline bool reg_is_bcd(int reg) {
  constexpr uint64_t kDigitTopBits = 0x8888888888888888ULL;
  const uint64_t v = reg_mantissa_bcd(reg);
  // A nibble above 9 has bit 3 set together with bit 2 or bit 1.
  return (v & ((v << 1) | (v << 2)) & kDigitTopBits) == 0;
}

// An operand whose digits are not all BCD (only a damaged memory file holds such) is rewritten
// with the nearest digits this form reads from it, so that no routine meets them.
inline void accept_operand(int reg) {
  if (!reg_is_bcd(reg)) set_reg_digits(reg, reg_digits(reg));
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

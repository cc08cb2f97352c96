// Packed BCD held in a 64-bit word (one digit per nibble, the most significant digit in the
// highest nibble used) and its conversions to and from binary. Word-parallel operations keep
// the arithmetic on the work registers fast.
#pragma once
#include <cstdint>

namespace vexa::bcd {

inline constexpr uint64_t kSixes = 0x0666666666666666ull;   // 6 in nibbles 0-14
inline constexpr uint64_t kNibbleCarries = 0x1111111111111110ull;
inline constexpr uint64_t kNines14 = 0x0099999999999999ull;  // 14 nines
inline constexpr uint64_t kLow4 = 0x0F0F0F0F0F0F0F0Full;
inline constexpr uint64_t kLow8 = 0x00FF00FF00FF00FFull;
inline constexpr uint64_t kLow16 = 0x0000FFFF0000FFFFull;
inline constexpr uint64_t kLow32 = 0x00000000FFFFFFFFull;
inline constexpr uint64_t kTen4 = 10000;
inline constexpr uint64_t kTen8 = 100000000;

// a + b + carry_in for BCD numbers of up to 15 digits; a carry out of digit 15 is not kept, a
// carry out of a shorter number's top digit appears as digit 1 above it.
inline uint64_t add(uint64_t a, uint64_t b, uint64_t carry_in = 0) {
  uint64_t t1 = a + kSixes;
  uint64_t t2 = t1 + b + carry_in;
  uint64_t carries = t2 ^ t1 ^ b;  // carry into every bit position
  uint64_t no_carry = ~carries & kNibbleCarries;
  return t2 - ((no_carry >> 2) | (no_carry >> 3));
}

// a - b on 14-digit BCD numbers, as a + nines(b) + 1. Returns the 14 low digits; *borrow is
// set when b > a (the digits are then the ten's complement).
inline uint64_t sub14(uint64_t a, uint64_t b, bool* borrow) {
  uint64_t s = add(a, kNines14 - b, 1);
  constexpr int kCarryOut = 56;
  *borrow = ((s >> kCarryOut) & 1) == 0;
  return s & ((uint64_t{1} << kCarryOut) - 1);
}

// Binary value of a BCD number of up to 16 digits, as its two 8-digit halves.
inline void to_bin_halves(uint64_t x, uint64_t* high8, uint64_t* low8) {
  x = (x & kLow4) + ((x >> 4) & kLow4) * 10;
  x = (x & kLow8) + ((x >> 8) & kLow8) * 100;
  x = (x & kLow16) + ((x >> 16) & kLow16) * kTen4;
  *high8 = x >> 32;
  *low8 = x & kLow32;
}

inline uint64_t to_bin(uint64_t x) {
  uint64_t h, l;
  to_bin_halves(x, &h, &l);
  return h * kTen8 + l;
}

// BCD of every 4-digit number, the quick way from binary back to digits.
struct Bcd4Table {
  uint16_t of[10000];
  constexpr Bcd4Table() : of() {
    for (int v = 0; v < 10000; ++v)
      of[v] = static_cast<uint16_t>((v / 1000) << 12 | (v / 100 % 10) << 8 | (v / 10 % 10) << 4 | v % 10);
  }
};
inline constexpr Bcd4Table kBcd4{};

// v / 10^4 for v < 10^8 by one multiplication: 2^40 / 10^4 rounded up is exact in that range.
inline uint64_t div_ten4(uint64_t v) {
  constexpr uint64_t kMul = 109951163;
  constexpr int kShift = 40;
  return (v * kMul) >> kShift;
}

// BCD of v < 10^8 (8 digits).
inline uint64_t from_bin8(uint64_t v) {
  uint64_t high = div_ten4(v);
  return static_cast<uint64_t>(kBcd4.of[high]) << 16 | kBcd4.of[v - high * kTen4];
}

// BCD of v < 10^16 (16 digits): its four 4-digit groups are cut out independently of each
// other (quotients by 10^4, 10^8 and 10^12), then looked up.
inline uint64_t from_bin(uint64_t v) {
  constexpr uint64_t kTen12 = kTen4 * kTen8;
  uint64_t q4 = v / kTen4, q8 = v / kTen8, q12 = v / kTen12;
  return static_cast<uint64_t>(kBcd4.of[q12]) << 48 | static_cast<uint64_t>(kBcd4.of[q8 - q12 * kTen4]) << 32 |
         static_cast<uint64_t>(kBcd4.of[q4 - q8 * kTen4]) << 16 | kBcd4.of[v - q4 * kTen4];
}

// Number of leading zero digits of a 16-digit BCD word (16 for zero).
inline int leading_zero_digits(uint64_t x) { return x == 0 ? 16 : __builtin_clzll(x) / 4; }

}  // namespace vexa::bcd

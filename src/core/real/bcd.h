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

// Binary value of a BCD number of up to 16 digits, as its two 8-digit halves. Each step merges
// neighbouring groups in place: a group pair h x 2^k + l becomes h x 10^n + l by subtracting
// h x (2^k - 10^n), which never borrows across groups.
inline void to_bin_halves(uint64_t x, uint64_t* high8, uint64_t* low8) {
  constexpr uint64_t kMerge2 = 16 - 10, kMerge4 = 256 - 100, kMerge8 = 65536 - kTen4;
  x -= ((x >> 4) & kLow4) * kMerge2;
  x -= ((x >> 8) & kLow8) * kMerge4;
  x -= ((x >> 16) & kLow16) * kMerge8;
  *high8 = x >> 32;
  *low8 = x & kLow32;
}

inline uint64_t to_bin(uint64_t x) {
  constexpr uint64_t kMerge16 = (uint64_t{1} << 32) - kTen8;
  uint64_t h, l;
  to_bin_halves(x, &h, &l);
  return (h << 32 | l) - h * kMerge16;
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

// BCD of v < 10^16 (16 digits).
inline uint64_t from_bin(uint64_t v) {
  uint64_t high = v / kTen8;
  return (from_bin8(high) << 32) | from_bin8(v - high * kTen8);
}

// Number of leading zero digits of a 16-digit BCD word (16 for zero).
inline int leading_zero_digits(uint64_t x) { return x == 0 ? 16 : __builtin_clzll(x) / 4; }

}  // namespace vexa::bcd

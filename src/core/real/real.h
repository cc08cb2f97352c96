// Decimal reals and the work registers W1-W5 in which all arithmetic happens.
//
// Stored real (8 bytes): byte 0 exponent biased 0x80; bytes 1-6 digits 1-12 packed BCD, high
// nibble first; byte 7 high nibble digit 13, low nibble the sign-and-tag nibble.
// Work register (10 bytes): byte 0 exponent; bytes 1-7 digits 1-14 (digit 14 is the rounding
// digit); byte 8 the guard byte, digits 15-16; byte 9 the tag byte (bit 3 the sign).
//
// Operations take no arguments beyond the registers and the small inputs named, and raise
// errors (core/base/error.h) instead of returning a status. Each comment says which registers
// an operation reads (R), writes (W) and destroys (X); registers not named are left intact.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/memory/ram.h"

namespace vexa {

// Work registers, by their RAM image offsets.
inline constexpr int W1 = ram::kW1;
inline constexpr int W2 = ram::kW2;
inline constexpr int W3 = ram::kW3;
inline constexpr int W4 = ram::kW4;
inline constexpr int W5 = ram::kW5;

namespace real {
// Byte positions inside a stored real and a work register.
inline constexpr int kExponent = 0;
inline constexpr int kMantissa = 1;     // first mantissa byte (digits 1 and 2)
inline constexpr int kLastByte = 7;     // digit 13 (or 14 in a register) and the tag nibble
inline constexpr int kGuard = 8;        // digits 15 and 16 of a register
inline constexpr int kTag = 9;          // tag byte of a register
inline constexpr int kRegDigits = 16;   // mantissa digits of a register, guard included
inline constexpr int kRoundDigits = 14; // digits 1-14; digit 14 rounds
inline constexpr int kStoredDigits = 13;

inline constexpr uint8_t kBias = 0x80;          // exponent byte of 10^0
inline constexpr uint8_t kMinExponent = 0x1D;   // 10^-99, smallest stored non-zero
inline constexpr uint8_t kMaxExponent = 0xE3;   // 10^99, largest stored exponent
inline constexpr uint8_t kSign = ram::kTagSign; // bit 3 of the tag: negative
inline constexpr uint8_t kTagNibble = 0x0F;
inline constexpr uint8_t kTagKeep = 0x07;       // tag bits other than the sign

// Result of real_compare.
inline constexpr int kLess = -1;
inline constexpr int kEqual = 0;
inline constexpr int kGreater = 1;

// Constant table indices (real_const); kTwoPi is only a bare mantissa.
inline constexpr int kDegPerRad = 0;  // 180/pi
inline constexpr int kHalfPi = 1;
inline constexpr int kQuarterPi = 2;
inline constexpr int kLog10E = 3;
inline constexpr int kPi = 4;
inline constexpr int kRadPerDeg = 5;  // pi/180
inline constexpr int kLn10 = 6;
inline constexpr int kTwoPi = 7;
inline constexpr int kConstCount = 8;
}  // namespace real

// The constant table: entries 0-6 are 8-byte reals whose last low nibble is a 14th digit;
// entry 7 (2 pi) holds a bare 7-byte mantissa. Mantissas of entries 1, 2, 4 and 7 are also used
// bare (bytes 1-7, 14 digits).
extern const uint8_t kRealConstants[real::kConstCount][ram::kRealSize];
// The 7 mantissa bytes (14 digits) of constant `index`.
inline const uint8_t* real_const_mantissa(int index) { return kRealConstants[index] + real::kMantissa; }

// ---- Load, store, copies, constants -------------------------------------------------------

// reg := the stored real at `src` (outside the RAM image too, e.g. constant tables), unpacked:
// digit 14 := 0, guard := 0, tag := sign. Bytes 0-7 and 8-9 are written as two stores. W: reg.
inline void real_load_bytes(int reg, const uint8_t* src) {
  uint64_t word;  // bytes 0-7 in the machine's order
  std::memcpy(&word, src, sizeof word);
  constexpr int kLastByteShift = std::endian::native == std::endian::little ? 8 * real::kLastByte : 0;
  const uint8_t nibble = static_cast<uint8_t>(word >> kLastByteShift) & real::kTagNibble;
  word &= ~(uint64_t{real::kTagNibble} << kLastByteShift);
  uint8_t* r = g_ram + reg;
  std::memcpy(r, &word, sizeof word);
  const uint8_t guard_tag[2] = {0, static_cast<uint8_t>(nibble & real::kSign)};
  std::memcpy(r + real::kGuard, guard_tag, sizeof guard_tag);
}
// reg := the stored real at RAM offset `src`, unpacked. W: reg.
inline void real_load(int reg, int src) { real_load_bytes(reg, g_ram + src); }
// Pack step of real_store, in place in W1: error 0x81 at an exponent of 0xE4 or more; below
// 0x1D or with mantissa byte 1 zero W1 becomes zero (tag bits other than the sign kept in the
// nibble); otherwise the low nibble of byte 7 := tag AND 0x0F. R/W: W1.
void real_pack();
// Packs W1 and copies its bytes 0-7 to RAM offset `dst`. R/W: W1 (packed afterwards).
void real_store(int dst);
// Packs W1 and copies its bytes 0-7 to `dst` outside the RAM image. R/W: W1.
void real_store_bytes(uint8_t* dst);

// dst := src, all 10 bytes. W: dst.
void reg_copy(int dst, int src);
// Exchanges W1 and W2, all 10 bytes.
void reg_exchange_w1_w2();
// Bytes 0-7 of reg := the 8 bytes at RAM offset `src`, not unpacked (bytes 8-9 unchanged).
void reg_put8(int reg, int src);
// The 8 bytes at RAM offset `dst` := bytes 0-7 of reg, not packed.
void reg_get8(int dst, int reg);
// reg := 0, 1, 2 or 3 (exponent 0x80, first mantissa byte n << 4, all else 0). W: reg.
void reg_set_small(int reg, int n);
// Bytes 0-7 of reg := constant table entry `index` (0-6); bytes 8-9 := 0. W: reg.
void real_const(int index, int reg);
// reg := the integer v, as a register holds it: digits beyond the 14th go to the guard byte
// (digits 15-16), digits beyond the 16th are dropped. W: reg.
void real_from_int(int reg, long long v);

// ---- Arithmetic ---------------------------------------------------------------------------
// Round: tag := tag AND 8, guard := 0; digit 14 is cleared and rounds half up into digit 13;
// a carry out of digit 1 gives 1.000 and raises the exponent (0x81 on wrap). R/W: W1.
void real_round();
// Shifts the 16-digit mantissa left until digit 1 is non-zero (zero when nothing is left or the
// exponent would drop below 0x00), then rounds. R/W: W1.
void real_normalize();

// W1 := W1 + W2, rounded (not rounded when an operand is zero or the exponents differ by 14 or
// more). R: W1, W2. W: W1. X: W2 (shifted, or the exchanged operand).
void real_add();
// W1 := W1 - W2: flips W2's sign, then real_add. R: W1, W2. W: W1. X: W2.
void real_sub();
// W1 := W1 x W2, rounded. R: W1, W2. W: W1. X: W3 (product accumulator). W2 intact.
void real_mul();
// real_mul with W2 holding a copy of W1, which it does not read again. R: W1. W: W1. X: W3.
void real_mul_self();
// W1 := W1 x W2 with the full 16-digit truncated product, not rounded (tag byte = sign of the
// product). R: W1, W2. W: W1. X: W3. W2 intact.
void real_mul_unrounded();
// W1 := W1 / W2, rounded; error 0x82 when W2 is zero. R: W1, W2. W: W1. X: W3 (quotient
// digits). W2 intact.
void real_div();
// W1 := square root of W1, rounded; error 0x83 when W1 is negative. R/W: W1. X: W2, W3.
void real_sqrt();
// Compares W1 with W2: real::kLess, kEqual or kGreater. A zero operand is cleared to all 10
// bytes 0 (so it orders below every non-zero magnitude). R: W1, W2 (zeros rewritten).
int real_compare();

// Tag byte of W1 := (tag XOR 8) AND 8. R/W: W1.
void real_negate();
// Tag byte of W1 := 0; returns the old tag byte. R/W: W1.
uint8_t real_abs();
// Tag byte AND 8 of reg. R: reg.
bool real_is_negative(int reg);
// Mantissa byte 1 of reg is 0. R: reg.
bool real_is_zero(int reg);

// W1 is an integer (zero is; |W1| >= 10^13 always is). R: W1.
bool real_is_integer();
// W1 is an integer with the sign bit clear. R: W1.
bool real_is_nonneg_integer();
// The integer part of W1 is odd (|W1| >= 10^13 counts as even). R: W1.
bool real_ipart_is_odd();

// W1 := fractional part of W1, sign kept. R/W: W1.
void real_fpart();
// W1 := integer part of W1 (W1 - fpart(W1) through real_add; zero stays as it is). R/W: W1.
// X: W2.
void real_ipart();
// W1 := largest integer <= W1. R/W: W1. X: W2.
void real_floor();
// W1 := W1 rounded half up to `places` (0-9) decimal places; sign unchanged. R/W: W1.
void real_round_places(int places);
// W1 := W1 rounded half up to 10 significant digits (0x81 on exponent wrap). R/W: W1.
void real_round_sig10();
// W1 := W1 rounded half up to `digits` (1-16) significant digits (0x81 on exponent wrap).
// R/W: W1.
void real_round_significant(int digits);
// W1 := W1! for a non-negative integer below 70 (after 10-digit rounding): 0x84 for a negative
// or non-integer value, 0x81 from 70 on. R/W: W1. X: W2, W3.
void real_factorial();
// Integer part of |W1| as 0-9999; error 0x88 from 10000 on. R: W1.
unsigned real_to_uint();
// W1's exponent byte + 1, error 0x81 past 0xFF. R/W: W1.
void real_exponent_inc();
// W1's exponent byte - 1 (wraps as a byte). R/W: W1.
void real_exponent_dec();

}  // namespace vexa

// A work register read into and written from a working form: the 16-digit mantissa as one BCD
// word (digit 1 in the top nibble), the exponent and the tag byte. A register is always read
// and written as bytes 0-7 (exponent and digits 1-14) and bytes 8-9 (guard and tag), two
// accesses of fixed shape, so that an operation reading a register just written by another
// gets the bytes straight from the store buffer.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::reg {

inline constexpr int kDigitBits = 4;
inline constexpr int kGuardBits = 8;       // bits below digit 14 in the mantissa word
inline constexpr int kBelowDigit13 = 12;   // bits below digit 13
inline constexpr int kExponentShift = 56;  // exponent byte in the 8-byte head
inline constexpr uint64_t kDigit1One = uint64_t{1} << 60;  // 1.000... in the mantissa word
inline constexpr uint64_t kDigits14Mask = (uint64_t{1} << kExponentShift) - 1;

inline uint8_t* at(int reg) { return g_ram + reg; }

inline uint64_t load_be64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}
inline void store_be64(uint8_t* p, uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  std::memcpy(p, &v, sizeof v);
}

// Bytes 8 (guard) and 9 (tag) as one access.
inline void store_guard_tag(uint8_t* r, uint8_t guard, uint8_t tag) {
  uint8_t pair[2] = {guard, tag};
  std::memcpy(r + real::kGuard, pair, sizeof pair);
}

struct Value {
  uint64_t m;    // digits 1-16
  int exp;       // exponent byte, as an int so that steps past 0x00 or 0xFF can be seen
  uint8_t tag;
};

inline Value read(const uint8_t* r) {
  uint64_t head = load_be64(r);
  return {(head << kGuardBits) | r[real::kGuard], static_cast<int>(head >> kExponentShift), r[real::kTag]};
}

inline void write(uint8_t* r, const Value& v) {
  store_be64(r, (static_cast<uint64_t>(v.exp & 0xFF) << kExponentShift) | (v.m >> kGuardBits));
  store_guard_tag(r, static_cast<uint8_t>(v.m), v.tag);
}

// Exponent 0x80, all else 0.
inline constexpr Value kZero{0, real::kBias, 0};

// The exponent byte and digits 1-14 of a register (its bytes 0-7) in one word.
inline uint64_t head(const uint8_t* r) { return load_be64(r); }

inline void copy(uint8_t* dst, const uint8_t* src) { std::memmove(dst, src, ram::kWorkRegSize); }

}  // namespace vexa::reg

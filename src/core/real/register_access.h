// Access to the parts of a work register in the RAM image: exponent, 16-digit mantissa as one
// BCD word (digit 1 in the top nibble, bytes 1-8 read most significant first), tag byte.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::reg {

inline constexpr int kDigitBits = 4;
// Bits below digit 14 (the guard byte) and below digit 13 in the mantissa word.
inline constexpr int kGuardBits = 8;
inline constexpr int kBelowDigit13 = 12;
inline constexpr uint64_t kDigit1One = uint64_t{1} << 60;  // 1.000... in the mantissa word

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

// Digits 1-16 (bytes 1-8).
inline uint64_t mant16(const uint8_t* r) { return load_be64(r + real::kMantissa); }
inline void set_mant16(uint8_t* r, uint64_t m) { store_be64(r + real::kMantissa, m); }

// Digits 1-14 (bytes 1-7) as a 14-digit BCD number; the guard byte is left alone.
inline uint64_t mant14(const uint8_t* r) { return mant16(r) >> kGuardBits; }
inline void set_mant14(uint8_t* r, uint64_t m) {
  set_mant16(r, (m << kGuardBits) | r[real::kGuard]);
}

inline void clear(uint8_t* r) { std::memset(r, 0, ram::kWorkRegSize); }
// Exponent 0x80, all else 0.
inline void set_zero(uint8_t* r) {
  clear(r);
  r[real::kExponent] = real::kBias;
}

}  // namespace vexa::reg

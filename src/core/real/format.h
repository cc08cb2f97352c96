// Number display text: a real as the calculator's character codes, right-aligned in a field.
#pragma once
#include <cstdint>

namespace vexa {

// Settings values at ram::kNotation and ram::kDecimals.
namespace numfmt {
inline constexpr uint8_t kNormal = 0;
inline constexpr uint8_t kSci = 1;
inline constexpr uint8_t kEng = 3;
inline constexpr uint8_t kExponentBit = 0x01;     // Sci or Eng
inline constexpr uint8_t kEngineeringBit = 0x02;
inline constexpr uint8_t kFloat = 0xFF;
inline constexpr uint8_t kFloatBit = 0x80;
inline constexpr int kMaxWidth = 16;
}  // namespace numfmt

// Formats the real in W1, held in stored (packed) form with its sign in the low nibble of byte 7,
// into `width` (1-16) characters at the display text buffer (0x031F), right-aligned, blanks on the
// left, bit 7 set on the last character. With `settings` the notation and decimals settings apply
// (at most 10 digits); without, Normal Float with up to 13 digits. Error 0x81 when the field is
// too narrow for the exponent part. R: W1 (intact at the end). W: the buffer over W2 and W3.
// X: W2, W3, W4 (copy of the input).
void format_real(int width, bool settings);

}  // namespace vexa

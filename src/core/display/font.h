// The 5x8 font: 5 bytes per glyph; its 40 bits, most significant bit of the first byte first,
// are 8 rows of 5 pixels, top row first, leftmost pixel first.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kGlyphBytes = 5;
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 8;

// The 5 bytes of the glyph of `code`; codes outside the set give the blank glyph.
const uint8_t* glyph(uint8_t code);

}  // namespace vexa

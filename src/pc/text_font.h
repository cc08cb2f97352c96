// The 8x8 font of the text screen: the PC character set's printable characters, box-drawing
// characters, shades, blocks and arrows.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kTextGlyphSize = 8;

// Eight rows of a character, top first, bit 7 leftmost; a blank glyph for characters the
// font does not cover.
const uint8_t* text_glyph(uint8_t ch);

}  // namespace vexa

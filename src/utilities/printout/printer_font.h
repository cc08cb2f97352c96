// The draft font of the printout viewer: printable ASCII on a 9-pin head, 5 dot columns by 9
// pin rows (capitals on rows 0-6, descenders on rows 7 and 8).
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kGlyphColumns = 5;
inline constexpr int kGlyphRows = 9;

// Rows of a character, top first, bit 4 the leftmost column. Characters outside printable
// ASCII get a hatched box.
const uint8_t* printer_glyph(uint8_t ch);
// Whether the font has a drawing of its own for `ch`.
bool printer_font_has(uint8_t ch);

}  // namespace vexa

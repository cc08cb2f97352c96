/*
 * Gives the same all-zero glyph for every character code.
 */
#include "shell/text_font.h"

namespace vexa {

namespace {
constexpr uint8_t kBlank[kTextGlyphSize] = {};
}

const uint8_t* text_glyph(uint8_t) { return kBlank; }

}  // namespace vexa

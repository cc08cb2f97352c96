// The Unicode text of every character code, as one table: the headless {text} output prints
// it, and the string encoder (char_encode.h) turns our source texts back into codes with it.
#pragma once
#include "core/display/charset.h"

namespace vexa::ch {

inline constexpr const char* kUtf8[kCount] = {
    // 0x00-0x0F
    " ", " ", "→", "↑", "↓", "+", "-", "*", "=", "/", "(", ")", "⊜", "₌", "≠", "<",
    // 0x10-0x1F
    "≤", ">", "≥", "^", "⁻¹", "²", "[", "]", "³", "ᵀ", "?", "!", ":", ",", "…", "√",
    // 0x20-0x2F: small minus, point, digits and E; then pi, degree, radian
    "₋", "․", "₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉", "ₑ", "π", "°", "ʳ",
    // 0x30-0x3F
    "Σ", "σ", "x̄", "ȳ", "⁻", ".", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    // 0x40-0x4F: exponent mark, quote, braces, small labels, apostrophe, v w z, A B C
    "ᴇ", "\"", "{", "ᶿ", "ᵣ", "ₜ", "ₓ", "ᵧ", "}", "'", "v", "w", "z", "A", "B", "C",
    // 0x50-0x5F
    "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    // 0x60-0x6F
    "T", "U", "V", "W", "X", "Y", "Z", "θ", "a", "b", "c", "d", "e", "f", "g", "h",
    // 0x70-0x7F
    "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "x", "y", "×",
    // 0x80-0x85: cursor glyphs
    "█", "▲", "Ⓐ", "▁", "△", "ⓐ",
};

}  // namespace vexa::ch

// The LCD in text cells: each cell shows two LCD pixels one above the other, as a Unicode
// half block (a space, the upper half, the lower half or the full block) or, where the
// terminal's character set is not UTF-8, as an ASCII character of the same meaning.
#pragma once

namespace vexa::terminal {

inline constexpr int kPixelsPerCellRow = 2;

inline constexpr char32_t kBlockNone = U' ';
inline constexpr char32_t kBlockUpper = U'\u2580';
inline constexpr char32_t kBlockLower = U'\u2584';
inline constexpr char32_t kBlockFull = U'\u2588';
inline constexpr char32_t kAsciiNone = U' ';
inline constexpr char32_t kAsciiUpper = U'"';
inline constexpr char32_t kAsciiLower = U',';
inline constexpr char32_t kAsciiFull = U'#';

// The character for a cell whose upper pixel is dark when `upper` and lower pixel when `lower`.
char32_t lcd_block(bool upper, bool lower, bool utf8);

}  // namespace vexa::terminal

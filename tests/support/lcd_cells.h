// Reading the text cells of an LCD image in the tests: the pixels of one cell, and a glyph's
// pixels as they sit in a cell. Header only, included by relative path from the test folders.
#pragma once
#include <cstdint>

#include "core/display/font.h"
#include "core/memory/ram_map.h"

namespace vexa::test {

inline constexpr int kCellWidth = 6;  // the spacing column, then the glyph's five
inline constexpr int kCellHeight = 8;

// The 6 pixels of pixel row y (0-7) of text cell (row, col) in the LCD memory at `lcd`, bit 5
// the leftmost.
inline int lcd_cell_pixels(const uint8_t* lcd, int row, int col, int y) {
  int v = 0;
  for (int x = 0; x < kCellWidth; ++x) {
    int px = kCellWidth * col + x, py = kCellHeight * row + y;
    v = (v << 1) | ((lcd[ram::kLcdRowBytes * py + px / 8] >> (7 - px % 8)) & 1);
  }
  return v;
}

// Row y of a glyph as it sits in its cell (spacing column light).
inline int glyph_row(uint8_t code, int y) {
  int v = 0;
  for (int x = 0; x < kGlyphWidth; ++x) {
    int bit = kGlyphWidth * y + x;
    v = (v << 1) | ((glyph(code)[bit / 8] >> (7 - bit % 8)) & 1);
  }
  return v;
}

}  // namespace vexa::test

/*
 * Turns screen memory back into text by two separate routes. For the LCD, the pixels of a cell are
 * packed into one number and looked up in a map built from the font; for the text shadow, the
 * codes are translated directly. Functions that take a RAM image check its size first and return
 * kNoRam when it is too short, whereas those that take a bare LCD pointer rely on the caller.
 */
#include "lcd_reading.h"

#include <map>

#include "core/display/charset.h"
#include "core/display/font.h"
#include "core/memory/ram_map.h"
#include "lcd_cells.h"

namespace vexa::test {
namespace {

constexpr int kSpacingBit = 0x20;
constexpr int kCellMask = 0x3F;
constexpr const char* kNoRam = "<no ram image>";

// The 8 pixel rows of a glyph as drawn in a normal cell (spacing column light).
uint64_t glyph_pattern(uint8_t code) {
  // Eight rows of 6 bits make 48 bits, the top row highest; lcd_cell_code must pack in the same
  // order for the lookup to match.
  uint64_t pattern = 0;
  for (int y = 0; y < kGlyphHeight; ++y) pattern = (pattern << kCellWidth) | glyph_row(code, y);
  return pattern;
}

// Each glyph pattern with its code (the blank code for the blank pattern).
const std::map<uint64_t, int>& glyph_codes() {
  static const std::map<uint64_t, int> codes = [] {
    std::map<uint64_t, int> m;
    // When two codes are drawn alike, the later assignment replaces the earlier, so the higher
    // code is reported.
    for (int c = 0; c < ch::kCount; ++c) m[glyph_pattern(static_cast<uint8_t>(c))] = c;
    return m;
  }();
  return codes;
}

bool holds_shadow(const std::vector<uint8_t>& ram) {
  return ram.size() >= static_cast<size_t>(ram::kTextShadow + ram::kTextRows * ram::kTextCols);
}

std::string trimmed(std::string s) {
  // For a string of blanks the search gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

int lcd_cell_code(const uint8_t* lcd, int row, int col, bool* inverse) {
  uint64_t normal = 0, inverted = 0;
  // A normal cell has a light spacing column, so a dark pixel there in the top row marks the cell
  // as inverse.
  bool spacing_dark = lcd_cell_pixels(lcd, row, col, 0) & kSpacingBit;
  for (int y = 0; y < kCellHeight; ++y) {
    int v = lcd_cell_pixels(lcd, row, col, y);
    normal = (normal << kCellWidth) | v;
    // The mask flips just the six cell pixels: a glyph row 0x0E drawn inverse reads 0x31, and 0x31
    // ^ 0x3F is 0x0E again.
    inverted = (inverted << kCellWidth) | (v ^ kCellMask);
  }
  const auto& codes = glyph_codes();
  auto it = codes.find(spacing_dark ? inverted : normal);
  if (inverse) *inverse = spacing_dark;
  return it == codes.end() ? -1 : it->second;
}

std::string lcd_text(const uint8_t* lcd, int row, int col, int n) {
  std::string s;
  // Stops at the right edge instead of running into the next row: 5 cells from column 14 of 16
  // give two.
  for (int c = col; c < col + n && c < ram::kTextCols; ++c) {
    int code = lcd_cell_code(lcd, row, c);
    s += code < 0 ? "?" : char_utf8(static_cast<uint8_t>(code));
  }
  return s;
}

std::string lcd_row_text(const std::vector<uint8_t>& ram, int row) {
  if (ram.size() < static_cast<size_t>(ram::kLcd + ram::kLcdRows * ram::kLcdRowBytes)) return kNoRam;
  return lcd_text(ram.data() + ram::kLcd, row, 0, ram::kTextCols);
}

std::string lcd_row(const std::vector<uint8_t>& ram, int row) { return trimmed(lcd_row_text(ram, row)); }

std::string shadow_row_text(const std::vector<uint8_t>& ram, int row) {
  if (!holds_shadow(ram)) return kNoRam;
  std::string s;
  for (int col = 0; col < ram::kTextCols; ++col) s += char_utf8(ram[ram::kTextShadow + ram::kTextCols * row + col]);
  return s;
}

std::string shadow_row(const std::vector<uint8_t>& ram, int row) {
  if (!holds_shadow(ram)) return kNoRam;
  std::string s;
  for (int col = 0; col < ram::kTextCols; ++col) {
    uint8_t c = ram[ram::kTextShadow + ram::kTextCols * row + col];
    if (c == ch::kNone || c == ch::kBlank) s += ' ';
    else if (c == ch::kNegative) s += '-';
    else if (c == ch::kPoint) s += '.';
    else if (c >= ch::kDigit0 && c <= ch::kDigit0 + 9) s += static_cast<char>('0' + c - ch::kDigit0);
    else if (c == ch::kExponentMark) s += 'E';
    else s += char_utf8(c);
  }
  return trimmed(s);
}

}  // namespace vexa::test

#include <gtest/gtest.h>

#include <set>

#include "core/base/chars.h"
#include "hosts/headless/text_output.h"
#include "shell/host_view.h"

using namespace vexa::headless;
using vexa::host_view::calculator_char_utf8;
using vexa::host_view::text_shadow_lines;

TEST(TextOutput, FixedCodesPrintAsScriptsExpect) {
  uint8_t shadow[128];
  for (uint8_t& c : shadow) c = 0x01;
  const uint8_t row0[] = {0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x34, 0x35, 0x40, 0x01, 0x4D, 0x66};
  std::copy(std::begin(row0), std::end(row0), shadow);
  std::string text = text_shadow_lines(shadow);
  std::string blank_line(16, ' ');
  std::string expected = "0123456789-.E AZ\n";
  for (int r = 1; r < 8; ++r) expected += blank_line + "\n";
  EXPECT_EQ(text, expected);
}

TEST(TextOutput, EveryCodeIsOneVisibleCharacter) {
  std::set<std::string> seen;
  for (int code = 0; code < 256; ++code) {
    std::string s = calculator_char_utf8(static_cast<uint8_t>(code));
    ASSERT_FALSE(s.empty()) << code;
    // One code point: a lead byte and only continuation bytes after it (or combining marks).
    EXPECT_NE(static_cast<unsigned char>(s[0]) & 0xC0, 0x80) << code;
    if (code >= 0x02 && code < vexa::ch::kCount) seen.insert(s);
  }
  // Distinct texts, so that a printed screen can be read back (E and - appear twice, as the
  // exponent mark and the letter, as the negative sign and subtraction).
  EXPECT_GE(seen.size(), static_cast<size_t>(vexa::ch::kCount - 0x02 - 2));
}

// The character table of the README, code by code; codes from ch::kCount on print as a middle dot.
TEST(TextOutput, EveryCodePrintsAsTheReadmeTableSays) {
  const char* const kTable[] = {
      " ", " ", "→", "↑", "↓", "+", "-", "*", "=", "/", "(", ")", "⊜", "₌", "≠", "<",  // 0x00
      "≤", ">", "≥", "^", "⁻¹", "²", "[", "]", "³", "ᵀ", "?", "!", ":", ",", "…", "√",  // 0x10
      "₋", "․", "₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉", "ₑ", "π", "°", "ʳ",  // 0x20
      "Σ", "σ", "x̄", "ȳ", "-", ".", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",  // 0x30
      "E", "\"", "{", "ᶿ", "ᵣ", "ₜ", "ₓ", "ᵧ", "}", "'", "v", "w", "z", "A", "B", "C",  // 0x40
      "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",  // 0x50
      "T", "U", "V", "W", "X", "Y", "Z", "θ", "a", "b", "c", "d", "e", "f", "g", "h",  // 0x60
      "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "x", "y", "×",  // 0x70
      "█", "▲", "Ⓐ", "▁", "△", "ⓐ",  // 0x80
  };
  static_assert(sizeof kTable / sizeof kTable[0] == vexa::ch::kCount);
  for (int code = 0; code < 256; ++code) {
    const std::string expected = code < vexa::ch::kCount ? kTable[code] : "\u00B7";
    EXPECT_EQ(calculator_char_utf8(static_cast<uint8_t>(code)), expected) << std::hex << code;
  }
}

TEST(TextOutput, TextScreenUsesCodePage437) {
  uint16_t cells[80 * 25];
  for (uint16_t& c : cells) c = 0x0700 | ' ';
  cells[0] = 0x07C9;  // double top-left corner
  cells[1] = 0x07CD;  // double horizontal
  cells[2] = 'A';
  cells[79] = 0x07B0;  // light shade
  std::string text = text_screen_lines(cells);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_EQ(text.substr(0, text.find('\n')), "\u2554\u2550A" + std::string(76, ' ') + "\u2591");
}

// Between the control-code pictures and the upper half, code page 437 is ASCII (0x7F, the
// delete code, shows as a house).
TEST(TextOutput, TextScreenAsciiIsItself) {
  for (int c = 0x20; c < 0x7F; ++c) EXPECT_EQ(pc_char_utf8(static_cast<uint8_t>(c)), std::string(1, static_cast<char>(c))) << c;
  EXPECT_EQ(pc_char_utf8(0x7F), "\u2302");
  EXPECT_EQ(pc_char_utf8(0x1F), "\u25BC");
  EXPECT_EQ(pc_char_utf8(0x80), "\u00C7");
}

/*
 * Turns two kinds of character grid into UTF-8 lines: the calculator's text shadow, one byte a
 * cell, and the PC text screen, sixteen bits a cell. Each has a function for one character and one
 * that walks the grid row by row, ending each row with a line break. The PC side looks code points
 * up in tables and encodes them here; the calculator side takes its text from the character set,
 * apart from a few fixed codes.
 */
#include "hosts/headless/text_output.h"

#include "core/display/charset.h"
#include "core/memory/ram_map.h"
#include "pc/pc.h"


namespace vexa::headless {
namespace {

constexpr uint8_t kCharBlank = 0x01;
constexpr uint8_t kCharMinus = 0x34;
constexpr uint8_t kCharPoint = 0x35;
constexpr uint8_t kCharDigit0 = 0x36;
constexpr uint8_t kCharDigit9 = 0x3F;
constexpr uint8_t kCharExponent = 0x40;
constexpr const char* kUnknownChar = "\u00B7";

// Encodes a code point in one, two or three bytes, which is enough for the 16-bit table entries;
// larger values are not handled. 0xE9 gives C3 A9, and 0x2302 gives E2 8C 82.
std::string utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | cp >> 6);
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | cp >> 12);
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// Code page 437: the control-code pictures 0x00-0x1F and the upper half 0x80-0xFF.
constexpr uint16_t kCp437Low[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
// Indexed by code - 0x80, so the order of the entries matters: code 0x81 is entry 1, 0x00FC.
constexpr uint16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
// This code lies between the two tables, so pc_char_utf8 handles it by itself.
constexpr uint8_t kCp437Delete = 0x7F;
constexpr uint16_t kHouse = 0x2302;

}  // namespace

// The codes whose printed form is fixed for scripts come first; the character set's own
// Unicode table gives the rest.
std::string calculator_char_utf8(uint8_t code) {
  if (code == kCharBlank) return " ";
  if (code == kCharMinus) return "-";
  if (code == kCharPoint) return ".";
  // The digit codes run in order, so the distance from the first one is the digit: 0x39 - 0x36
  // gives "3".
  if (code >= kCharDigit0 && code <= kCharDigit9) return std::string(1, static_cast<char>('0' + code - kCharDigit0));
  if (code == kCharExponent) return "E";
  const char* text = char_utf8(code);
  // A code with empty text gets the unknown mark, so that a cell does not vanish and shift the
  // rest of its line.
  return *text ? text : kUnknownChar;
}

// The shadow must hold kTextRows * kTextCols bytes, row after row; no terminator is looked for.
std::string text_shadow_lines(const uint8_t* shadow) {
  std::string out;
  for (int r = 0; r < ram::kTextRows; ++r) {
    for (int c = 0; c < ram::kTextCols; ++c) out += calculator_char_utf8(shadow[r * ram::kTextCols + c]);
    out += '\n';
  }
  return out;
}

// Code 0 comes out as a space, so cells holding it keep their column; 0x20 to 0x7E are plain
// ASCII.
std::string pc_char_utf8(uint8_t code) {
  if (code < 0x20) return utf8(kCp437Low[code]);
  if (code == kCp437Delete) return utf8(kHouse);
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  return utf8(kCp437High[code - 0x80]);
}

// Only the low byte of a cell is the character; the colours in the high byte are dropped.
std::string text_screen_lines(const uint16_t* cells) {
  std::string out;
  for (int r = 0; r < pc::kTextRows; ++r) {
    for (int c = 0; c < pc::kTextCols; ++c)
      out += pc_char_utf8(static_cast<uint8_t>(cells[r * pc::kTextCols + c] & 0xFF));
    out += '\n';
  }
  return out;
}

}  // namespace vexa::headless

// Whole-binary graph tests: key scripts run by the headless host from a cold start, and the RAM
// image they leave read back: stored reals as decimal text, pixels of the LCD and the graph
// picture, flags, the small-font read-out.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/chars.h"
#include "core/display/font.h"
#include "core/memory/ram_map.h"
#include "support/pixel_set.h"
#include "support/run_vexa.h"

namespace graphkeys {

using vexa::test::Bytes;
namespace ram = vexa::ram;
namespace tok = vexa::tok;

// Keys of the calculator, as the script types them.
inline const std::string kYEquals = "{F1}";
inline const std::string kRange = "{F2}";
inline const std::string kZoom = "{F3}";
inline const std::string kTrace = "{F4}";
inline const std::string kGraph = "{F5}";
inline const std::string kDraw = "{F6}{key PRGM}";
inline const std::string kMode = "{key MODE}";
inline const std::string kClear = "{key CLEAR}";
inline const std::string kEnter = "=";
inline const std::string kNeg = "{key (-)}";
inline const std::string kXT = "{key X|T}";
inline const std::string kSin = "{key SIN}";
inline const std::string kCos = "{key COS}";
inline const std::string kRight = "{S-Right}";
inline const std::string kLeft = "{S-Left}";
inline const std::string kUp = "{S-Up}";
inline const std::string kDown = "{S-Down}";

inline std::string times(const std::string& keys, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += keys;
  return s;
}

// The RANGE rows in function mode from Xmin, each value typed and entered ("" keeps a row).
inline std::string range_keys(const std::vector<std::string>& rows) {
  std::string s = kRange;
  for (const std::string& r : rows) s += r + kEnter;
  return s;
}

// Runs the keys after a cold start; the RAM image at the last key wait.
inline Bytes run(const std::string& keys) {
  vexa::test::ScriptResult r = vexa::test::run_keys(keys);
  EXPECT_EQ(r.status, 0) << keys;
  EXPECT_EQ(r.ram.size(), static_cast<size_t>(ram::kImageSize)) << keys;
  if (r.ram.size() != static_cast<size_t>(ram::kImageSize)) r.ram.assign(ram::kImageSize, 0);
  return r.ram;
}

// A stored real as decimal text: "-2.394736842", "0.10526315789", "10"; outside 10^-6 ..
// 10^15 as "2.0413E-11".
inline std::string real_text(const Bytes& ram, int off) {
  const uint8_t* b = ram.data() + off;
  std::string digits;
  for (int i = 1; i <= 6; ++i) {
    digits += static_cast<char>('0' + (b[i] >> 4));
    digits += static_cast<char>('0' + (b[i] & 15));
  }
  digits += static_cast<char>('0' + (b[7] >> 4));
  if (digits[0] == '0') return "0";
  int e = b[0] - 0x80;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (b[7] & ram::kTagSign) out.push_back('-');
  int n = static_cast<int>(digits.size());
  if (e < -6 || e > 14) {
    out.push_back(digits[0]);
    if (n > 1) out.append(".").append(digits, 1, std::string::npos);
    return out.append("E").append(std::to_string(e));
  }
  if (e < 0) return out.append("0.").append(static_cast<size_t>(-e - 1), '0').append(digits);
  if (n <= e + 1) return out.append(digits).append(static_cast<size_t>(e + 1 - n), '0');
  return out.append(digits, 0, static_cast<size_t>(e + 1)).append(".").append(digits, static_cast<size_t>(e + 1), std::string::npos);
}

inline int letter(uint8_t t) { return ram::letter_var(t); }
inline std::string var_text(const Bytes& ram, uint8_t t) {
  int off = t >= tok::kTmin && t <= tok::kXres ? ram::range_var(t) : ram::letter_var(t);
  return real_text(ram, off);
}

inline bool flag(const Bytes& ram, int byte, int bit) { return (ram[ram::kFlags + byte] >> bit) & 1; }
inline bool graph_dirty(const Bytes& ram) { return flag(ram, 3, 0); }

using vexa::test::Pixel;
using vexa::test::Pixels;

inline bool dark(const Bytes& ram, int base, int x, int y) {
  return (ram[base + 12 * (63 - y) + x / 8] >> (7 - x % 8)) & 1;
}
inline Pixels pixels(const Bytes& ram, int base) {
  Pixels p;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x)
      if (dark(ram, base, x, y)) p.insert({x, y});
  return p;
}
inline Pixels picture(const Bytes& ram) { return pixels(ram, ram::kGraphPicture); }
inline Pixels lcd(const Bytes& ram) { return pixels(ram, ram::kLcd); }

// The standard window's axes and ticks (Xmin -10 .. Xmax 10, scales 1): the x axis on pixel
// row 32 with ticks on row 33 at round((k + 10) x 4.75) for k = -10..10, the y axis in column 48
// with ticks in column 49 at round((j + 10) x 3.15).
inline Pixels standard_axes() {
  static const int kTickColumns[] = {0,  5,  10, 14, 19, 24, 29, 33, 38, 43, 48,
                                     52, 57, 62, 67, 71, 76, 81, 86, 90, 95};
  static const int kTickRows[] = {0,  3,  6,  9,  13, 16, 19, 22, 25, 28, 32,
                                  35, 38, 41, 44, 47, 50, 54, 57, 60, 63};
  Pixels p;
  for (int x = 0; x < 96; ++x) p.insert({x, 32});
  for (int y = 0; y < 64; ++y) p.insert({48, y});
  for (int x : kTickColumns) p.insert({x, 33});
  for (int y : kTickRows) p.insert({49, y});
  return p;
}

inline Pixels operator|(Pixels a, const Pixels& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// The dark rows of column x among a set, or the dark columns of row y.
inline std::vector<int> rows_of(const Pixels& p, int x) { return vexa::test::rows_in_column(p, x); }
inline std::vector<int> columns_of(const Pixels& p, int y) {
  return vexa::test::columns_in_row(p, y);
}

// The small-font read-out: up to n small characters from the left half of LCD byte `at`, each
// matched against the small forms of the read-out's characters (4 columns of glyph rows 0-4
// under a blank row); "?" for a cell that matches none.
inline std::string readout(const Bytes& ram, int at, int n) {
  struct Small {
    uint8_t code;
    const char* text;
  };
  static const Small kSmall[] = {
      {vexa::ch::kBlank, " "},       {vexa::ch::kSmallEquals, "="}, {0x20, "-"}, {0x21, "."},
      {0x22, "0"}, {0x23, "1"}, {0x24, "2"}, {0x25, "3"}, {0x26, "4"}, {0x27, "5"}, {0x28, "6"},
      {0x29, "7"}, {0x2A, "8"}, {0x2B, "9"}, {0x2C, "E"},
      {vexa::ch::kSmallTheta, "θ"}, {vexa::ch::kSmallR, "R"}, {vexa::ch::kSmallT, "T"},
      {vexa::ch::kSmallX, "X"},    {vexa::ch::kSmallY, "Y"},
  };
  auto cell = [&](int i, int row) {
    uint8_t b = ram[at + i / 2 + 12 * row];
    return i % 2 == 0 ? b >> 4 : b & 15;
  };
  auto small_row = [](uint8_t code, int row) {
    if (row == 0) return 0;
    const uint8_t* g = vexa::glyph(code);
    int v = 0;
    for (int x = 0; x < 4; ++x) {
      int bit = 5 * (row - 1) + x;
      v = (v << 1) | ((g[bit / 8] >> (7 - bit % 8)) & 1);
    }
    return v;
  };
  std::string out;
  for (int i = 0; i < n; ++i) {
    const char* text = "?";
    for (const Small& s : kSmall) {
      bool same = true;
      for (int row = 0; row < 6 && same; ++row) same = cell(i, row) == small_row(s.code, row);
      if (same) {
        text = s.text;
        break;
      }
    }
    out += text;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The read-out's places: X (or R) and Y (or theta) on the bottom rows, T above them.
inline std::string readout_left(const Bytes& ram) { return readout(ram, 12 * 58, 12); }
inline std::string readout_right(const Bytes& ram) { return readout(ram, 12 * 58 + 6, 12); }
inline std::string readout_t(const Bytes& ram) { return readout(ram, 12 * 52, 12); }

}  // namespace graphkeys

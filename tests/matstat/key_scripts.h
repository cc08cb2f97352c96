// Key scripts for the whole program: matrices and data entered in their editors, commands
// chosen from the MATRX and STAT menus, and the stored reals expected in the saved RAM image.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/memory/ram_map.h"
#include "support/lcd_reading.h"
#include "support/run_vexa.h"

namespace matstat_keys {

using vexa::test::Bytes;
using Grid = std::vector<std::vector<std::string>>;
using Points = std::vector<std::pair<std::string, std::string>>;

inline const std::string kQuit = "{key 2nd}{key CLEAR}";
inline const std::string kEnter = "{key ENTER}";
inline const std::string kDown = "{S-Down}";
inline const std::string kUp = "{S-Up}";

// A number as typed: digits and the point as they are, '-' the negation key, 'e' the EE key.
inline std::string number(const std::string& v) {
  std::string keys;
  for (char c : v) {
    if (c == '-') keys += "{key (-)}";
    else if (c == 'e') keys += "{key EE}";
    else keys += c;
  }
  return keys;
}

// [A], [B], [C] typed into an expression (2nd 1, 2, 3).
inline std::string mat(char name) { return std::string("{key 2nd}{key ") + static_cast<char>('1' + name - 'A') + "}"; }

// MATRX, second list (edit), the matrix; the dimensions, then every element in row-major
// order; QUIT back to the home screen.
inline std::string enter_matrix(char name, const Grid& m) {
  std::string keys = "{key MATRX}{S-Right}" + std::string(1, static_cast<char>('1' + name - 'A'));
  keys += std::to_string(m.size()) + "{S-Right}" + std::to_string(m[0].size()) + kDown;
  for (const auto& row : m)
    for (const std::string& v : row) keys += number(v) + kDown;
  return keys + kQuit;
}

// STAT (2nd MATRX): the lists by their order in the menu.
inline std::string stat_menu(int list, int item) {
  std::string keys = "{key 2nd}{key MATRX}";
  for (int i = 0; i < list; ++i) keys += "{S-Right}";
  return keys + std::to_string(item);
}
inline const std::string kEditData = stat_menu(2, 1);
inline const std::string kOneVar = stat_menu(0, 1);
inline const std::string kLinReg = stat_menu(0, 2);
inline const std::string kLnReg = stat_menu(0, 3);
inline const std::string kExpReg = stat_menu(0, 4);
inline const std::string kHist = stat_menu(1, 1);
inline const std::string kScatter = stat_menu(1, 2);
inline const std::string kXyLine = stat_menu(1, 3);
inline const std::string kClrStat = stat_menu(2, 2);
inline const std::string kXSort = stat_menu(2, 3);
inline const std::string kYSort = stat_menu(2, 4);

// MATRX, first list.
inline const std::string kDet = "{key MATRX}5";
inline const std::string kTranspose = "{key MATRX}6";
inline const std::string kRowSwap = "{key MATRX}1";

// The data editor: every point's x and y typed on the empty point at the end; QUIT.
inline std::string enter_data(const Points& points) {
  std::string keys = kEditData;
  for (const auto& [x, y] : points) keys += number(x) + kDown + number(y) + kDown;
  return keys + kQuit;
}

// The RANGE editor in function mode: Xmin, Xmax, Xscl, Ymin, Ymax, Yscl; QUIT.
inline std::string set_range(const std::vector<std::string>& values) {
  std::string keys = "{F2}";
  for (const std::string& v : values) keys += number(v) + kDown;
  return keys + kQuit;
}

// The stored real of a decimal text (digits, an optional point and sign, an optional
// exponent "e-12"; at most 13 significant digits), as the calculator stores it: exponent byte
// 0x80 + the decimal exponent, 13 BCD digits, the sign in bit 3 of the last nibble; zero has
// exponent byte 0x80 and all digits 0.
inline Bytes stored(const std::string& text) {
  bool negative = !text.empty() && text[0] == '-';
  std::string digits;
  int point = -1, exponent = 0;
  size_t i = negative ? 1 : 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') point = static_cast<int>(digits.size());
    else digits += text[i];
  }
  if (i < text.size()) exponent = std::atoi(text.c_str() + i + 1);
  if (point < 0) point = static_cast<int>(digits.size());
  size_t lead = digits.find_first_not_of('0');
  Bytes b(8, 0);
  b[0] = 0x80;
  if (lead == std::string::npos) return b;
  int e = point - static_cast<int>(lead) - 1 + exponent;
  std::string m = digits.substr(lead);
  m.resize(13, '0');
  b[0] = static_cast<uint8_t>(0x80 + e);
  for (int d = 0; d < 13; ++d) {
    int v = m[d] - '0';
    b[1 + d / 2] |= static_cast<uint8_t>(d % 2 == 0 ? v << 4 : v);
  }
  if (negative) b[7] |= 0x08;
  return b;
}

// A result right-aligned in the 16 cells of a row (a UTF-8 character is one cell).
inline std::string right(const std::string& s) {
  int cells = 0;
  for (unsigned char c : s) cells += (c & 0xC0) != 0x80;
  return std::string(16 - cells, ' ') + s;
}

// The 8 bytes at `off` in a RAM image.
inline Bytes at(const Bytes& ram, int off) { return Bytes(ram.begin() + off, ram.begin() + off + 8); }

// Whether LCD pixel (x from the left, row from the top) is dark in a RAM image.
inline bool dark(const Bytes& ram, int x, int row) { return ram[row * 12 + x / 8] & (0x80 >> (x % 8)); }

// The run after a cold start; the RAM image at the last key wait.
inline Bytes ram_after(const std::string& keys) {
  vexa::test::ScriptResult r = vexa::test::run_keys(keys);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.ram.size(), 7728u);
  if (r.ram.size() != 7728u) r.ram.assign(7728, 0);
  return r.ram;
}

using vexa::ram::kContext;
using vexa::ram::kLastError;
inline constexpr int kErrorMenu = 9;
constexpr int kAnsRows = vexa::ram::kAns;
using vexa::ram::kDimX;
inline constexpr int kFlagByte1 = vexa::ram::kFlags + 1;
inline constexpr uint8_t kStatValidBit = 0x80;

// Element (r, c) of the matrix record at `record`; point i's x and y.
inline int element(int record, int r, int c) { return record + 2 + 48 * (r - 1) + 8 * (c - 1); }
inline constexpr int kMatrixA = vexa::ram::kMatrixA, kMatrixB = vexa::ram::kMatrixB,
                     kAns = vexa::ram::kAns;
inline int point_x(int i) { return vexa::ram::kProgramAreaEnd - 16 * i; }
inline int point_y(int i) { return vexa::ram::kProgramAreaEnd + 8 - 16 * i; }
// The statistics results, in token order from Sumx.
enum Result { kSumX, kSumXSq, kSumXY, kSumY, kSumYSq, kN, kXBar, kSigmaX, kSx, kYBar, kSigmaY, kSy, kB, kA, kR };
inline int result(Result r) { return vexa::ram::kStatResults + 8 * r; }
inline int work_copy(Result r) { return vexa::ram::kStatWorkCopy + 8 * r; }

}  // namespace matstat_keys

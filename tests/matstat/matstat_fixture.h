// Helpers for the matrix and statistics tests: matrices, data pairs and arguments written into a
// freshly reset RAM image, values read back as exact digit texts.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "core/real/real.h"

namespace mstest {

using namespace vexa;

using Rows = std::vector<std::vector<const char*>>;
using Pairs = std::vector<std::pair<const char*, const char*>>;  // statistics data, x and y
using Texts = std::vector<std::vector<std::string>>;

// Where expected values are written to be read back in stored form (letter variable Z).
inline constexpr int kExpectedScratch = ram::kLetterVars + 8 * 25;

inline char digit_char(int d) { return static_cast<char>('0' + d); }

// The 8 bytes of a stored real as "-2.000000000001E0" (all 13 digits), "0" for zero; tag bits
// other than the sign are appended as "#t<bits>".
inline std::string stored_text(const uint8_t* p) {
  std::string s;
  if (p[1] == 0) {
    s = "0";
  } else {
    s = (p[7] & 8) ? "-" : "";
    for (int i = 0; i < 13; ++i) {
      uint8_t byte = p[1 + i / 2];
      s += digit_char(i % 2 == 0 ? byte >> 4 : byte & 0xF);
      if (i == 0) s += '.';
    }
    s += "E" + std::to_string(static_cast<int>(p[0]) - 0x80);
  }
  if (p[7] & 7) s += "#t" + std::to_string(p[7] & 7);
  return s;
}
inline std::string stored_text(int off) { return stored_text(g_ram + off); }

// A register as a result: the stored text of its value, followed by "|" and digits 14-16 when
// any of them is not zero (a result must be rounded to 13 digits).
inline std::string register_text(int reg) {
  const uint8_t* r = g_ram + reg;
  uint8_t packed[8];
  std::memcpy(packed, r, 8);
  packed[7] = static_cast<uint8_t>((r[7] & 0xF0) | (r[9] & 0x0F));
  if (packed[1] == 0) packed[7] = 0;
  std::string s = stored_text(packed);
  int d14 = r[7] & 0xF, d15 = r[8] >> 4, d16 = r[8] & 0xF;
  if (d14 || d15 || d16) s += std::string("|") + digit_char(d14) + digit_char(d15) + digit_char(d16);
  return s;
}

// The stored text of the decimal text, rounded to 13 digits.
inline std::string expected(const char* decimal) {
  store_decimal_real(kExpectedScratch, decimal);
  return stored_text(kExpectedScratch);
}
inline Texts expected(const Rows& rows) {
  Texts t;
  for (const auto& row : rows) {
    t.emplace_back();
    for (const char* v : row) t.back().push_back(expected(v));
  }
  return t;
}

// Matrix record `record` := the rows given, its dimensions set; other elements keep their
// values.
inline void put_matrix(int record, const Rows& rows) {
  set_ram_byte(record + ram::kMatrixRows, static_cast<uint8_t>(rows.size()));
  set_ram_byte(record + ram::kMatrixCols, static_cast<uint8_t>(rows[0].size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      store_decimal_real(ram::matrix_element(record, static_cast<int>(r + 1), static_cast<int>(c + 1)), rows[r][c]);
}

// The 8 bytes of a matrix reference at `off` (a register or an argument slot): rows x cols,
// element (1, 1) at `first`. A register's bytes 8-9 are zeroed as a load leaves them.
inline void put_reference(int off, int rows, int cols, int first) {
  std::memset(g_ram + off, 0, 8);
  g_ram[off + 2] = static_cast<uint8_t>(cols);
  g_ram[off + 3] = static_cast<uint8_t>(rows);
  set_ram_word(off + 4, static_cast<uint16_t>(first));
  g_ram[off + 7] = ram::kTagMatrixRef;
  if (off == W1 || off == W2) {
    g_ram[off + 8] = 0;
    g_ram[off + 9] = 0;
  }
}
// A reference to matrix record `record` with its current dimensions.
inline void refer_to(int off, int record) {
  put_reference(off, ram_byte(record + ram::kMatrixRows), ram_byte(record + ram::kMatrixCols),
                record + ram::kMatrixElements);
}

// reg := the number, as the evaluator loads it.
inline void put_number(int reg, const char* decimal) {
  store_decimal_real(kExpectedScratch, decimal);
  real_load(reg, kExpectedScratch);
}

// The matrix W1 refers to, which must be the result area, as texts.
inline Texts result_matrix() {
  EXPECT_TRUE(ram_byte(W1 + 7) & ram::kTagMatrixRef) << "W1 holds no matrix reference";
  EXPECT_EQ(ram_word(W1 + 4), ram::kResultArea) << "W1 does not refer to the result area";
  Texts t(ram_byte(W1 + 3), std::vector<std::string>(ram_byte(W1 + 2)));
  for (size_t r = 0; r < t.size(); ++r)
    for (size_t c = 0; c < t[r].size(); ++c)
      t[r][c] = stored_text(ram::kResultArea + 48 * static_cast<int>(r) + 8 * static_cast<int>(c));
  return t;
}

// The code f raises, or 0.
template <class F>
int error_of(F&& f) {
  return with_error_trap(
      [&] {
        f();
        return 0;
      },
      [](uint8_t code) { return int{code}; });
}

// A copy of bytes [from, to) of the RAM image.
inline std::vector<uint8_t> bytes(int from, int to) { return {g_ram + from, g_ram + to}; }

class MatStatTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_memory(); }
  // The data pairs and Dim{x}.
  static void data(const Pairs& pairs) {
    for (size_t i = 0; i < pairs.size(); ++i) {
      int n = static_cast<int>(i + 1);
      store_decimal_real(ram::stat_point_x(n), pairs[i].first);
      store_decimal_real(ram::stat_point_y(n), pairs[i].second);
    }
    store_decimal_real(ram::kDimX, std::to_string(pairs.size()).c_str());
  }
};

}  // namespace mstest

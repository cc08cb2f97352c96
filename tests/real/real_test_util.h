// Helpers for the real-number tests: registers from decimal text, register dumps, display text.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/chars.h"
#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/stored_real.h"
#include "core/real/format.h"
#include "core/real/real.h"

namespace realtest {

using namespace vexa;

// A RAM place for stored reals used by the tests (letter variable A).
inline constexpr int kScratchReal = ram::kLetterVars;

// reg := the decimal text, rounded to 13 digits, loaded as the calculator loads a variable.
inline void set(int reg, const char* text) {
  store_decimal_real(kScratchReal, text);
  real_load(reg, kScratchReal);
}

// Exact dump of a register: sign, 16 digits, exponent, e.g. "-3.141592653590000E+0".
inline std::string dump(int reg) {
  const uint8_t* r = g_ram + reg;
  std::string s = (r[9] & 8) ? "-" : "+";
  for (int i = 0; i < 16; ++i) {
    uint8_t byte = r[1 + i / 2];
    s += static_cast<char>('0' + ((i % 2 == 0) ? byte >> 4 : byte & 0xF));
    if (i == 0) s += '.';
  }
  s += "E" + std::to_string(static_cast<int>(r[0]) - 0x80);
  return s;
}

// The value of a register as 13 significant digits in the same form as `dump`, from text.
inline std::string expect_dump(const char* text) {
  store_decimal_real(kScratchReal, text);
  real_load(W5, kScratchReal);
  return dump(W5);
}

// Runs f under an error trap and returns the code it raises, or 0.
template <class F>
int error_of(F&& f) {
  return with_error_trap([&] { f(); return 0; }, [](uint8_t code) { return int{code}; });
}

// The formatted field as ASCII ('-', '.', digits, 'E'), leading blanks removed. Checks that
// the field holds only formatter codes and that exactly its last character carries bit 7.
inline std::string field_text(int width) {
  std::string s;
  bool leading = true;
  for (int i = 0; i < width; ++i) {
    uint8_t c = g_ram[ram::kDisplayText + i];
    bool last = i == width - 1;
    EXPECT_EQ((c & ch::kStringEnd) != 0, last) << "end mark at " << i;
    c &= static_cast<uint8_t>(~ch::kStringEnd);
    if (c == ch::kBlank) {
      EXPECT_TRUE(leading) << "blank inside the text at " << i;
      continue;
    }
    leading = false;
    if (c == ch::kNegative) s += '-';
    else if (c == ch::kPoint) s += '.';
    else if (c == ch::kExponentMark) s += 'E';
    else if (c >= ch::kDigit0 && c <= ch::kDigit0 + 9) s += static_cast<char>('0' + c - ch::kDigit0);
    else ADD_FAILURE() << "unexpected character code " << int(c);
  }
  return s;
}

// Stored form of `text` placed into W1 unpacked-but-packed as format_real expects (8 bytes).
inline void put_packed_w1(const char* text) {
  store_decimal_real(kScratchReal, text);
  std::memcpy(g_ram + W1, g_ram + kScratchReal, ram::kRealSize);
}

// Fresh RAM for every test.
class RealTest : public ::testing::Test {
 protected:
  void SetUp() override { std::memset(g_ram, 0, sizeof g_ram); }
};

}  // namespace realtest

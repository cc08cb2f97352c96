// Register contents no stored real produces: values below 10^-99 left by arithmetic, and
// digits that are not BCD (a memory file is outside input). The functions must stay within
// the work registers and give sound results where there is one.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/real/angle.h"
#include "core/real/combinatorics.h"
#include "core/real/coordinates.h"
#include "core/real/hyperbolic.h"
#include "core/real/log_trig_digits.h"
#include "core/real/logarithm.h"
#include "core/real/trig.h"
#include "function_case.h"

namespace vexa {
namespace {

using test::get;
using test::put;

class RobustnessTest : public test::ElementaryTest {};

TEST_F(RobustnessTest, LogarithmOfARegisterBelowTheStoredRange) {
  // 10^-60 x 10^-60 stays in W1 with exponent byte 0x08; its logarithm is -120.
  put(W1, "1E-60");
  put(W2, "1E-60");
  real_mul();
  real_log10();
  EXPECT_EQ(get(W1), "-1.2E2");
  put(W1, "2E-60");
  put(W2, "1E-60");
  real_mul();
  real_log10();
  EXPECT_EQ(get(W1), "-1.196989700043E2");  // log10(2) - 120
}

TEST_F(RobustnessTest, TinyDegreeAngleIsRounded) {
  // 3E-7 degrees is 5.2359877559829E-9 radians: below the kernel, rounded, not cut.
  use_degrees(true);
  EXPECT_EQ(test::run_op(real_sin, "3E-7"), "5.235987755983E-9");
}

TEST_F(RobustnessTest, EveryNibbleAboveNineIsSeenAtEveryPosition) {
  for (int digit = 0; digit < 16; ++digit) {
    for (int nibble = 0; nibble < 16; ++nibble) {
      std::memset(ram_ptr(W1), 0x99, ram::kWorkRegSize);
      uint8_t& byte = g_ram[W1 + real::kMantissa + digit / 2];
      byte = static_cast<uint8_t>(digit % 2 == 0 ? (byte & 0x0F) | nibble << 4 : (byte & 0xF0) | nibble);
      EXPECT_EQ(reg_is_bcd(W1), nibble <= 9) << "digit " << digit << " nibble " << nibble;
      accept_operand(W1);
      EXPECT_TRUE(reg_is_bcd(W1)) << "digit " << digit << " nibble " << nibble;
    }
  }
}

TEST_F(RobustnessTest, NonBcdDigitsStayInsideTheWorkRegisters) {
  struct Op {
    const char* name;
    void (*fn)();
  };
  const Op ops[] = {
      {"log", real_log10},      {"ln", real_ln},         {"10^", real_pow10},    {"e^", real_exp},
      {"^", real_pow},          {"cbrt", real_cbrt},     {"nCr", real_ncr},      {"nPr", real_npr},
      {"sin", real_sin},        {"cos", real_cos},       {"tan", real_tan},      {"arcsin", real_asin},
      {"arccos", real_acos},    {"arctan", real_atan},   {"sinh", real_sinh},    {"cosh", real_cosh},
      {"tanh", real_tanh},      {"invsinh", real_asinh}, {"invcosh", real_acosh}, {"invtanh", real_atanh},
      {"R>P", real_rect_to_polar}, {"P>R", real_polar_to_rect},
  };
  const uint8_t patterns[][ram::kRealSize] = {
      {0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0},
      {0x7F, 0xAF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF8},
      {0x7A, 0x9F, 0xA0, 0x0B, 0xCD, 0xEF, 0x12, 0x30},
      {0x84, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xFA, 0xA0},
      {0xE3, 0xF9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x90},
  };
  // Everything outside the work registers and the result area must be left alone, but for
  // what a raised error records (the error code and the flags it clears).
  std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
  for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>(i * 7 + 3);
  set_ram_word(ram::kErrorTrapPos, 0);  // no trap armed
  before[ram::kErrorTrapPos] = before[ram::kErrorTrapPos + 1] = 0;
  const auto outside_unchanged = [&] {
    for (int i = 0; i < ram::kImageSize; ++i) {
      const bool registers = i >= ram::kW1 && i < ram::kW5 + ram::kWorkRegSize;
      const bool result_area = i >= ram::kResultArea && i < ram::kResultArea + ram::kWorkRegSize;
      const bool error_record = i == ram::kLastError || (i >= ram::kFlags && i < ram::kFlags + ram::kFlagCount);
      if (!registers && !result_area && !error_record && g_ram[i] != before[i]) {
        ADD_FAILURE() << "byte 0x" << std::hex << i << " changed";
        return false;
      }
    }
    return true;
  };
  for (const Op& op : ops) {
    for (bool degrees : {false, true}) {
      for (const auto& a : patterns) {
        for (const auto& b : patterns) {
          std::memcpy(g_ram, before.data(), before.size());
          put_flag(flags::kDegree, degrees);
          before[ram::kFlags] = g_ram[ram::kFlags];
          std::memcpy(ram_ptr(W1), a, ram::kRealSize);
          std::memcpy(ram_ptr(W2), b, ram::kRealSize);
          g_ram[W1 + real::kGuard] = g_ram[W2 + real::kGuard] = 0;
          g_ram[W1 + real::kTag] = a[real::kLastByte] & real::kSign;
          g_ram[W2 + real::kTag] = b[real::kLastByte] & real::kSign;
          test::raised(op.fn);
          EXPECT_TRUE(outside_unchanged()) << op.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vexa

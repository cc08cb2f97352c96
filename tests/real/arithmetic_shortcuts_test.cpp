// The shortcuts of the arithmetic against the long way, over generated operands, comparing
// every work register and the error:
// - a division whose divisor holds the digits the last product or quotient wrote, or whose
//   dividend is the last one's, takes their value from the pair kept beside them
//   (core/real/conversion_memo.h), against the same division with the pairs forgotten, and W1
//   against the digit-by-digit model;
// - x^2 (real_mul_self, one conversion of the operand) against real_mul of W1 by its copy.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/real/conversion_memo.h"
#include "core/real/register_access.h"
#include "operand_generator.h"
#include "real_model.h"
#include "real_test_util.h"
#include "support/case_name.h"

namespace {

using namespace realtest;

constexpr int kChains = 30000;
constexpr int kRegisters[] = {W1, W2, W3, W4, W5};

// The five work registers and the error of one run.
struct Outcome {
  std::array<std::string, 5> regs;
  int error = 0;
};

Outcome divide() {
  Outcome o;
  o.error = error_of([] { real_div(); });
  for (int i = 0; i < 5; ++i) o.regs[i] = bytes(g_ram + kRegisters[i]);
  return o;
}

// How the first result becomes the divisor.
enum class Divisor {
  kPackedAndLoaded,  // as the evaluator hands a result on: packed, then loaded into W2
  kCopied,           // all 10 bytes, as x^2 copies its operand
  kOneDigitChanged,  // the digits differ from the kept pair's in one place
  kOtherExponentAndSign,
};

struct ChainCase {
  const char* name;
  bool first_is_product;
  bool raw;  // operands with all 16 digits in use
  Divisor divisor;
};

// One of digits 1-14 of the register at r := another digit (digit 1 stays non-zero).
void change_one_digit(uint8_t* r, Operands& gen) {
  const int digit = gen.pick(14);  // 0-13: digits 1-14
  uint8_t& byte = r[real::kMantissa + digit / 2];
  const int shift = digit % 2 ? 0 : 4;
  const int old = (byte >> shift) & 0xF;
  int now = old;
  while (now == old || (digit == 0 && now == 0)) now = gen.pick(10);
  byte = static_cast<uint8_t>((byte & ~(0xF << shift)) | (now << shift));
}

class DivisionByLastResult : public RealTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(DivisionByLastResult, LeavesTheRegistersAsTheLongWay) {
  const ChainCase& c = GetParam();
  Operands gen(0xD1A1u + 8 * static_cast<unsigned>(c.divisor) + 2 * c.first_is_product + c.raw);
  int compared = 0;
  uint8_t dividend[10] = {};
  bool last_division_converted = false;  // the last division reached the conversion of its operands
  for (int i = 0; i < kChains && !::testing::Test::HasFailure(); ++i) {
    uint8_t a[10], b[10];
    const int ea = gen.exponent();
    gen.make(a, ea, c.raw);
    gen.make(b, gen.pick(3) ? gen.exponent_near(0x80) : gen.exponent(), c.raw);
    // Every other chain divides a dividend again, whose value is then kept too: after a product
    // the last chain's, after a quotient the first quotient's.
    // Now and then the dividend differs from the kept one in one digit.
    const bool same_dividend = gen.pick(2);
    const bool dividend_changed = same_dividend && gen.pick(4) == 0;
    bool dividend_kept = false;
    if (!same_dividend) {
      gen.make(dividend, gen.pick(3) ? gen.exponent_near(0x80) : gen.exponent(), c.raw);
      last_division_converted = false;
    } else if (c.first_is_product) {
      dividend_kept = last_division_converted;
    } else {
      std::memcpy(dividend, a, 10);
      dividend_kept = !model::Reg::from_bytes(a).zero() && !model::Reg::from_bytes(b).zero();
    }
    std::memcpy(g_ram + W1, a, 10);
    std::memcpy(g_ram + W2, b, 10);
    if (error_of([&] { c.first_is_product ? real_mul() : real_div(); }) != 0) continue;
    switch (c.divisor) {
      case Divisor::kPackedAndLoaded:
        if (error_of([] { real_pack(); }) != 0) continue;
        real_load(W2, W1);
        break;
      case Divisor::kCopied:
        reg_copy(W2, W1);
        break;
      case Divisor::kOneDigitChanged:
        reg_copy(W2, W1);
        if (real_is_zero(W2)) continue;
        change_one_digit(g_ram + W2, gen);
        break;
      case Divisor::kOtherExponentAndSign:
        reg_copy(W2, W1);
        g_ram[W2 + real::kExponent] = static_cast<uint8_t>(gen.exponent());
        g_ram[W2 + real::kTag] ^= real::kSign;
        break;
    }
    if (dividend_changed) {
      if (model::Reg::from_bytes(dividend).zero()) continue;
      change_one_digit(dividend, gen);
      dividend_kept = false;
      last_division_converted = false;
    }
    std::memcpy(g_ram + W1, dividend, 10);
    if (dividend_changed) {
      EXPECT_NE(reg::head(g_ram + W1) & reg::kDigits14Mask, memo::g_last_dividend.digits)
          << "a changed dividend matches the kept one";
    }
    for (int r : {W3, W4, W5})
      for (int k = 0; k < 10; ++k) g_ram[r + k] = static_cast<uint8_t>(gen.pick(256));

    uint8_t before[ram::kWorkRegSize * 5];
    for (int k = 0; k < 5; ++k) std::memcpy(before + 10 * k, g_ram + kRegisters[k], 10);
    // Every non-zero product and quotient leaves its digits in the kept pair.
    const uint64_t divisor_digits = reg::head(g_ram + W2) & reg::kDigits14Mask;
    if (!real_is_zero(W2)) {
      if (c.divisor == Divisor::kOneDigitChanged) {
        EXPECT_NE(divisor_digits, memo::g_last_result.digits)
            << "a changed divisor matches the kept pair";
      } else {
        EXPECT_EQ(divisor_digits, memo::g_last_result.digits)
            << "the division does not take the kept pair";
      }
    }
    if (dividend_kept) {
      EXPECT_EQ(reg::head(g_ram + W1) & reg::kDigits14Mask, memo::g_last_dividend.digits)
          << "the division does not take the kept dividend";
    }
    const model::Outcome want =
        model::div(model::Reg::from_bytes(dividend), model::Reg::from_bytes(g_ram + W2));
    const std::string what =
        std::string(c.name) + " W1=" + bytes(dividend) + " W2=" + bytes(g_ram + W2);

    const Outcome quick = divide();
    for (int k = 0; k < 5; ++k) std::memcpy(g_ram + kRegisters[k], before + 10 * k, 10);
    memo::forget();
    const Outcome long_way = divide();
    last_division_converted = !real_is_zero(W2) && !model::Reg::from_bytes(dividend).zero();

    EXPECT_EQ(quick.error, long_way.error) << what;
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(quick.regs[k], long_way.regs[k]) << what << " (W" << k + 1 << ")";
    EXPECT_EQ(quick.error, want.error.value_or(0)) << what;
    if (want.error) continue;
    uint8_t w1[10];
    want.w1.to_bytes(w1);
    EXPECT_EQ(quick.regs[0], bytes(w1)) << what << " (model)";
    ++compared;
  }
  EXPECT_GT(compared, 0) << "no chain reached the division";
}

INSTANTIATE_TEST_SUITE_P(
    Chains, DivisionByLastResult,
    ::testing::Values(
        ChainCase{"product_packed", true, false, Divisor::kPackedAndLoaded},
        ChainCase{"product_raw_packed", true, true, Divisor::kPackedAndLoaded},
        ChainCase{"product_copied", true, false, Divisor::kCopied},
        ChainCase{"product_raw_copied", true, true, Divisor::kCopied},
        ChainCase{"quotient_packed", false, false, Divisor::kPackedAndLoaded},
        ChainCase{"quotient_raw_copied", false, true, Divisor::kCopied},
        ChainCase{"product_digit_changed", true, true, Divisor::kOneDigitChanged},
        ChainCase{"quotient_digit_changed", false, false, Divisor::kOneDigitChanged},
        ChainCase{"product_exponent_and_sign", true, true, Divisor::kOtherExponentAndSign},
        ChainCase{"quotient_exponent_and_sign", false, false, Divisor::kOtherExponentAndSign}),
    vexa::test::kCaseName);

// Results that round up to 1.000 carry the value of 10^13 in the kept pair; x^2 of the value
// just computed (as K^2 before 1/K^2) and products of 14-digit ties.
class DivisionByLastResultEdges : public RealTest {};

TEST_F(DivisionByLastResultEdges, ResultsThatRoundedUpOrTied) {
  struct Case {
    const char* first_w1;  // raw registers: 16 digits, exponent 0
    const char* first_w2;
    bool product;
  };
  const Case cases[] = {
      {"9999999999999950", "1000000000000000", true},   // rounds up to 10
      {"9999999999999949", "1000000000000000", true},   // stays below
      {"3162277660168379", "3162277660168379", true},   // about sqrt(10) squared
      {"1000000000000050", "1000000000000000", true},   // a tie at digit 14
      {"9999999999999950", "1000000000000000", false},  // quotient rounds up
      {"1999999999999990", "2000000000000000", false},  // quotient below 1: 16 digits
      {"7000000000000000", "3000000000000000", false},  // a repeating quotient
  };
  for (const Case& c : cases) {
    for (const char* dividend : {"1000000000000000", "9999999999999999", "3000000000000000"}) {
      auto put = [](int reg, const char* digits) {
        model::Reg m;
        for (int i = 1; i <= 16; ++i) m.d[i] = digits[i - 1] - '0';
        m.to_bytes(g_ram + reg);
      };
      put(W1, c.first_w1);
      put(W2, c.first_w2);
      ASSERT_EQ(error_of([&] { c.product ? real_mul() : real_div(); }), 0) << c.first_w1;
      reg_copy(W2, W1);
      ASSERT_EQ(reg::head(g_ram + W2) & reg::kDigits14Mask, memo::g_last_result.digits)
          << c.first_w1;
      put(W1, dividend);
      std::memset(g_ram + W3, 0x5A, 10);
      uint8_t before[20];
      std::memcpy(before, g_ram + W1, 10);
      std::memcpy(before + 10, g_ram + W3, 10);
      const model::Outcome want =
          model::div(model::Reg::from_bytes(g_ram + W1), model::Reg::from_bytes(g_ram + W2));
      const Outcome quick = divide();
      std::memcpy(g_ram + W1, before, 10);
      std::memcpy(g_ram + W3, before + 10, 10);
      memo::forget();
      const Outcome long_way = divide();
      const std::string what = std::string(c.first_w1) + (c.product ? " x " : " / ") + c.first_w2 +
                               ", then " + dividend + " / it";
      EXPECT_EQ(quick.regs, long_way.regs) << what;
      uint8_t w1[10];
      want.w1.to_bytes(w1);
      EXPECT_EQ(quick.regs[0], bytes(w1)) << what;
    }
  }
}

// x^2 reads its operand once; real_mul reads the copy in W2. Both must leave W1, W2 and W3 and
// the error alike, and W1 and W3 as the model.
struct SquareCase {
  const char* name;
  bool raw;  // operands with all 16 digits in use
};

class SquareOfW1 : public RealTest, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SquareOfW1, LeavesTheRegistersAsTheProductByItsCopy) {
  const bool raw = GetParam().raw;
  Operands gen(0x5A0A0Eu + raw);
  for (int i = 0; i < kChains && !::testing::Test::HasFailure(); ++i) {
    uint8_t a[10], junk[10];
    gen.make(a, gen.pick(2) ? gen.exponent() : gen.exponent_near(0x80), raw);
    for (uint8_t& byte : junk) byte = static_cast<uint8_t>(gen.pick(256));
    auto run = [&](void (*op)()) {
      std::memcpy(g_ram + W1, a, 10);
      reg_copy(W2, W1);
      std::memcpy(g_ram + W3, junk, 10);
      Outcome o;
      o.error = error_of(op);
      for (int k = 0; k < 5; ++k) o.regs[k] = bytes(g_ram + kRegisters[k]);
      return o;
    };
    const Outcome self = run(real_mul_self);
    const Outcome by_copy = run(real_mul);
    const std::string what = "W1=" + bytes(a);
    EXPECT_EQ(self.error, by_copy.error) << what;
    EXPECT_EQ(self.regs, by_copy.regs) << what;
    const model::Reg ma = model::Reg::from_bytes(a);
    const model::Outcome want = model::mul(ma, ma, model::Reg::from_bytes(junk));
    EXPECT_EQ(self.error, want.error.value_or(0)) << what;
    if (want.error || ma.zero()) continue;
    uint8_t w1[10], w3[10];
    want.w1.to_bytes(w1);
    want.w3.to_bytes(w3);
    EXPECT_EQ(self.regs[0], bytes(w1)) << what << " (model W1)";
    EXPECT_EQ(self.regs[2], bytes(w3)) << what << " (model W3)";
  }
}

INSTANTIATE_TEST_SUITE_P(Operands, SquareOfW1,
                         ::testing::Values(SquareCase{"loaded", false}, SquareCase{"raw", true}),
                         vexa::test::kCaseName);

}  // namespace

// Documented cases of the basic operations: quotients, alignment limits, overflow and
// underflow, storing, factorial, rounding, comparison, integer parts and conversions.
#include <gtest/gtest.h>

#include "real_model.h"
#include "real_test_util.h"

namespace {

using namespace realtest;

using Arith = RealTest;

// Result of W1 op W2 for decimal operands, as a register dump.
std::string apply(const char* x, void (*op)(), const char* y) {
  set(W1, x);
  set(W2, y);
  // Errors are not caught here, so cases that are expected to fail go through error_of instead.
  op();
  return dump(W1);
}

TEST_F(Arith, QuotientsKeepFifteenDigitsAndRoundHalfUp) {
  // The dump shows 16 digits, but the quotient is rounded to 13 and the last three are zero. In
  // 2/3 the fourteenth digit is 6 and rounds up to ...667; in 1/7 it is 4 and is dropped. Rounding
  // works on the magnitude, so -2/3 mirrors 2/3.
  EXPECT_EQ(apply("1", real_div, "3"), "+3.333333333333000E-1");
  EXPECT_EQ(apply("2", real_div, "3"), "+6.666666666667000E-1");
  EXPECT_EQ(apply("-2", real_div, "3"), "-6.666666666667000E-1");
  EXPECT_EQ(apply("1", real_div, "7"), "+1.428571428571000E-1");
  EXPECT_EQ(apply("10", real_div, "4"), "+2.500000000000000E0");
}

TEST_F(Arith, AdditionAlignmentLimits) {
  // 14 or more apart: the larger operand unchanged and not even rounded.
  uint8_t raw[10] = {0x80, 0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x39, 0x77, 0x00};
  // The bytes are copied in raw so that digits 14 to 16 are in use: 9, 7 and 7. Any rounding would
  // turn the thirteenth digit from 3 into 4.
  std::memcpy(g_ram + W1, raw, 10);
  set(W2, "9.999999999999e-14");
  real_add();
  EXPECT_EQ(0, std::memcmp(g_ram + W1, raw, 10)) << dump(W1);
  // The smaller operand in W1: exchanged, then returned unchanged.
  set(W1, "9.999999999999e-14");
  set(W2, "1");
  real_add();
  EXPECT_EQ(dump(W1), "+1.000000000000000E0");
  // 13 apart: only the addend's first digit counts, as the rounding digit.
  EXPECT_EQ(apply("1", real_add, "5e-13"), "+1.000000000001000E0");
  EXPECT_EQ(apply("1", real_add, "4.999999999999e-13"), "+1.000000000000000E0");
  // 13 apart in a subtraction: the difference fits in 14 digits and comes out exact.
  EXPECT_EQ(apply("1", real_sub, "5e-13"), "+9.999999999995000E-1");
  // The difference loses its leading digit, so the exponent drops by one and the fourteenth digit
  // moves up to the thirteenth place, where nothing is left to round.
  EXPECT_EQ(apply("10", real_sub, "6e-12"), "+9.999999999994000E0");
  // No sticky digit: digits shifted out of digit 14 are lost before rounding.
  EXPECT_EQ(apply("1", real_add, "4.99999e-13"), "+1.000000000000000E0");
}

TEST_F(Arith, AdditionCarriesAndCancellation) {
  // The sum is exactly 10: the carry runs through all thirteen nines and raises the exponent. In
  // the next case the same carry comes from rounding, since the 5 lands on digit 14.
  EXPECT_EQ(apply("9.999999999999", real_add, "1e-12"), "+1.000000000000000E1");
  EXPECT_EQ(apply("9.999999999999", real_add, "5e-13"), "+1.000000000000000E1");
  EXPECT_EQ(apply("2", real_sub, "3"), "-1.000000000000000E0");
  // Twelve leading digits cancel, and the result is shifted left until its first digit is nonzero,
  // which brings the exponent to -12.
  EXPECT_EQ(apply("1.000000000001", real_sub, "1"), "+1.000000000000000E-12");
  EXPECT_EQ(apply("-5", real_add, "5"), "+0.000000000000000E0");
  EXPECT_EQ(g_ram[W1 + 9], 0) << "a cancelled sum is a positive zero";
}

TEST_F(Arith, OverflowAndUnderflow) {
  set(W1, "9.999999999999e99");
  set(W2, "10");
  real_mul();
  // 0x80 + 100: a register may hold an exponent above 99. The overflow is raised only when the
  // value is stored.
  EXPECT_EQ(g_ram[W1], 0xE4);
  EXPECT_EQ(error_of([] { real_store(ram::kLetterVars + 8); }), err::kOverflow);

  set(W1, "1e-99");
  set(W2, "1e-99");
  // The exponent would be -198, below what the byte can hold (0x80 is 128), so the product becomes
  // zero without an error.
  EXPECT_EQ(error_of([] { real_mul(); }), 0);
  EXPECT_TRUE(real_is_zero(W1));

  set(W1, "1e-60");
  set(W2, "1e-60");
  real_mul();
  // 1e-120 still fits in a register, as 128 - 120 = 8. Storing it gives zero and clears W1 as
  // well.
  EXPECT_EQ(g_ram[W1], 0x08);
  real_store(ram::kLetterVars + 8);
  EXPECT_EQ(realtest::dump(W1), "+0.000000000000000E0");
  // A stored zero has exponent byte 0x80, not 0.
  const uint8_t zero[8] = {0x80, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(g_ram + ram::kLetterVars + 8, zero, 8));

  set(W1, "1e99");
  set(W2, "1e-99");
  // An exponent of 198 does not fit in the byte, so the division itself raises the error, without
  // waiting for a store.
  EXPECT_EQ(error_of([] { real_div(); }), err::kOverflow);
  set(W1, "1e-99");
  set(W2, "1e99");
  real_div();
  EXPECT_TRUE(real_is_zero(W1));
  set(W1, "1");
  set(W2, "0");
  EXPECT_EQ(error_of([] { real_div(); }), err::kDivideByZero);
}

TEST_F(Arith, StoringPacksTagsAndDropsTinyValuesAndNegativeZeros) {
  set(W1, "5e-50");
  set(W2, "1e-50");
  real_mul();  // 5e-100, held with exponent byte 0x1C
  EXPECT_EQ(g_ram[W1], 0x1C);
  real_store(kScratchReal);
  EXPECT_EQ(g_ram[kScratchReal], 0x80);
  EXPECT_EQ(g_ram[kScratchReal + 1], 0);

  reg_set_small(W1, 0);
  g_ram[W1 + 9] = real::kSign | ram::kTagUndefined;
  real_store(kScratchReal);
  EXPECT_EQ(g_ram[kScratchReal + 7], ram::kTagUndefined) << "sign dropped, other tags kept";

  set(W1, "-1.5");
  // The low half of this byte is digit 14 in a register but holds the tags in a stored real.
  // Rounding the 9 would have changed digit 13, and the stored byte would begin with 1.
  g_ram[W1 + 7] |= 0x09;  // digit 14 is overwritten, not rounded
  g_ram[W1 + 9] |= ram::kTagMatrixRef;
  real_store(kScratchReal);
  EXPECT_EQ(g_ram[kScratchReal + 7], 0x00 | real::kSign | ram::kTagMatrixRef);

  // Loading keeps only the sign in the tag byte and clears digit 14 and the guard byte.
  const uint8_t stored[8] = {0x80, 0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x3F};
  std::memcpy(g_ram + kScratchReal, stored, 8);
  // The filler makes a byte that the load fails to write show up in the comparison.
  std::memset(g_ram + W2, 0xEE, 10);
  real_load(W2, kScratchReal);
  const uint8_t loaded[10] = {0x80, 0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x30, 0x00, 0x08};
  EXPECT_EQ(0, std::memcmp(g_ram + W2, loaded, 10));
}

// n! by the model: n times n-1 ... times 2 with rounded products.
std::string model_factorial(int n) {
  model::Reg acc, f, w3;
  // W5 is used for the conversions and for the final dump, so its contents are lost. n must be at
  // least 1, since for 0 the loop is skipped and 0 comes back.
  real_from_int(W5, n);
  acc = model::Reg::from_bytes(g_ram + W5);
  // Each product is rounded, so the last digits depend on the order of the factors. The model has
  // to count down as the routine under test does.
  for (int k = n - 1; k >= 2; --k) {
    real_from_int(W5, k);
    f = model::Reg::from_bytes(g_ram + W5);
    acc = model::mul(acc, f, w3).w1;
  }
  acc.to_bytes(g_ram + W5);
  return dump(W5);
}

TEST_F(Arith, Factorial) {
  set(W1, "69");
  real_factorial();
  std::string got = dump(W1);
  EXPECT_EQ(got, model_factorial(69));
  // The leading digits and exponent of the true 69! are checked too, so that an error shared with
  // the model would show. 69 is the largest argument whose factorial stays below 1e100.
  EXPECT_EQ(got.substr(0, 12), "+1.711224524") << got;
  EXPECT_EQ(got.substr(got.size() - 3), "E98");

  struct Case {
    const char* x;
    int error;
    const char* result;
  };
  // 4.99999999999 is close enough to 5 to be accepted as 5, while 2.5 is a domain error. A null
  // result means that W1 is not looked at after the error.
  const Case cases[] = {
      {"70", err::kOverflow, nullptr},     {"100000", err::kOverflow, nullptr},
      {"-1", err::kDomain, nullptr},       {"2.5", err::kDomain, nullptr},
      {"4.99999999999", 0, "120"},         {"0", 0, "1"},
      {"1", 0, "1"},                       {"5", 0, "120"},
      {"10", 0, "3628800"},
  };
  for (const Case& c : cases) {
    set(W1, c.x);
    EXPECT_EQ(error_of([] { real_factorial(); }), c.error) << c.x;
    if (c.result) {
      EXPECT_EQ(dump(W1), expect_dump(c.result)) << c.x;
    }
  }
}

TEST_F(Arith, RoundingToPlacesAndSignificantDigits) {
  struct Case {
    const char* x;
    int places;  // -1: ten significant digits
    const char* result;
  };
  // Halves round away from zero: -2.45 gives -2.5. Only the first dropped digit counts, so 0.449
  // gives 0.4 and does not pass through 0.45. A carry may add a digit, as in 9.96 to 10, and a
  // negative value that rounds away becomes a plain zero.
  const Case cases[] = {
      {"0.05", 1, "0.1"},        {"0.04", 0, "0"},           {"9.96", 1, "10"},
      {"0.06", 1, "0.1"},        {"-2.45", 1, "-2.5"},       {"123.456", 2, "123.46"},
      {"0.5", 0, "1"},           {"0.449", 1, "0.4"},        {"-0.004", 2, "0"},
      {"1234.5", 9, "1234.5"},   {"1.2345678905", -1, "1.234567891"},
      {"9.9999999995", -1, "10"}, {"1.2345678904", -1, "1.23456789"},
      {"-99999999995", -1, "-1e11"},
  };
  for (const Case& c : cases) {
    set(W1, c.x);
    if (c.places < 0)
      real_round_sig10();
    else
      real_round_places(c.places);
    EXPECT_EQ(dump(W1), expect_dump(c.result)) << c.x << " places " << c.places;
  }
  set(W1, "9.96");
  real_round_places(1);
  EXPECT_EQ(g_ram[W1], 0x81) << "exponent raised";
}

TEST_F(Arith, CompareOrdersValuesAndTreatsZerosAsEqual) {
  const char* ordered[] = {"-1e99", "-2", "-1", "-1e-99", "0", "1e-99", "1", "1.000000000001", "2", "1e99"};
  const int n = sizeof ordered / sizeof ordered[0];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      set(W1, ordered[i]);
      set(W2, ordered[j]);
      // The list is strictly ascending, so the indexes give the expected order. Both registers are
      // loaded afresh for each pair because the comparison clears a zero operand.
      int want = i < j ? real::kLess : i > j ? real::kGreater : real::kEqual;
      EXPECT_EQ(real_compare(), want) << ordered[i] << " vs " << ordered[j];
    }
  // Two zeros of different make are equal, and a zero operand is cleared to all bytes 0.
  set(W1, "0");
  g_ram[W1 + 9] = real::kSign;
  reg_set_small(W2, 0);
  g_ram[W2] = 0x33;
  EXPECT_EQ(real_compare(), real::kEqual);
  // The exponent byte is cleared as well, unlike in a stored zero.
  const uint8_t cleared[10] = {};
  EXPECT_EQ(0, std::memcmp(g_ram + W1, cleared, 10));
  EXPECT_EQ(0, std::memcmp(g_ram + W2, cleared, 10));
}

TEST_F(Arith, IntegerPartsFloorAndTests) {
  struct Case {
    const char* x;
    const char* ipart;
    const char* fpart;
    const char* floor;
    bool integer, nonneg, odd;
  };
  // The integer part cuts toward zero and the floor goes down: -2.5 gives -2 and -3. Oddness is
  // judged on the integer part, so 3.75 counts as odd. 1234567890123 uses all thirteen digits, and
  // the units digit of 1e13 lies beyond them, so it counts as even.
  const Case cases[] = {
      {"-2", "-2", "0", "-2", true, false, false},
      {"-2.5", "-2", "-0.5", "-3", false, false, false},
      {"2.5", "2", "0.5", "2", false, false, false},
      {"3.75", "3", "0.75", "3", false, false, true},
      {"-0.25", "0", "-0.25", "-1", false, false, false},
      {"0", "0", "0", "0", true, true, false},
      {"7", "7", "0", "7", true, true, true},
      {"123456789012.5", "123456789012", "0.5", "123456789012", false, false, false},
      {"1234567890123", "1234567890123", "0", "1234567890123", true, true, true},
      {"1e13", "1e13", "0", "1e13", true, true, false},
      {"-1e50", "-1e50", "0", "-1e50", true, false, false},
  };
  for (const Case& c : cases) {
    set(W1, c.x);
    // The three tests run one after another on a single load, so they must leave the value in W1
    // usable. The operations below replace W1, which is why it is set again before each.
    EXPECT_EQ(real_is_integer(), c.integer) << c.x;
    EXPECT_EQ(real_is_nonneg_integer(), c.nonneg) << c.x;
    EXPECT_EQ(real_ipart_is_odd(), c.odd) << c.x;
    real_ipart();
    EXPECT_EQ(dump(W1), expect_dump(c.ipart)) << "ipart " << c.x;
    set(W1, c.x);
    real_fpart();
    EXPECT_EQ(dump(W1), expect_dump(c.fpart)) << "fpart " << c.x;
    set(W1, c.x);
    real_floor();
    EXPECT_EQ(dump(W1), expect_dump(c.floor)) << "floor " << c.x;
  }
}

TEST_F(Arith, ConversionToSmallInteger) {
  struct Case {
    const char* x;
    unsigned value;
    int error;
  };
  // The sign is dropped and the fraction cut off, not rounded: -1234.9 gives 1234 and 9999.99
  // gives 9999. Four digits are the limit, so 10000 is an error.
  const Case cases[] = {{"-1234.9", 1234, 0}, {"9999.99", 9999, 0}, {"0.5", 0, 0},  {"5", 5, 0},
                        {"0", 0, 0},          {"10000", 0, err::kOutOfRange}, {"-1e20", 0, err::kOutOfRange},
                        {"305", 305, 0}};
  for (const Case& c : cases) {
    set(W1, c.x);
    unsigned got = 0;
    EXPECT_EQ(error_of([&] { got = real_to_uint(); }), c.error) << c.x;
    if (!c.error) {
      EXPECT_EQ(got, c.value) << c.x;
    }
  }
}

TEST_F(Arith, SquareRoot) {
  EXPECT_EQ(apply("2", [] { real_sqrt(); }, "0"), "+1.414213562373000E0");
  EXPECT_EQ(apply("100", [] { real_sqrt(); }, "0"), "+1.000000000000000E1");
  // The exponent is odd, so the root is that of 10 times 1e-100, which is 3.162277660168e-50.
  EXPECT_EQ(apply("1e-99", [] { real_sqrt(); }, "0"), expect_dump("3.162277660168e-50"));
  EXPECT_EQ(apply("0", [] { real_sqrt(); }, "0"), "+0.000000000000000E0");
  set(W1, "-4");
  EXPECT_EQ(error_of([] { real_sqrt(); }), err::kNegativeRoot);
}

TEST_F(Arith, ConstantsAndSmallValues) {
  real_const(real::kPi, W1);
  EXPECT_EQ(dump(W1), "+3.141592653590000E0");
  real_const(real::kDegPerRad, W2);
  EXPECT_EQ(dump(W2), "+5.729577951308200E1") << "the 14th digit is kept";
  // The mantissa is returned without an exponent byte, so its first byte already holds the digits
  // 6 and 2.
  EXPECT_EQ(real_const_mantissa(real::kTwoPi)[0], 0x62);
  reg_set_small(W1, 3);
  EXPECT_EQ(dump(W1), "+3.000000000000000E0");
  real_from_int(W1, -1234567);
  EXPECT_EQ(dump(W1), expect_dump("-1234567"));
  real_from_int(W1, 0);
  EXPECT_EQ(dump(W1), "+0.000000000000000E0");
}

TEST_F(Arith, NegateAbsAndExponentSteps) {
  set(W1, "-3");
  g_ram[W1 + 9] |= ram::kTagUndefined;
  // The return value is the tag byte as it was before the call, so a caller can still learn the
  // old sign.
  EXPECT_EQ(real_abs(), real::kSign | ram::kTagUndefined);
  EXPECT_FALSE(real_is_negative(W1));
  real_negate();
  // Only the sign is left after the negation, so taking the absolute value removed the undefined
  // tag too.
  EXPECT_EQ(g_ram[W1 + 9], real::kSign);
  g_ram[W1] = 0xFF;
  // The exponent byte is at its top, and one more step must raise the error, not wrap to 0.
  EXPECT_EQ(error_of([] { real_exponent_inc(); }), err::kOverflow);
  g_ram[W1] = 0x80;
  real_exponent_inc();
  EXPECT_EQ(g_ram[W1], 0x81);
  // The two steps go from 0x81 through 0x80 to 0x7F, so crossing from positive to negative
  // exponents needs no special handling.
  real_exponent_dec();
  real_exponent_dec();
  EXPECT_EQ(g_ram[W1], 0x7F);
}

}  // namespace

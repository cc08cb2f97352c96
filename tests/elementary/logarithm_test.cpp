// log, ln, 10^x, e^x, x^y, the cube root and the integer powers.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "core/base/error.h"
#include "core/real/log_trig_digits.h"
#include "core/real/logarithm.h"
#include "function_case.h"

namespace vexa {
namespace {

using test::canonical;
using test::get;
using test::put;
using test::raised;

// Drives the logarithm, exponential, power and root routines with operands written as decimal text
// and checks the text of the result. The tables compare digit for digit and treat an error as one
// more expected text, so a changed last digit fails as surely as a missing error. Sweeps over the
// exponent range build their expected text by arithmetic, and the libm comparisons read the result
// back as a double within a tolerance. The last three tests bypass the text path and look at W1 or
// the result area directly.
class LogarithmTest : public test::ElementaryTest {
 protected:
  // A null y marks a function of one argument; real_pow takes its exponent there.
  static std::string run(const std::function<void()>& op, const char* x, const char* y = nullptr) {
    return test::run_op(op, x, y);
  }
  static std::string expect(const char* text) { return test::expected_text(text); }
};

struct UnaryCase {
  const char* name;
  void (*op)();
  const char* x;
  // Either decimal text or an error_text value; expect() turns both into the form that run()
  // returns, so one comparison serves both.
  const char* expected;
};

TEST_F(LogarithmTest, UnaryFunctionTable) {
  const UnaryCase cases[] = {
      {"log", real_log10, "2", "3.010299956640E-1"},
      {"ln", real_ln, "2", "6.931471805600E-1"},
      {"log", real_log10, "100", "2"},
      {"log", real_log10, "1E-5", "-5"},
      {"ln", real_ln, "1.5", "4.054651081082E-1"},
      {"ln", real_ln, "1.0000001", "9.999999500000E-8"},
      {"log", real_log10, "1E99", "99"},
      {"log", real_log10, "1", "0"},
      {"10^", real_pow10, "0.5", "3.162277660168"},
      {"e^", real_exp, "1", "2.718281828459"},
      {"10^", real_pow10, "0.30103", "2.000000019968"},
      {"10^", real_pow10, "99.99", "9.772372209558E99"},
      {"10^", real_pow10, "100", test::error_text<err::kOverflow>},
      {"10^", real_pow10, "-100", "0"},
      {"10^", real_pow10, "-2", "1E-2"},
      {"10^", real_pow10, "0", "1"},
      {"10^", real_pow10, "1E-16", "1"},
      {"e^", real_exp, "100", "2.688117141846E43"},
      {"e^", real_exp, "-300", "0"},
      {"e^", real_exp, "231", test::error_text<err::kOverflow>},
      {"cbrt", real_cbrt, "27", "3"},
      {"cbrt", real_cbrt, "-27", "-3"},
      {"cbrt", real_cbrt, "2", "1.259921049895"},
      {"log", real_log10, "0", test::error_text<err::kDomain>},
      {"log", real_log10, "-1", test::error_text<err::kDomain>},
      {"ln", real_ln, "0", test::error_text<err::kDomain>},
      {"ln", real_ln, "-2.5", test::error_text<err::kDomain>},
      {"square", real_square, "-1.5", "2.25"},
      {"cube", real_cube, "-2", "-8"},
      {"reciprocal", real_reciprocal, "4", "0.25"},
      {"reciprocal", real_reciprocal, "0", test::error_text<err::kDivideByZero>},
  };
  for (const UnaryCase& c : cases) EXPECT_EQ(run(c.op, c.x), expect(c.expected)) << c.name << " " << c.x;
}

// A negative base needs an integer exponent or one whose reciprocal is an odd integer. For -8 ^
// 0.3333333333333 the reciprocal is 3.0000000000003, which is 3 at 13 digits, so the result is the
// cube root -2. For -2 ^ 1.5 neither condition holds and the domain error is expected. Zero to the
// power zero is a domain error too, while 7 ^ 0 is 1.
TEST_F(LogarithmTest, PowerTable) {
  const char* cases[][3] = {
      {"2", "10", "1024"},
      {"2", "0.5", "1.414213562373"},
      {"-8", "0.3333333333333", "-2"},
      {"-2", "3", "-8"},
      {"-2", "2", "4"},
      {"-2", "0.5", test::error_text<err::kDomain>},
      {"-2", "1.5", test::error_text<err::kDomain>},
      {"-8", "0.25", test::error_text<err::kDomain>},  // 1/0.25 = 4 is even
      {"1.5", "99", "2.710407850250E17"},
      {"1.5", "100", "4.065611775370E17"},
      {"10", "99", "1E99"},
      {"10", "100", test::error_text<err::kOverflow>},
      {"2", "-2", "0.25"},
      {"0", "0", test::error_text<err::kDomain>},
      {"0", "-1", test::error_text<err::kDomain>},
      {"0", "2.5", "0"},
      {"7", "0", "1"},
      {"1", "1E50", "1"},
      {"0.5", "400", "0"},  // 10^-120.4: below the smallest real
  };
  for (auto& c : cases) EXPECT_EQ(run(real_pow, c[0], c[1]), expect(c[2])) << c[0] << " ^ " << c[1];
}

TEST_F(LogarithmTest, LogarithmsOfPowersOfTenAreExact) {
  for (int e = -99; e <= 99; ++e) {
    const std::string x = "1E" + std::to_string(e);
    // Passing the integer through canonical() gives the stored form, "-5" becoming "-5E0" and "0"
    // staying "0"; the raw integer text would not match.
    EXPECT_EQ(run(real_log10, x.c_str()), canonical(std::to_string(e))) << x;
  }
}

TEST_F(LogarithmTest, IntegerPowersOfTenAreExact) {
  for (int e = -99; e <= 99; ++e) {
    EXPECT_EQ(run(real_pow10, std::to_string(e).c_str()), canonical("1E" + std::to_string(e))) << e;
  }
}

// e + fraction, with the fraction given to 20 decimals, rounded half up to 13 significant
// digits, as decimal text; |e + fraction| must be 0.1 or more.
std::string rounded_sum(int e, const char* fraction20) {
  using Wide = __int128;
  // The scaled sum needs 128 bits: 10^20 alone is beyond a 64-bit integer, and e = 99 brings the
  // sum close to 10^22.
  Wide scale = 1;
  for (int i = 0; i < 20; ++i) scale *= 10;
  Wide f = 0;
  for (const char* p = fraction20; *p; ++p) f = f * 10 + (*p - '0');
  Wide x = Wide{e} * scale + f;
  const bool negative = x < 0;
  // Rounding works on the magnitude, so a half is rounded away from zero for negative sums.
  if (negative) x = -x;
  const long long int_part = static_cast<long long>(x / scale);
  // A zero integer part has no significant digits, so all 13 go to the decimals. This is why the
  // sum must be at least 0.1: a smaller one would start with a zero and keep fewer than 13 digits.
  const int int_digits = int_part == 0 ? 0 : static_cast<int>(std::to_string(int_part).size());
  const int decimals = 13 - int_digits;
  Wide unit = 1;
  for (int i = 0; i < 20 - decimals; ++i) unit *= 10;
  // For e = -1 and the fraction of log10(2), x is 69897000433601880479 and unit is 10^7, which
  // leaves 6989700043360 and the text "-0.6989700043360". The integer part is taken again after
  // this step because rounding can carry into it.
  x = (x + unit / 2) / unit;  // in units of 10^-decimals
  Wide ten_dec = 1;
  for (int i = 0; i < decimals; ++i) ten_dec *= 10;
  std::string frac = std::to_string(static_cast<long long>(x % ten_dec));
  // to_string drops leading zeros; without the padding 2.05 would be written as 2.5.
  frac.insert(0, static_cast<size_t>(decimals) - frac.size(), '0');
  // The sign is written separately since the integer part may be 0, and a zero cannot carry a
  // minus.
  return (negative ? "-" : "") + std::to_string(static_cast<long long>(x / ten_dec)) + "." + frac;
}

// The general method on a mantissa other than 1: the fraction digits come from the mantissa
// alone and the exponent only adds the integer part, so at every exponent the result is the
// exact logarithm rounded to 13 digits.
TEST_F(LogarithmTest, LogarithmsAtEveryExponentKeepTheMantissasDigits) {
  struct Case {
    const char* mantissa;
    const char* log10;  // its logarithm to 20 decimals
  };
  // The second mantissa has a logarithm just under one half, so its rounding depends on the
  // exponent: e = 0 expects 0.4999999999999, while e = 1 has one decimal less and expects 1.5.
  const Case cases[] = {
      {"2", "30102999566398119521"},
      {"3.162277660168", "49999999999994790407"},
      {"7", "84509804001425683071"},
  };
  for (const Case& c : cases) {
    for (int e = -99; e <= 99; ++e) {
      const std::string x = std::string(c.mantissa) + "E" + std::to_string(e);
      EXPECT_EQ(run(real_log10, x.c_str()), canonical(rounded_sum(e, c.log10))) << x;
    }
  }
}

// 10^x through the pseudo-division for every integer part: 10^(n + f) has the digits of 10^f
// and the exponent n; 10^-(n + f) is 10^(-n - 1) times 10^(1 - f).
TEST_F(LogarithmTest, PowersOfTenAtEveryIntegerPartKeepTheFractionsDigits) {
  // The loop stops at 98 because -98.5 already gives 3.162277660168E-99; one step further the
  // negative case would fall below the smallest real.
  for (int n = 0; n <= 98; ++n) {
    const std::string half = std::to_string(n) + ".5";
    EXPECT_EQ(run(real_pow10, half.c_str()), canonical("3.162277660168E" + std::to_string(n))) << half;
    EXPECT_EQ(run(real_pow10, ("-" + half).c_str()), canonical("3.162277660168E" + std::to_string(-n - 1)))
        << "-" << half;
    const std::string x = std::to_string(n) + ".30103";
    EXPECT_EQ(run(real_pow10, x.c_str()), canonical("2.000000019968E" + std::to_string(n))) << x;
  }
}

TEST_F(LogarithmTest, AgreesWithLibmAcrossTheRange) {
  // Both the near-one path and the general method, on both sides of one.
  const char* xs[] = {"0.001", "0.05", "0.9", "0.9000000000001", "0.95", "0.999", "1.001", "1.25",
                      "1.9999999999", "2.5", "7.77", "9.99", "123.456", "6.02E23", "1.6E-19", "9.999999999999E99"};
  for (const char* x : xs) {
    const double v = std::atof(x);
    // The absolute 1e-15 matters near x = 1, where the logarithm is small: converting x to a
    // double shifts it by about 1e-16, and that shift does not shrink with the logarithm.
    EXPECT_NEAR(std::atof(run(real_log10, x).c_str()), std::log10(v), 1e-12 * std::fabs(std::log10(v)) + 1e-15) << x;
    EXPECT_NEAR(std::atof(run(real_ln, x).c_str()), std::log(v), 1e-12 * std::fabs(std::log(v)) + 1e-15) << x;
  }
}

TEST_F(LogarithmTest, ExponentialsAgreeWithLibm) {
  const char* xs[] = {"-98.5", "-12.345", "-1", "-0.5", "-1E-10", "1E-12", "0.001", "0.43", "0.999999",
                      "1.5", "13.7", "57.3", "99.5"};
  for (const char* x : xs) {
    const double v = std::atof(x);
    const double p = std::pow(10.0, v);
    // The tolerance is purely relative because the results run from about 10^-98 to 10^99.
    EXPECT_NEAR(std::atof(run(real_pow10, x).c_str()), p, 2e-12 * p) << x;
  }
  for (const char* x : {"-200", "-5", "-0.1", "0.25", "3", "42", "200"}) {
    const double v = std::atof(x);
    // e^x carries the rounding of x log10 e: about 10^-13 relative per unit of |x|.
    EXPECT_NEAR(std::atof(run(real_exp, x).c_str()), std::exp(v), 1e-12 * (1 + std::fabs(v)) * std::exp(v)) << x;
  }
}

TEST_F(LogarithmTest, PowersThroughLogarithmsAgreeWithLibm) {
  const char* cases[][2] = {{"3", "0.5"}, {"0.2", "7.5"}, {"12.5", "-3.25"}, {"1.0001", "10000"},
                            {"2", "100"}, {"5", "-120"}, {"0.9", "0.1"}, {"-3", "0.2"}};
  for (auto& c : cases) {
    const double b = std::atof(c[0]), e = std::atof(c[1]);
    // std::pow gives NaN for a negative base with a fractional exponent, so the odd root is formed
    // from the magnitude: -3 ^ 0.2 is minus the fifth root of 3. A row with a negative base and an
    // even integer exponent would need the opposite sign.
    const double expected = b < 0 ? -std::pow(-b, e) : std::pow(b, e);
    EXPECT_NEAR(std::atof(run(real_pow, c[0], c[1]).c_str()), expected, 1e-11 * std::fabs(expected))
        << c[0] << " ^ " << c[1];
  }
}

TEST_F(LogarithmTest, ExtendedModeHandsOnSixteenDigits) {
  // log10(3) = 0.47712125471966244: the extended form keeps digits past the 13th.
  put(W1, "3");
  real_log10_extended();
  const Digits d = reg_digits(W1);
  EXPECT_EQ(d.exp, -1);
  // The last three of the 16 digits are those that rounding to 13 would clear.
  EXPECT_NE(d.man % 1000, 0u);
  EXPECT_NEAR(static_cast<double>(static_cast<long double>(d.man) * 1e-16L),
              static_cast<double>(0.47712125471966244L), static_cast<double>(5e-15L));
  // The operand is loaded again because the extended call left its result in W1. The plain form
  // rounds 4.771212547196624E-1 up to a final 7.
  put(W1, "3");
  real_log10();
  EXPECT_EQ(get(W1), "4.771212547197E-1");
}

TEST_F(LogarithmTest, PowerKeepsExponentInTheResultArea) {
  put(W1, "1.5");
  put(W2, "100");
  real_pow();
  uint8_t kept[ram::kRealSize];
  // The bytes are read straight from RAM, since get() would show a register and not what real_pow
  // left in this area.
  std::memcpy(kept, ram_ptr(ram::kResultArea), ram::kRealSize);
  EXPECT_EQ(test::real_to_text(kept), "1E2");
}

TEST_F(LogarithmTest, LnVariantLoadsAndTransformsOnRequest) {
  uint8_t r[ram::kRealSize];
  test::text_to_real("2", r);
  ram_copy_in(ram::kResultArea, r, ram::kRealSize);
  real_load_ln(ram::kResultArea, false);
  EXPECT_EQ(get(W1), "2E0");
  // The second load reads the same area, so it also shows that the first one left the stored 2 in
  // place. The text ends at ...8056 because the canonical form drops trailing zeros.
  real_load_ln(ram::kResultArea, true);
  EXPECT_EQ(get(W1), "6.9314718056E-1");
}

}  // namespace
}  // namespace vexa

// sinh, cosh, tanh and their inverses.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/real/hyperbolic.h"
#include "function_case.h"

namespace vexa {
namespace {

using test::expected_text;
using test::run_op;

class HyperbolicTest : public test::ElementaryTest {};

TEST_F(HyperbolicTest, Table) {
  struct Case {
    void (*op)();
    const char* name;
    const char* x;
    const char* expected;
  };
  // The pairs at 230 and 231 straddle the range limit: e^230 / 2 is about 3.86E99, while e^231 / 2
  // is about 1.05E100 and overflows. tanh 231 must still give 1, so it cannot fail where sinh and
  // cosh do. asinh of 1E99 is ln(2E99), about 228.65, although the square of 1E99 is out of range.
  const Case cases[] = {
      {real_sinh, "sinh", "1", "1.175201193644"},
      {real_cosh, "cosh", "1", "1.543080634815"},
      {real_tanh, "tanh", "1", "7.615941559558E-1"},
      {real_sinh, "sinh", "230", "3.861009250100E99"},
      {real_sinh, "sinh", "231", test::error_text<err::kOverflow>},
      {real_cosh, "cosh", "-231", test::error_text<err::kOverflow>},
      {real_tanh, "tanh", "231", "1"},
      {real_tanh, "tanh", "-50", "-1"},
      {real_sinh, "sinh", "-1", "-1.175201193644"},
      {real_cosh, "cosh", "-1", "1.543080634815"},
      {real_sinh, "sinh", "0", "0"},
      {real_cosh, "cosh", "0", "1"},
      {real_asinh, "invsinh", "1", "8.813735870194E-1"},
      {real_acosh, "invcosh", "2", "1.316957896925"},
      {real_atanh, "invtanh", "0.5", "5.493061443341E-1"},
      {real_atanh, "invtanh", "-0.5", "-5.493061443341E-1"},
      {real_atanh, "invtanh", "1", test::error_text<err::kDomain>},
      {real_atanh, "invtanh", "-1", test::error_text<err::kDomain>},
      {real_acosh, "invcosh", "0.5", test::error_text<err::kDomain>},
      {real_acosh, "invcosh", "0", test::error_text<err::kDomain>},
      {real_acosh, "invcosh", "-3", test::error_text<err::kDomain>},
      {real_acosh, "invcosh", "1", "0"},
      {real_asinh, "invsinh", "1E99", "2.286490713870E2"},
      {real_asinh, "invsinh", "-1E99", "-2.286490713870E2"},
      {real_atanh, "invtanh", "0", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(run_op(c.op, c.x), expected_text(c.expected)) << c.name << " " << c.x;
}

// Both methods of each function (kernel below 1 or 0.7, exponentials and logarithms above).
TEST_F(HyperbolicTest, AgreeWithLibm) {
  // The values lie on both sides of 1 in magnitude, where the method changes, and include tiny
  // arguments, where subtracting nearly equal exponentials would lose digits.
  for (double x : {-20.0, -3.0, -1.0, -0.999, -0.5, -0.01, 1e-9, 2e-6, 0.3, 0.75, 0.999999, 1.0, 1.5, 7.0, 40.0}) {
    char text[32];
    // None of the listed values has more than ten significant digits, so the text names the same
    // number that libm receives.
    std::snprintf(text, sizeof text, "%.10g", x);
    // The tolerance grows with cosh x: about 1e-11 near zero, but about 1.2e6 at x = 40, where the
    // result is near 1.2e17.
    EXPECT_NEAR(std::atof(run_op(real_sinh, text).c_str()), std::sinh(x), 1e-11 * std::cosh(x)) << text;
    EXPECT_NEAR(std::atof(run_op(real_cosh, text).c_str()), std::cosh(x), 1e-11 * std::cosh(x)) << text;
    // tanh stays within -1 and 1, so a fixed tolerance is enough.
    EXPECT_NEAR(std::atof(run_op(real_tanh, text).c_str()), std::tanh(x), 1e-12) << text;
    // Adding 1 keeps the tolerance from vanishing for results near zero, while large results get a
    // relative one.
    EXPECT_NEAR(std::atof(run_op(real_asinh, text).c_str()), std::asinh(x), 1e-12 * (1 + std::fabs(std::asinh(x))))
        << text;
  }
  // -0.7, -0.6999, 0.69 and 0.7 sit around the change of method, and every value stays inside the
  // open interval from -1 to 1.
  for (double x : {-0.99, -0.7, -0.6999, -0.2, 1e-10, 0.01, 0.69, 0.7, 0.95, 0.9999}) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", x);
    EXPECT_NEAR(std::atof(run_op(real_atanh, text).c_str()), std::atanh(x), 1e-12 * (1 + std::fabs(std::atanh(x))))
        << text;
  }
  // The first value is just above the domain limit 1, where acosh is only about 4.5E-4 and
  // cancellation hurts most; the last gives about 46.7.
  for (double x : {1.0000001, 1.2, 1.5, 2.5, 1e3, 1e15, 1e20}) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", x);
    // acosh is never negative, so the tolerance needs no absolute value here.
    EXPECT_NEAR(std::atof(run_op(real_acosh, text).c_str()), std::acosh(x), 1e-12 * (1 + std::acosh(x))) << text;
  }
}

}  // namespace
}  // namespace vexa

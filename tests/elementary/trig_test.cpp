// sin, cos, tan and their inverses in both angle settings.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/real/angle.h"
#include "core/real/trig.h"
#include "function_case.h"

namespace vexa {
namespace {

using test::expected_text;
using test::run_op;

// Checks the trigonometric functions through operands and results in decimal text, with the angle
// unit taken from a flag in RAM that must be set before a call. Tables fix the exact digits and
// errors at special angles, while sweeps compare with libm within tolerances that allow for the
// 13-digit constants used in folding the angle. The closing tests cover the unit marks and the
// selector byte that a call leaves in RAM.
class TrigTest : public test::ElementaryTest {};

// One angle with the results of the three functions; any of the three may be an error text, as at
// a pole where sin and cos still have values.
struct TrigRow {
  const char* x;
  const char* sin;
  const char* cos;
  const char* tan;
};

// The 13-digit pi/2 and pi count as the exact angles: cos 1.570796326795 is expected to be 0, not
// -1.03E-13, and tan there divides by zero. At 1E10 the values differ from libm in the fourth
// decimal. A 2 pi of 13 digits is about 4E-13 too large, and over 1.6E9 turns this adds up to
// about 6.6E-4. An angle of 1E11 is rejected.
TEST_F(TrigTest, RadiansTable) {
  const TrigRow rows[] = {
      {"0.5", "4.794255386042E-1", "8.775825618904E-1", "5.463024898438E-1"},
      {"1", "8.414709848078E-1", "5.403023058682E-1", "1.557407724655"},
      {"1.570796326795", "1", "0", test::error_text<err::kDivideByZero>},
      {"3.14159265359", "0", "-1", "0"},
      {"10", "-5.440211108888E-1", "-8.390715290768E-1", "6.483608274581E-1"},
      {"1E10", "-4.880805565205E-1", "8.727985852112E-1", "-5.592132764541E-1"},
      {"1E-5", "9.999999999833E-6", "9.999999999500E-1", "1.000000000033E-5"},
      {"0", "0", "1", "0"},
      {"-0.5", "-4.794255386042E-1", "8.775825618904E-1", "-5.463024898438E-1"},
      {"-10", "5.440211108888E-1", "-8.390715290768E-1", "-6.483608274581E-1"},
      {"1E11", test::error_text<err::kDomain>, test::error_text<err::kDomain>,
       test::error_text<err::kDomain>},
      {"-1E11", test::error_text<err::kDomain>, test::error_text<err::kDomain>,
       test::error_text<err::kDomain>},
  };
  use_degrees(false);
  for (const TrigRow& r : rows) {
    EXPECT_EQ(run_op(real_sin, r.x), expected_text(r.sin)) << "sin " << r.x;
    EXPECT_EQ(run_op(real_cos, r.x), expected_text(r.cos)) << "cos " << r.x;
    EXPECT_EQ(run_op(real_tan, r.x), expected_text(r.tan)) << "tan " << r.x;
  }
}

TEST_F(TrigTest, DegreesTable) {
  struct Case {
    void (*op)();
    const char* name;
    const char* x;
    const char* expected;
  };
  // These are the digits the routines must reproduce, not always the exact value rounded: sin 45
  // ends in 6 and cos 45 in 5, though both are 0.70710678118654752. Angles beyond one turn fold
  // first, 1000 - 720 = 280 and 390 - 360 = 30.
  const Case cases[] = {
      {real_sin, "sin", "30", "0.5"},
      {real_cos, "cos", "60", "0.5"},
      {real_tan, "tan", "45", "1"},
      {real_sin, "sin", "45", "7.071067811866E-1"},
      {real_cos, "cos", "45", "7.071067811865E-1"},
      {real_tan, "tan", "90", test::error_text<err::kDivideByZero>},
      {real_tan, "tan", "270", test::error_text<err::kDivideByZero>},
      {real_tan, "tan", "-90", test::error_text<err::kDivideByZero>},
      {real_sin, "sin", "1000", "-9.848077530122E-1"},
      {real_sin, "sin", "180", "0"},
      {real_cos, "cos", "180", "-1"},
      {real_sin, "sin", "90", "1"},
      {real_cos, "cos", "90", "0"},
      {real_sin, "sin", "-30", "-0.5"},
      {real_sin, "sin", "390", "0.5"},
      {real_cos, "cos", "1E11", test::error_text<err::kDomain>},
  };
  use_degrees(true);
  for (const Case& c : cases) EXPECT_EQ(run_op(c.op, c.x), expected_text(c.expected)) << c.name << " " << c.x;
}

TEST_F(TrigTest, InverseTable) {
  struct Case {
    void (*op)();
    const char* name;
    bool degrees;
    const char* x;
    const char* expected;
  };
  // Results in degrees can show the rounding of the radian value. With 13-digit pi/2,
  // 1.570796326795 x 57.295779513082 = 90.0000000000054, which becomes 90.00000000001 at 13
  // digits. Arguments just outside -1 to 1 must raise the domain error.
  const Case cases[] = {
      {real_asin, "arcsin", false, "0.5", "5.235987755983E-1"},
      {real_asin, "arcsin", true, "0.5", "30"},
      {real_acos, "arccos", false, "-1", "3.141592653590"},
      {real_atan, "arctan", false, "1", "7.853981633974E-1"},
      {real_atan, "arctan", false, "1E99", "1.570796326795"},
      {real_atan, "arctan", false, "-1E99", "-1.570796326795"},
      {real_asin, "arcsin", true, "1", "90.00000000001"},
      {real_acos, "arccos", true, "0.5", "60.00000000002"},
      {real_asin, "arcsin", false, "1.0000001", test::error_text<err::kDomain>},
      {real_acos, "arccos", false, "-1.0000001", test::error_text<err::kDomain>},
      {real_asin, "arcsin", false, "-1", "-1.570796326795"},
      {real_acos, "arccos", false, "1", "0"},
      {real_asin, "arcsin", false, "0", "0"},
      {real_atan, "arctan", false, "0", "0"},
      {real_acos, "arccos", false, "0", "1.570796326795"},
  };
  for (const Case& c : cases) {
    // The flag stays in RAM between calls, so it is set for each row; otherwise a row would
    // inherit the unit of the one before.
    use_degrees(c.degrees);
    EXPECT_EQ(run_op(c.op, c.x), expected_text(c.expected)) << c.name << " " << c.x << (c.degrees ? " deg" : "");
  }
}

// The folding of the angle: every quadrant and both sides of each fold, against libm.
TEST_F(TrigTest, AllQuadrantsAgreeWithLibm) {
  for (bool degrees : {false, true}) {
    use_degrees(degrees);
    // A step of 1/16 is exact in binary, so the loop reaches 0 and both ends without drift.
    for (double x = -7.0; x <= 7.0; x += 0.0625) {
      // The factor 57 stretches the range to -399 to 399 degrees, a little more than one turn each
      // way, as 7 is in radians.
      const double angle = degrees ? x * 57.0 : x;
      const double rad = degrees ? angle * M_PI / 180 : angle;
      char text[32];
      // Ten digits hold these angles exactly, for example 395.4375, so libm and the tested
      // function see the same angle.
      std::snprintf(text, sizeof text, "%.10g", angle);
      const double s = std::atof(run_op(real_sin, text).c_str());
      const double c = std::atof(run_op(real_cos, text).c_str());
      // The tolerance is absolute because an error in the folded angle does not shrink where the
      // sine or cosine passes through zero.
      EXPECT_NEAR(s, std::sin(rad), 2e-12) << text << (degrees ? " deg" : "");
      EXPECT_NEAR(c, std::cos(rad), 2e-12) << text << (degrees ? " deg" : "");
      // Next to a pole the tangent may be an error text, which atof would read as 0.
      if (std::fabs(std::cos(rad)) > 1e-3) {
        const double t = std::atof(run_op(real_tan, text).c_str());
        // The 13-digit pi/2 and 2 pi move the folded angle by up to 5E-13, which near a pole
        // shows in tan relative to the cosine.
        const double tol = std::fabs(std::tan(rad)) * (1e-12 + 5e-13 / std::fabs(std::cos(rad))) + 1e-12;
        // At 1.5625 the cosine is 0.0083 and the tangent 120.5, so the tolerance grows to about
        // 7.4E-9.
        EXPECT_NEAR(t, std::tan(rad), tol) << text;
      }
    }
  }
}

TEST_F(TrigTest, InversesAgreeWithLibm) {
  use_degrees(false);
  // Steps of 1/64 are exact in binary, so the loop ends on 1 itself and does not step past it into
  // the domain error.
  for (double x = -1.0; x <= 1.0; x += 1.0 / 64) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", x);
    EXPECT_NEAR(std::atof(run_op(real_asin, text).c_str()), std::asin(x), 2e-12) << text;
    EXPECT_NEAR(std::atof(run_op(real_acos, text).c_str()), std::acos(x), 2e-12) << text;
  }
  for (double x : {-1e6, -30.0, -1.5, -0.3, 1e-7, 0.0001, 0.2, 0.99, 1.01, 4.0, 1e12}) {
    char text[32];
    // Large and small values come out with an exponent, 1e12 as "1e+12" and 1e-7 as "1e-07".
    std::snprintf(text, sizeof text, "%.10g", x);
    EXPECT_NEAR(std::atof(run_op(real_atan, text).c_str()), std::atan(x), 2e-12 * (1 + std::fabs(std::atan(x))))
        << text;
  }
}

// A mark converts when its unit differs from the current setting and otherwise leaves the value as
// it is; the rows take both marks through both cases.
TEST_F(TrigTest, DegreeAndRadianMarks) {
  struct Case {
    void (*op)();
    const char* name;
    bool degrees;
    const char* x;
    const char* expected;
  };
  const Case cases[] = {
      // 180 x 0.017453292519943 = 3.14159265358974, rounded to 13 digits.
      {real_degree_mark, "degree", false, "180", "3.14159265359"},
      {real_degree_mark, "degree", true, "180", "180"},
      // 3.14159265359 x 57.295779513082 = 180.0000000000017.
      {real_radian_mark, "radian", true, "3.14159265359", "180"},
      {real_radian_mark, "radian", false, "3.14159265359", "3.14159265359"},
      {real_radian_mark, "radian", true, "-1", "-57.29577951308"},
  };
  for (const Case& c : cases) {
    use_degrees(c.degrees);
    EXPECT_EQ(run_op(c.op, c.x), expected_text(c.expected)) << c.name << " " << c.x << (c.degrees ? " deg" : "");
  }
  // sin 30 degrees typed with the mark in radians mode: 30 x pi/180 = 0.5235987755983 (rounded).
  use_degrees(false);
  // Both calls run inside one operation, so the sine takes the converted angle straight from the
  // register.
  EXPECT_EQ(run_op([] { real_degree_mark(); real_sin(); }, "30"), expected_text("0.5"));
}

TEST_F(TrigTest, FunctionSelectorIsKeptInRam) {
  use_degrees(false);
  run_op(real_cos, "1");
  EXPECT_EQ(ram_byte(ram::kTrigSelector), trig::kSelectCosine);
  run_op(real_tan, "1");
  // The second check shows that a later call replaces the selector left by the earlier one.
  EXPECT_EQ(ram_byte(ram::kTrigSelector), trig::kSelectTangent);
}

}  // namespace
}  // namespace vexa

// R>P( and P>R(.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/real/coordinates.h"
#include "function_case.h"

namespace vexa {
namespace {

using test::canonical;
using test::get;
using test::put;

class CoordinatesTest : public test::ElementaryTest {};

TEST_F(CoordinatesTest, Table) {
  // a and b are x and y for R>P, or radius and angle for P>R; first and second are what W1 and W2
  // hold afterwards.
  struct Case {
    bool to_polar;
    bool degrees;
    const char* a;
    const char* b;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {true, false, "1", "1", "1.414213562373", "7.853981633974E-1"},
      {true, false, "-1", "0", "1", "3.14159265359"},
      {true, false, "0", "-2", "2", "-1.570796326795"},
      {true, true, "-1", "-1", "1.414213562373", "-135"},
      {true, false, "0", "0", "0", "0"},
      // |y| > |x|: pi/2 - atan(3/4) = 1.570796326795 - 0.6435011087933 with the 13-digit pi/2.
      {true, false, "3", "-4", "5", "-9.272952180017E-1"},
      {false, true, "2", "30", "1.732050807569", "1"},
      {false, false, "2", "0", "2", "0"},
      {false, true, "-1", "90", "0", "-1"},
  };
  for (const Case& c : cases) {
    // Set for every case, so no case depends on the angle unit left by the one before.
    use_degrees(c.degrees);
    put(W1, c.a);
    put(W2, c.b);
    if (c.to_polar) {
      real_rect_to_polar();
    } else {
      real_polar_to_rect();
    }
    const char* name = c.to_polar ? "R>P" : "P>R";
    EXPECT_EQ(get(W1), canonical(c.first)) << name << "(" << c.a << ", " << c.b << ")";
    EXPECT_EQ(get(W2), canonical(c.second)) << name << "(" << c.a << ", " << c.b << ")";
  }
}

TEST_F(CoordinatesTest, RoundTripAroundTheCircle) {
  use_degrees(true);
  // The 24 angles cover all four quadrants and both axes.
  for (int deg = -180; deg < 180; deg += 15) {
    put(W1, "2.5");
    put(W2, std::to_string(deg));
    real_polar_to_rect();
    // Nothing is reloaded in between: the x and y left in W1 and W2 are the input of the way back.
    real_rect_to_polar();
    EXPECT_NEAR(std::atof(get(W1).c_str()), 2.5, 1e-11) << deg;
    // -180 comes back as 180: the angle of a point on the negative x axis.
    const double expected = deg == -180 ? 180.0 : deg;
    // A 13-digit angle of three whole digits has steps of 1e-10, so this allows about ten of them,
    // as 1e-11 does for the radius 2.5.
    EXPECT_NEAR(std::atof(get(W2).c_str()), expected, 1e-9) << deg;
  }
}

TEST_F(CoordinatesTest, PolarToRectRefusesHugeAngles) {
  use_degrees(false);
  put(W1, "1");
  // In radians this is a valid number but too large an angle, so the error must be a domain error,
  // not an overflow.
  put(W2, "1E11");
  EXPECT_EQ(test::raised(real_polar_to_rect), err::kDomain);
}

}  // namespace
}  // namespace vexa

// The rotation kernel on its own: the worked example of the decomposition and the two modes.
#include <cmath>

#include <gtest/gtest.h>

#include "core/memory/ram.h"
#include "core/real/log_trig_digits.h"
#include "core/real/trig_kernel.h"
#include "real_text.h"

namespace vexa {
namespace {

using test::ElementaryTest;
using test::get;
using test::put;

// Each digit counts the steps of one angle until the remainder changes sign. An odd count drops
// its last step, except at the last position. At k = 4 the remainder is about -1.52E-5, one step
// of 1E-4 crosses zero, so digit 1 becomes count 0 and the direction stays -1 for k = 5. At k = 8,
// five steps of 1E-8 take -4.74E-8 to the positive residual.
TEST(TrigKernelDecomposition, HalfRadianWorkedExample) {
  const Digits theta{false, -1, 5 * kMantOne};  // 0.5
  const KernelDecomposition d = trig_decompose(theta, false);
  EXPECT_EQ(d.b, 0);
  const int digits[] = {6, 10, 2, 1, 2, 5, 8, 5};
  const int dirs[] = {+1, -1, +1, -1, -1, +1, +1, -1};
  const int counts[] = {6, 10, 2, 0, 2, 4, 8, 5};
  // Positions are numbered from 1 in the decomposition, while the expected arrays start at 0.
  for (int k = 1; k <= trig::kPositions; ++k) {
    EXPECT_EQ(d.digit[k], digits[k - 1]) << "k = " << k;
    EXPECT_EQ(d.dir[k], dirs[k - 1]) << "k = " << k;
    EXPECT_EQ(d.count[k], counts[k - 1]) << "k = " << k;
  }
  EXPECT_EQ(d.residual, 25863456);  // 2.5863456E-9 with 16 decimals
}

TEST(TrigKernelDecomposition, ResidualStaysBelowLastAngleInEveryClass) {
  // Whatever the magnitude class, the residual ends in [0, 10^-8) and every position but the
  // last rotates an even number of times.
  for (int b = 0; b < trig::kPositions; ++b) {
    for (uint64_t m : {1000000000000000ULL, 1234567890123000ULL, 7853981633974000ULL, 9999999999999000ULL}) {
      const Digits theta{false, -1 - b, m};
      for (bool hyperbolic : {false, true}) {
        const KernelDecomposition d = trig_decompose(theta, hyperbolic);
        EXPECT_EQ(d.b, b);
        EXPECT_GE(d.residual, 0);
        // The residual carries b more decimals in class b, so the limit grows by the same power of
        // ten and remains 10^-8 in value.
        EXPECT_LT(d.residual, int64_t(kPow10[trig::kDecimals + b - 8]));
        for (int k = b + 1; k < trig::kPositions; ++k) EXPECT_EQ(d.count[k] % 2, 0) << "b " << b << " k " << k;
      }
    }
  }
}

class TrigKernelTest : public ElementaryTest {};

// The mode is read from the flags cell in RAM, so it has to be set before the rotation; 0 selects
// the circular functions.
TEST_F(TrigKernelTest, RotationGivesSineInW1AndCosineInW2) {
  put(W1, "0.5");
  set_ram_byte(ram::kTrigFlags, 0);
  trig_rotate();
  EXPECT_EQ(get(W1), "4.794255386042E-1");
  EXPECT_EQ(get(W2), "8.775825618904E-1");
}

// For x just under 10^-8, x^3/6 and x^2/2 are too small to reach the 13th digit, so the sine is x
// itself and the cosine is 1.
TEST_F(TrigKernelTest, TinyAngleSkipsTheKernel) {
  put(W1, "9.999999999999E-9");
  set_ram_byte(ram::kTrigFlags, 0);
  trig_rotate();
  EXPECT_EQ(get(W1), "9.999999999999E-9");
  EXPECT_EQ(get(W2), "1E0");
}

TEST_F(TrigKernelTest, HyperbolicRotationAgreesWithLibm) {
  for (const char* t : {"0.5", "0.0123456789", "0.9", "3E-8", "0.000707"}) {
    put(W1, t);
    set_ram_byte(ram::kTrigFlags, trig::kHyperbolic);
    trig_rotate();
    const double x = std::atof(t);
    // The allowance is relative, so 3E-8 must be as exact as 0.9. Rounding to 13 digits alone can
    // cost 5e-13, which leaves little for the kernel.
    EXPECT_NEAR(std::atof(get(W1).c_str()), std::sinh(x), 6e-13 * std::sinh(x)) << t;
    EXPECT_NEAR(std::atof(get(W2).c_str()), std::cosh(x), 6e-13 * std::cosh(x)) << t;
  }
}

// Vectoring takes y in W1 and x in W2 and leaves the angle in W1: atan(y/x), or atanh(y/x) with
// the hyperbolic flag. The negate flag changes only the sign of the result.
TEST_F(TrigKernelTest, VectoringGivesTheAngleOfThePair) {
  struct Case {
    const char* y;
    const char* x;
    uint8_t flags;
    const char* expected;
  };
  const Case cases[] = {
      {"1", "1", 0, "7.853981633974E-1"},
      {"0.5", "1", trig::kHyperbolic, "5.493061443341E-1"},
      {"0.5", "1", trig::kHyperbolic | trig::kNegate, "-5.493061443341E-1"},
      {"0", "3", 0, "0"},
      {"2E-9", "1", 0, "2E-9"},  // below 10^-8: the ratio itself
  };
  for (const Case& c : cases) {
    put(W1, c.y);
    put(W2, c.x);
    set_ram_byte(ram::kTrigFlags, c.flags);
    trig_vector();
    EXPECT_EQ(get(W1), test::canonical(c.expected)) << c.y << " / " << c.x;
  }
}

TEST_F(TrigKernelTest, VectoringDependsOnlyOnTheRatio) {
  const char* scaled[][2] = {{"3", "4"}, {"3E50", "4E50"}, {"3E-40", "4E-40"}, {"0.03", "0.04"}};
  std::string first;
  for (auto& p : scaled) {
    put(W1, p[0]);
    put(W2, p[1]);
    set_ram_byte(ram::kTrigFlags, 0);
    trig_vector();
    // The first pair sets the reference text, and the later pairs must match it in every digit
    // before it is checked against atan(0.75).
    if (first.empty()) first = get(W1);
    EXPECT_EQ(get(W1), first) << p[0] << " / " << p[1];
  }
  EXPECT_NEAR(std::atof(first.c_str()), std::atan(0.75), 1e-13);
}

}  // namespace
}  // namespace vexa

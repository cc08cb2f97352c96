// nCr and nPr.
#include <string>

#include <gtest/gtest.h>

#include "core/real/combinatorics.h"
#include "core/real/real.h"
#include "function_case.h"

namespace vexa {
namespace {

using test::expected_text;
using test::run_op;

class CombinatoricsTest : public test::ElementaryTest {};

// Exact binomial coefficients and falling products for small n.
unsigned long long binomial(int n, int r) {
  unsigned long long v = 1;
  for (int i = 1; i <= r; ++i) v = v * (n - r + i) / i;
  return v;
}
unsigned long long falling(int n, int r) {
  unsigned long long v = 1;
  for (int i = 0; i < r; ++i) v *= n - i;
  return v;
}

TEST_F(CombinatoricsTest, SmallArgumentsAreExact) {
  for (int n = 0; n <= 25; ++n) {
    for (int r = 0; r <= n + 2; ++r) {
      const std::string ns = std::to_string(n), rs = std::to_string(r);
      const unsigned long long c = r > n ? 0 : binomial(n, r);
      const unsigned long long p = r > n ? 0 : falling(n, r);
      EXPECT_EQ(run_op(real_ncr, ns.c_str(), rs.c_str()), expected_text(std::to_string(c).c_str())) << n << "C" << r;
      if (p < 10000000000000ULL) {
        EXPECT_EQ(run_op(real_npr, ns.c_str(), rs.c_str()), expected_text(std::to_string(p).c_str())) << n << "P" << r;
      }
    }
  }
}

TEST_F(CombinatoricsTest, Table) {
  struct Case {
    void (*op)();
    const char* name;
    const char* n;
    const char* r;
    const char* expected;
  };
  const Case cases[] = {
      {real_ncr, "nCr", "52", "5", "2598960"},
      {real_ncr, "nCr", "100", "50", "1.008913445455E29"},
      {real_ncr, "nCr", "1E20", "1", "1E20"},
      {real_ncr, "nCr", "1000", "500", test::error_text<err::kOverflow>},
      {real_npr, "nPr", "1000", "500", test::error_text<err::kOverflow>},
      {real_ncr, "nCr", "-1", "0", test::error_text<err::kDomain>},
      {real_ncr, "nCr", "5", "-1", test::error_text<err::kDomain>},
      {real_npr, "nPr", "5.5", "2", test::error_text<err::kDomain>},
      {real_npr, "nPr", "5", "2.5", test::error_text<err::kDomain>},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_op(c.op, c.n, c.r), expected_text(c.expected)) << c.n << " " << c.name << " " << c.r;
  }
}

// Coefficients of 11 and 12 digits: the rounded quotients leave a fraction a little off an
// integer (40 C 20 comes to 137846528820.2 before the final rounding), and the result is the
// exact coefficient rounded to a whole number.
TEST_F(CombinatoricsTest, LargeCoefficientsRoundToTheExactInteger) {
  struct Case {
    const char* n;
    const char* r;
    const char* expected;
  };
  const Case cases[] = {
      {"39", "18", "62359143990"},   {"40", "20", "137846528820"}, {"40", "19", "131282408400"},
      {"41", "16", "103077446706"},  {"41", "25", "103077446706"}, {"41", "20", "269128937220"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_op(real_ncr, c.n, c.r), expected_text(c.expected)) << c.n << " C " << c.r;
  }
}

// n P n multiplies n by n-1, n-2, ... with every product rounded half up to 13 digits, as n!
// does; past 13 digits the roundings add up (40! is 8.159152832479E47, 69! 1.711224524281E98).
TEST_F(CombinatoricsTest, FullPermutationIsTheFactorialOfRoundedProducts) {
  struct Case {
    const char* n;
    const char* expected;
  };
  const Case cases[] = {
      {"1", "1"},
      {"12", "479001600"},
      {"17", "355687428096000"},
      {"40", "8.159152832484E47"},
      {"69", "1.711224524285E98"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_op(real_npr, c.n, c.n), expected_text(c.expected)) << c.n;
    EXPECT_EQ(run_op(real_factorial, c.n), expected_text(c.expected)) << c.n << "!";
  }
  EXPECT_EQ(run_op(real_npr, "70", "70"), test::error_text<err::kOverflow>);
}

}  // namespace
}  // namespace vexa

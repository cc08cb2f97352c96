// The clipping's wide integers: signs, carries across limbs, powers of ten, the rounded
// quotient, and the overflow mark, checked against 128-bit and (where built) GMP arithmetic.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/graph/wide_integer.h"

#if defined(VEXA_HAVE_GMP)
#include <gmpxx.h>
#endif

namespace {

using vexa::WideInt;

// Builds the test operand from two decimal parts. The quotient by 10^18 must fit 64 bits, which
// limits v to about 1.8 x 10^37 in magnitude; the largest product used here, 2^122, is about 5.3 x
// 10^36.
WideInt wide(__int128 v) {
  bool negative = v < 0;
  unsigned __int128 m = negative ? static_cast<unsigned __int128>(-v) : static_cast<unsigned __int128>(v);
  // m = high x 10^18 + low
  constexpr uint64_t kE18 = 1000000000000000000ULL;
  // Both parts take the sign of v, so the sum adds their magnitudes. For -5 the high part is a
  // zero made with a negative sign, which must count as plain zero.
  WideInt high = WideInt::decimal(static_cast<uint64_t>(m / kE18), negative, 18);
  WideInt low = WideInt::decimal(static_cast<uint64_t>(m % kE18), negative, 0);
  return high + low;
}

TEST(WideInteger, SumsProductsAndComparisonsAgreeWith128Bits) {
  std::mt19937_64 rng(31);
  for (int i = 0; i < 2000; ++i) {
    // The random shift of 0 to 63 bits spreads the operands over all sizes, from a few bits to a
    // full 64-bit word. The fixed seed repeats the same operands on every run.
    __int128 a = static_cast<int64_t>(rng() >> (rng() % 64)), b = static_cast<int64_t>(rng() >> (rng() % 64));
    if (rng() % 2) a = -a;
    if (rng() % 2) b = -b;
    const __int128 small_a = a >> 2, small_b = b >> 2;  // products within 126 bits
    EXPECT_EQ(compare(wide(a) + wide(b), wide(a + b)), 0) << i;
    EXPECT_EQ(compare(wide(a) - wide(b), wide(a - b)), 0) << i;
    EXPECT_EQ(compare(wide(small_a) * wide(small_b), wide(small_a * small_b)), 0) << i;
    EXPECT_EQ(compare(wide(a), wide(b)), a < b ? -1 : a > b ? 1 : 0) << i;
    EXPECT_EQ((wide(a) - wide(a)).is_zero(), true);
    // Equal operands must cancel to a zero without a sign, also when both are negative.
    EXPECT_FALSE((wide(a) - wide(a)).negative());
  }
}

// Zero is reached by construction, cancelling, multiplying and negating; a sign left on any of
// them would upset comparisons with other values.
TEST(WideInteger, ZeroHasNoSign) {
  const WideInt zeros[] = {WideInt::decimal(0, true, 0), WideInt::decimal(0, true, 50), wide(-5) + wide(5),
                           wide(-5) * WideInt(), WideInt().negated()};
  for (const WideInt& z : zeros) {
    EXPECT_TRUE(z.is_zero());
    EXPECT_FALSE(z.negative());
    EXPECT_EQ(compare(z, WideInt()), 0);
    EXPECT_EQ(compare(wide(-1), z), -1);
  }
}

// The second argument of rounded_quotient is a cap on the result: 945 / 10 = 94.5 gives 95 and 944
// / 10 gives 94, but 1000 / 1 stops at 500.
TEST(WideInteger, TheRoundedQuotientRoundsHalvesUp) {
  struct Case {
    __int128 n, d;
    int q;
  };
  const Case cases[] = {{0, 7, 0}, {7, 2, 4}, {5, 2, 3}, {4, 3, 1}, {5, 3, 2}, {95, 1, 95},
                        {949, 10, 95}, {945, 10, 95}, {944, 10, 94}, {1000, 1, 500}};
  for (const Case& c : cases) EXPECT_EQ(wide(c.n).rounded_quotient(wide(c.d), 500), c.q) << int(c.n) << "/" << int(c.d);
  // Far below the divisor's size the quotient is 0; far above, the cap.
  WideInt huge = WideInt::decimal(1, false, 200);
  EXPECT_EQ(WideInt::decimal(3, false, 0).rounded_quotient(huge, 96), 0);
  EXPECT_EQ(huge.rounded_quotient(WideInt::decimal(3, false, 0), 96), 96);
  // 95.5 x 10^180 / 10^180 rounds up to 96.
  EXPECT_EQ(WideInt::decimal(955, false, 179).rounded_quotient(WideInt::decimal(1, false, 180), 1000), 96);
}

// The mark is sticky: once a value has overflowed, sums, differences and products keep it
// whichever side that value stands on. A long calculation can therefore be checked once, at its
// end.
TEST(WideInteger, ResultsTooWideForTheLimbsCarryTheOverflowMark) {
  WideInt big = WideInt::decimal(1, false, 700);  // about 2^2325
  EXPECT_FALSE(big.overflow());
  WideInt product = big * big;
  EXPECT_TRUE(product.overflow());
  EXPECT_TRUE((product + WideInt::decimal(1, false, 0)).overflow());
  EXPECT_TRUE((product - WideInt::decimal(1, false, 0)).overflow());
  EXPECT_TRUE((WideInt::decimal(1, false, 0) - product).overflow());
  EXPECT_TRUE((product * WideInt::decimal(2, false, 0)).overflow());
  EXPECT_TRUE((WideInt::decimal(2, false, 0) * product).overflow());
  EXPECT_TRUE(product.times_pow10(3).overflow());
  // The mark can also come straight from decimal(): 10^700 fits the limbs, 10^800 does not.
  EXPECT_TRUE(WideInt::decimal(1, false, 800).overflow());
  // 10^211 squared and times 10^13 still fits.
  WideInt edge = WideInt::decimal(9999999999999ULL, false, 211);
  // Each edge is just under 10^224, so the whole product stays below 10^461.
  EXPECT_FALSE((edge * edge * WideInt::decimal(9999999999999ULL, false, 0)).overflow());
}

#if defined(VEXA_HAVE_GMP)
// Operands stay below 10^223, so the result stays below 3 x 10^446 and must not overflow.
TEST(WideInteger, LongChainsAgreeWithGmp) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 300; ++i) {
    const uint64_t m1 = rng() % 10000000000000ULL, m2 = rng() % 10000000000000ULL, m3 = rng() % 10000000000000ULL;
    const int e1 = static_cast<int>(rng() % 211), e2 = static_cast<int>(rng() % 211), e3 = static_cast<int>(rng() % 211);
    const bool n1 = rng() % 2, n2 = rng() % 2, n3 = rng() % 2;
    auto g = [](uint64_t m, bool n, int e) {
      mpz_class v(std::to_string(m), 10), p;
      mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(e));
      v *= p;
      // The negation is wrapped in mpz_class because gmpxx returns an expression object for -v,
      // and both branches need one type.
      return n ? mpz_class(-v) : v;
    };
    const WideInt a = WideInt::decimal(m1, n1, e1), b = WideInt::decimal(m2, n2, e2), c = WideInt::decimal(m3, n3, e3);
    const mpz_class ga = g(m1, n1, e1), gb = g(m2, n2, e2), gc = g(m3, n3, e3);
    const WideInt r = (a - b) * c + a * b;
    const mpz_class gr = (ga - gb) * gc + ga * gb;
    // Compare through a second route: r - (the same value built from GMP's decimal digits).
    const std::string digits = mpz_class(abs(gr)).get_str();
    WideInt back;
    // Twelve digits at a time fit a uint64_t. The shift uses the length of the piece, so a short
    // last piece and leading zeros come out right: 14 digits are read as 12, then shifted by 10^2
    // for the last two.
    for (size_t at = 0; at < digits.size(); at += 12) {
      const std::string piece = digits.substr(at, 12);
      back = back.times_pow10(static_cast<int>(piece.size())) + WideInt::decimal(std::stoull(piece), false, 0);
    }
    // The digits were taken from the absolute value, so the sign is put back here.
    if (gr < 0) back = back.negated();
    EXPECT_EQ(compare(r, back), 0) << i;
    EXPECT_FALSE(r.overflow());
  }
}
#endif

}  // namespace

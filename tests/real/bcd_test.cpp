// The packed-BCD word helpers against digit-by-digit conversions.
#include <gtest/gtest.h>

#include <random>

#include "core/real/bcd.h"

namespace {

using namespace vexa;

// Checks helpers that keep up to 16 decimal digits in one 64-bit word, four bits each, against
// plain loops that handle one digit at a time. The sample values are converted both ways, added
// and subtracted, and compared with ordinary binary arithmetic.
uint64_t naive_bcd(uint64_t v) {
  uint64_t r = 0;
  for (int shift = 0; v != 0; shift += 4, v /= 10) r |= (v % 10) << shift;
  return r;
}

uint64_t naive_bin(uint64_t x) {
  uint64_t r = 0, scale = 1;
  for (; x != 0; x >>= 4, scale *= 10) r += (x & 0xF) * scale;
  return r;
}

std::vector<uint64_t> samples() {
  std::vector<uint64_t> v = {0, 1, 9, 10, 99, 9999, 10000, 99999999, 100000000, 9999999999999999,
                             1000000000000000, 5000000000000000, 1234567890123456};
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    uint64_t x = 0;
    for (int d = 0; d < 16; ++d) {
      int r = static_cast<int>(rng() % 4);
      // Extra zeros and nines produce long carry and borrow chains.
      x = x * 10 + (r == 0 ? 0 : r == 1 ? 9 : rng() % 10);
    }
    v.push_back(x);
    // The remainder by a random power of two adds shorter values.
    v.push_back(x % (uint64_t{1} << (rng() % 50 + 1)));
  }
  return v;
}

TEST(Bcd, ConversionsBothWays) {
  for (uint64_t v : samples()) {
    ASSERT_EQ(bcd::from_bin(v), naive_bcd(v)) << v;
    ASSERT_EQ(bcd::to_bin(naive_bcd(v)), v) << v;
    uint64_t h, l;
    bcd::to_bin_halves(naive_bcd(v), &h, &l);
    ASSERT_EQ(h, v / 100000000) << v;
    ASSERT_EQ(l, v % 100000000) << v;
  }
}

TEST(Bcd, AdditionAndSubtractionCarryThroughEveryDigit) {
  constexpr uint64_t kTen14 = 100000000000000;
  std::vector<uint64_t> s = samples();
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    // Fourteen digits leave room for the carry of a sum.
    uint64_t a = s[i] % kTen14, b = s[i + 1] % kTen14;
    ASSERT_EQ(naive_bin(bcd::add(naive_bcd(a), naive_bcd(b))), a + b) << a << " + " << b;
    ASSERT_EQ(naive_bin(bcd::add(naive_bcd(a), naive_bcd(b), 1)), a + b + 1) << a << " + " << b << " + 1";
    bool borrow;
    uint64_t d = bcd::sub14(naive_bcd(a), naive_bcd(b), &borrow);
    ASSERT_EQ(borrow, b > a) << a << " - " << b;
    // 3 - 5 gives 99999999999998 with a borrow. Adding 10^14 first keeps the unsigned difference
    // from wrapping.
    ASSERT_EQ(naive_bin(d), (a + kTen14 - b) % kTen14) << a << " - " << b;
  }
  EXPECT_EQ(bcd::leading_zero_digits(0), 16);
  EXPECT_EQ(bcd::leading_zero_digits(naive_bcd(123)), 13);
}

}  // namespace

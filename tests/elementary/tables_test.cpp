// The constant tables against independently computed values: each entry must be its
// function of 10^-k rounded to 16 decimals (long double carries enough digits for that).
#include <cmath>

#include <gtest/gtest.h>

#include "core/real/log_table.h"
#include "core/real/trig_tables.h"

namespace vexa {
namespace {

// x rounded half up to 16 decimals as an integer; x must be below 10.
long double scaled16(long double x) { return std::floor(x * 1e16L + 0.5L); }

TEST(ElementaryTables, LogTableIsLog10OfOnePlusPowersOfTen) {
  for (int k = 0; k < kLogTableSize; ++k) {
    const long double v = std::log1p(std::pow(10.0L, -k)) / std::log(10.0L);
    EXPECT_EQ(kLogTable[k], static_cast<uint64_t>(scaled16(v))) << "k = " << k;
  }
}

TEST(ElementaryTables, TableAHoldsScaledArctangents) {
  for (int k = 1; k <= trig::kPositions; ++k) {
    const long double t = std::pow(10.0L, -k);
    const long double scale = std::pow(10.0L, k - 1);
    EXPECT_EQ(kTrigTableA[k - 1][trig::kCircular], static_cast<uint64_t>(scaled16(scale * std::atan(t))))
        << "k = " << k;
    EXPECT_EQ(kTrigTableA[k - 1][trig::kHyperbolicColumn], static_cast<uint64_t>(scaled16(scale * std::atanh(t))))
        << "k = " << k;
  }
}

TEST(ElementaryTables, TableBHoldsGainCompensations) {
  for (int b = 0; b < trig::kPositions; ++b) {
    long double circular = 1, hyperbolic = 1;
    for (int k = b + 1; k <= 12; ++k) {
      const long double t = std::pow(10.0L, -2 * k);
      circular *= std::pow(1 + t, -5.0L);
      hyperbolic *= std::pow(1 - t, -5.0L);
    }
    // long double keeps about 19 digits: compare to within one unit of the last decimal.
    EXPECT_LE(std::fabs(static_cast<long double>(kTrigTableB[b][trig::kCircular]) - circular * 1e16L), 1.0L)
        << "b = " << b;
    EXPECT_LE(std::fabs(static_cast<long double>(kTrigTableB[b][trig::kHyperbolicColumn]) - hyperbolic * 1e15L), 1.0L)
        << "b = " << b;
  }
}

}  // namespace
}  // namespace vexa

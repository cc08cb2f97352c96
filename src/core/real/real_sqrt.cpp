// Square root of W1. The digit-by-digit extraction (subtracting successive odd numbers) yields
// the 14-digit truncated root, floor(sqrt(N)) for the radicand N scaled to 27 or 28 digits;
// it is found here from a floating-point estimate corrected in exact integer arithmetic.
#include <cmath>

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

namespace vexa {
namespace {

constexpr uint64_t kTen11 = 100000000000;
constexpr uint64_t kTen12 = 1000000000000;
constexpr int kHalfBias = real::kBias / 2;
constexpr int kByte1Shift = 56;

uint64_t isqrt(unsigned __int128 n, double estimate) {
  uint64_t r = static_cast<uint64_t>(std::sqrt(estimate));
  auto sq = [](uint64_t x) { return static_cast<unsigned __int128>(x) * x; };
  while (r > 0 && sq(r) > n) --r;
  while (sq(r + 1) <= n) ++r;
  return r;
}

}  // namespace

void real_sqrt() {
  uint8_t* pa = reg::at(W1);
  reg::Value a = reg::read(pa);
  if ((a.m >> kByte1Shift) == 0) return;
  if (a.tag & real::kSign) raise_error(err::kNegativeRoot);
  // The radicand d1.d2...d16 (times 10 for an odd exponent byte) scaled so that the root has
  // 14 digits: the 16-digit mantissa times 10^11, or 10^12.
  uint64_t scale = (a.exp & 1) ? kTen12 : kTen11;
  uint64_t m = bcd::to_bin(a.m);
  uint64_t root = isqrt(static_cast<unsigned __int128>(m) * scale, static_cast<double>(m) * static_cast<double>(scale));
  reg::Value r{0, (a.exp >> 1) + kHalfBias, 0};
  constexpr uint64_t kTen13 = 10000000000000;
  if (root < kTen13) [[unlikely]] {  // from a radicand whose digit 1 is 0
    r.m = bcd::from_bin(root) << reg::kGuardBits;
    rounding::normalize_into(pa, r);
    return;
  }
  rounding::round_binary_into(pa, r, root * 100);  // the 14 root digits as digits 1-14
}

}  // namespace vexa

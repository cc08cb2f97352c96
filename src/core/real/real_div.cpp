// Division of W1 by W2. The repeated-subtraction long division yields the leading digits of
// the exact quotient of the 14-digit mantissas: 15 of them, or 16 (a leading 0) when the
// dividend's mantissa is the smaller. They are computed here in binary: a floating-point
// estimate, corrected with the exact remainder.
#include "core/eval/error.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

namespace vexa {
namespace {

constexpr int kExponentLimit = 0x100;
constexpr uint64_t kTen13 = 10000000000000;
constexpr uint64_t kTen14 = 100000000000000;
constexpr uint64_t kTen15 = 1000000000000000;
constexpr int kByte1Shift = 56;

// floor(n x scale / d) for n < 10^14, scale <= 10^15 and 10^13 <= d < 10^14. A floating-point
// estimate is within a few units; the remainder n x scale - q x d is then far below 2^63 in
// magnitude, so it is exact in wrapping 64-bit arithmetic, and a second estimate from it gives
// the correction. The last step, rarely taken, settles a remainder that is an exact multiple.
inline uint64_t scaled_quotient(uint64_t n, uint64_t scale, uint64_t d) {
  const double inv = 1.0 / static_cast<double>(d);
  const int64_t sd = static_cast<int64_t>(d);
  auto q = static_cast<int64_t>(static_cast<double>(n) * inv * static_cast<double>(scale));
  int64_t r = static_cast<int64_t>(n * scale - static_cast<uint64_t>(q) * d);
  // floor(r / d) for -8 < r / d < 8, by truncating a positive value.
  constexpr double kOffset = 8.0;
  int64_t c = static_cast<int64_t>(static_cast<double>(r) * inv + kOffset) - static_cast<int64_t>(kOffset);
  q += c;
  r -= c * sd;
  if (r < 0) {
    --q;
  } else if (r >= sd) {
    ++q;
  }
  return static_cast<uint64_t>(q);
}

}  // namespace

void real_div() {
  uint8_t* pa = reg::at(W1);
  const uint8_t* pb = reg::at(W2);
  reg::Value b = reg::read(pb);
  if ((b.m >> kByte1Shift) == 0) raise_error(err::kDivideByZero);
  reg::Value a = reg::read(pa);
  if ((a.m >> kByte1Shift) == 0) return;
  int exponent = a.exp - b.exp + real::kBias;
  uint64_t dividend = bcd::to_bin(a.m >> reg::kGuardBits);
  uint64_t divisor = bcd::to_bin(b.m >> reg::kGuardBits);
  // A divisor whose digit 1 is 0 is brought to full length first (one quotient digit can then
  // never exceed 9); the quotient's exponent goes up by the shift.
  if (divisor < kTen13) {
    divisor *= 10;
    ++exponent;
  }
  if (exponent >= kExponentLimit) raise_error(err::kOverflow);
  if (exponent < 0) {
    reg::write(pa, reg::kZero);
    return;
  }

  // Quotient digits 1-16 of the register: 15 digits and a 0, or 0 and 15 digits.
  uint64_t q = dividend >= divisor ? scaled_quotient(dividend, kTen14, divisor) * 10
                                   : scaled_quotient(dividend, kTen15, divisor);
  reg::Value quotient{bcd::from_bin(q), exponent, static_cast<uint8_t>((a.tag ^ b.tag) & real::kSign)};
  reg::write(reg::at(W3), quotient);
  rounding::normalize_into(pa, quotient);
}

}  // namespace vexa

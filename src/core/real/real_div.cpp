// Division of W1 by W2. The repeated-subtraction long division yields the leading digits of
// the exact quotient of the 14-digit mantissas: 15 of them, or 16 (a leading 0) when the
// dividend's mantissa is the smaller. They are computed here by one binary division.
#include "core/eval/error.h"
#include "core/memory/ram.h"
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

// floor(n x scale / d) for n < 10^14, scale <= 10^15, 10^13 <= d < 10^14 (quotient < 2^64).
inline uint64_t scaled_quotient(uint64_t n, uint64_t scale, uint64_t d) {
  unsigned __int128 num = static_cast<unsigned __int128>(n) * scale;
#if defined(__x86_64__)
  uint64_t lo = static_cast<uint64_t>(num);
  uint64_t hi = static_cast<uint64_t>(num >> 64);
  uint64_t q, r;
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d) : "cc");
  return q;
#else
  return static_cast<uint64_t>(num / d);
#endif
}

}  // namespace

void real_div() {
  uint8_t* a = reg::at(W1);
  const uint8_t* b = reg::at(W2);
  if (b[real::kMantissa] == 0) raise_error(err::kDivideByZero);
  if (a[real::kMantissa] == 0) return;
  int exponent = a[real::kExponent] - b[real::kExponent] + real::kBias;
  uint64_t dividend = bcd::to_bin(reg::mant14(a));
  uint64_t divisor = bcd::to_bin(reg::mant14(b));
  // A divisor whose digit 1 is 0 is brought to full length first (one quotient digit can then
  // never exceed 9); the quotient's exponent goes up by the shift.
  while (divisor < kTen13) {
    divisor *= 10;
    ++exponent;
  }
  if (exponent >= kExponentLimit) raise_error(err::kOverflow);
  uint8_t sign = (a[real::kTag] ^ b[real::kTag]) & real::kSign;
  if (exponent < 0) {
    reg::set_zero(a);
    return;
  }

  // Quotient digits 1-16 of the register: 15 digits and a 0, or 0 and 15 digits.
  uint64_t q = dividend >= divisor ? scaled_quotient(dividend, kTen14, divisor) * 10
                                   : scaled_quotient(dividend, kTen15, divisor);
  uint64_t m = bcd::from_bin(q);

  uint8_t* w3 = reg::at(W3);
  w3[real::kExponent] = static_cast<uint8_t>(exponent);
  reg::set_mant16(w3, m);
  w3[real::kTag] = sign;
  a[real::kExponent] = static_cast<uint8_t>(exponent);
  a[real::kTag] = sign;
  rounding::normalize_into(a, m);
}

}  // namespace vexa

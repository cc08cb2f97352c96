// Division of W1 by W2. The repeated-subtraction long division yields the leading digits of
// the exact quotient of the 14-digit mantissas: 15 of them, or 16 (a leading 0) when the
// dividend's mantissa is the smaller. They are computed here by one binary division.
#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/real/bcd.h"
#include "core/real/conversion_memo.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

namespace vexa {
namespace {

constexpr int kExponentLimit = 0x100;
constexpr uint64_t kTen13 = 10000000000000;
constexpr uint64_t kTen15 = 1000000000000000;
constexpr int kByte1Shift = 48;  // mantissa byte 1 in bytes 0-7

// floor(n x scale / d) for n < 10^14, scale <= 10^15 and 10^13 <= d < 10^14, so that the
// quotient is below 10^16 and fits the one 128-by-64-bit division.
inline uint64_t scaled_quotient(uint64_t n, uint64_t scale, uint64_t d) {
  unsigned __int128 num = static_cast<unsigned __int128>(n) * scale;
#if defined(__x86_64__)
  uint64_t q, r;
  __asm__("divq %4"
          : "=a"(q), "=d"(r)
          : "a"(static_cast<uint64_t>(num)), "d"(static_cast<uint64_t>(num >> 64)), "rm"(d)
          : "cc");
  return q;
#else
  return static_cast<uint64_t>(num / d);
#endif
}

// The rare ends: a dividend whose digit 1 is 0, or an exponent at the bottom of the range.
[[gnu::noinline]] void normalize_quotient(reg::Value quotient) {
  rounding::normalize_into(reg::at(W1), quotient);
}

}  // namespace

void real_div() {
  uint8_t* pa = reg::at(W1);
  const uint8_t* pb = reg::at(W2);
  // Only the exponents, digits 1-14 and the signs take part: bytes 0-7 and the tag bytes.
  const uint64_t hb = reg::head(pb);
  if (((hb >> kByte1Shift) & 0xFF) == 0) raise_error(err::kDivideByZero);
  const uint64_t ha = reg::head(pa);
  if (((ha >> kByte1Shift) & 0xFF) == 0) return;
  int exponent = static_cast<int>(ha >> reg::kExponentShift) - static_cast<int>(hb >> reg::kExponentShift) + real::kBias;
  uint64_t dividend = memo::dividend_to_bin(ha & reg::kDigits14Mask);
  uint64_t divisor = memo::digits_to_bin(hb & reg::kDigits14Mask);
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

  // Quotient digits 1-16 of the register: 15 digits and a 0, or (first digit 0) 16 digits.
  // floor(a x 10^15 / b) holds both: its first 15 digits are floor(a x 10^14 / b) when the
  // first quotient digit is non-zero. The division does not wait for that test.
  uint64_t first_nonzero = dividend >= divisor;
  const uint64_t q = scaled_quotient(dividend, kTen15, divisor);
  uint64_t m = bcd::from_bin(q);
  m &= ~(first_nonzero * 0xF);  // digit 16 is not produced then
  reg::Value quotient{m, exponent, static_cast<uint8_t>((pa[real::kTag] ^ pb[real::kTag]) & real::kSign)};
  // Normalise: with both mantissas normalised, a leading 0 is a single one. The result's 16
  // digits in binary are q, or 10 q after that shift (digit 16 of q, dropped above, takes no
  // part in the rounding).
  const uint64_t digits16 = rounding::select(first_nonzero, q, q * 10);
  reg::Value result = quotient;
  result.m = rounding::select(first_nonzero, m, m << reg::kDigitBits);
  result.exp -= static_cast<int>(1 - first_nonzero);
  if ((result.m >> 60) == 0 || result.exp < 0) [[unlikely]] {
    reg::write(reg::at(W3), quotient);
    normalize_quotient(quotient);
    return;
  }
  // The rounded digits kept with the binary quotient, for a division by it.
  result = rounding::round_into(pa, result);
  memo::remember_result(result.m >> reg::kGuardBits, digits16);
  reg::write(reg::at(W3), quotient);  // last: the result does not wait for it
}

}  // namespace vexa

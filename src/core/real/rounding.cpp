// Round and Normalise, the last steps of the arithmetic; rounding to places and to 10 digits.
#include "core/real/rounding.h"

#include "core/eval/error.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"

namespace vexa {
namespace rounding {
namespace {

constexpr uint8_t kMaxExponentByte = 0xFF;
constexpr unsigned kRoundUpDigit = 5;
constexpr int kDigit13CarryBit = 52;  // a carry out of a 13-digit BCD number
constexpr uint64_t kOne13 = uint64_t{1} << 48;  // 1.000 as 13 BCD digits

}  // namespace

void raise_exponent(uint8_t* r) {
  if (r[real::kExponent] == kMaxExponentByte) raise_error(err::kOverflow);
  ++r[real::kExponent];
}

void round_into(uint8_t* r, uint64_t m) {
  r[real::kTag] &= real::kSign;
  uint64_t m13 = m >> reg::kBelowDigit13;
  unsigned digit14 = (m >> reg::kGuardBits) & 0xF;
  if (digit14 >= kRoundUpDigit) {
    m13 = bcd::add(m13, 1);
    if (m13 >> kDigit13CarryBit) {
      reg::set_mant16(r, kOne13 << reg::kBelowDigit13);
      raise_exponent(r);
      return;
    }
  }
  reg::set_mant16(r, m13 << reg::kBelowDigit13);
}

void normalize_into(uint8_t* r, uint64_t m) {
  if ((m >> 60) == 0) {
    int shifts = bcd::leading_zero_digits(m);
    if (shifts == real::kRegDigits || r[real::kExponent] < shifts) {
      reg::set_zero(r);
      return;
    }
    m <<= reg::kDigitBits * shifts;
    r[real::kExponent] = static_cast<uint8_t>(r[real::kExponent] - shifts);
  }
  round_into(r, m);
}

}  // namespace rounding

namespace {

// Keeps `keep` of the 16 mantissa digits of W1, rounding half up on the first dropped digit.
void round_to_digits(int keep) {
  uint8_t* w = reg::at(W1);
  if (keep < 0) {
    reg::set_zero(w);
    return;
  }
  if (keep >= real::kRegDigits) return;
  uint64_t m = reg::mant16(w);
  int dropped_bits = reg::kDigitBits * (real::kRegDigits - keep);
  unsigned first_dropped = (m >> (dropped_bits - reg::kDigitBits)) & 0xF;
  uint64_t kept = keep == 0 ? 0 : m >> dropped_bits;
  if (first_dropped >= 5) {
    kept = bcd::add(kept, 1);
    if (kept >> (reg::kDigitBits * keep)) {
      reg::set_mant16(w, reg::kDigit1One);
      rounding::raise_exponent(w);
      return;
    }
  }
  if (kept == 0) {
    reg::set_zero(w);
    return;
  }
  reg::set_mant16(w, kept << dropped_bits);
}

constexpr int kSig10Digits = 10;

}  // namespace

void real_round() { rounding::round_into(reg::at(W1), reg::mant16(reg::at(W1))); }

void real_normalize() { rounding::normalize_into(reg::at(W1), reg::mant16(reg::at(W1))); }

void real_round_places(int places) {
  int e = reg::at(W1)[real::kExponent] - real::kBias;
  round_to_digits(e + places + 1);
}

void real_round_sig10() { round_to_digits(kSig10Digits); }

}  // namespace vexa

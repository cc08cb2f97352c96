// Round and Normalise on W1; rounding to decimal places and to 10 significant digits.
#include "core/real/rounding.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa {
namespace rounding {

void exponent_overflow() { raise_error(err::kOverflow); }

}  // namespace rounding

namespace {

constexpr int kSig10Digits = 10;

// Keeps `keep` of the 16 mantissa digits of W1, rounding half up on the first dropped digit.
void round_to_digits(int keep) {
  uint8_t* w = reg::at(W1);
  if (keep < 0) {
    reg::write(w, reg::kZero);
    return;
  }
  if (keep >= real::kRegDigits) return;
  reg::Value v = reg::read(w);
  int dropped_bits = reg::kDigitBits * (real::kRegDigits - keep);
  unsigned first_dropped = (v.m >> (dropped_bits - reg::kDigitBits)) & 0xF;
  uint64_t kept = keep == 0 ? 0 : v.m >> dropped_bits;
  if (first_dropped >= rounding::kRoundUpDigit) {
    kept = bcd::add(kept, 1);
    if (kept >> (reg::kDigitBits * keep)) {
      v.m = reg::kDigit1One;
      rounding::raise_exponent(v);
      reg::write(w, v);
      return;
    }
  }
  if (kept == 0) {
    reg::write(w, reg::kZero);
    return;
  }
  v.m = kept << dropped_bits;
  reg::write(w, v);
}

}  // namespace

void real_round() { rounding::round_into(reg::at(W1), reg::read(reg::at(W1))); }

void real_normalize() { rounding::normalize_into(reg::at(W1), reg::read(reg::at(W1))); }

void real_round_places(int places) {
  int e = reg::at(W1)[real::kExponent] - real::kBias;
  round_to_digits(e + places + 1);
}

void real_round_sig10() { round_to_digits(kSig10Digits); }

void real_round_significant(int digits) { round_to_digits(digits); }

}  // namespace vexa

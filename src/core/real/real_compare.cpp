// Comparison of W1 with W2, and the sign, zero and integer tests.
#include <utility>

#include "core/real/real.h"
#include "core/real/register_access.h"

namespace vexa {
namespace {

constexpr int kIntegerDigits = 13;  // from 10^13 on every real is an integer
constexpr int kByte1Shift = 48;     // mantissa byte 1 in the 8-byte head

// Decimal exponent of W1 (exponent byte - 0x80).
inline int w1_exponent() { return reg::at(W1)[real::kExponent] - real::kBias; }

// Digit `n` (1-16) of a 16-digit mantissa word.
inline unsigned digit(uint64_t m, int n) {
  return (m >> (reg::kDigitBits * (real::kRegDigits - n))) & 0xF;
}

// The head of a register for ordering; a zero register is first cleared to all bytes 0.
inline uint64_t ordering_head(uint8_t* r) {
  uint64_t h = reg::head(r);
  if (((h >> kByte1Shift) & 0xFF) == 0) {
    reg::write(r, reg::Value{0, 0, 0});
    return 0;
  }
  return h;
}

}  // namespace

int real_compare() {
  uint8_t* a = reg::at(W1);
  uint8_t* b = reg::at(W2);
  uint64_t ka = ordering_head(a);
  uint64_t kb = ordering_head(b);
  bool neg_a = a[real::kTag] & real::kSign;
  bool neg_b = b[real::kTag] & real::kSign;
  if (neg_a != neg_b) return neg_a ? real::kLess : real::kGreater;
  if (neg_a) std::swap(ka, kb);
  if (ka == kb) return real::kEqual;
  return ka < kb ? real::kLess : real::kGreater;
}

void real_negate() {
  uint8_t* a = reg::at(W1);
  a[real::kTag] = (a[real::kTag] ^ real::kSign) & real::kSign;
}

uint8_t real_abs() {
  uint8_t* a = reg::at(W1);
  uint8_t old = a[real::kTag];
  a[real::kTag] = 0;
  return old;
}

bool real_is_negative(int r) { return reg::at(r)[real::kTag] & real::kSign; }
bool real_is_zero(int r) { return reg::at(r)[real::kMantissa] == 0; }

bool real_is_integer() {
  if (real_is_zero(W1)) return true;
  int e = w1_exponent();
  if (e < 0) return false;
  if (e >= kIntegerDigits) return true;
  // Digits after digit e + 1 must be zero.
  uint64_t fraction_mask = ~uint64_t{0} >> (reg::kDigitBits * (e + 1));
  return (reg::read(reg::at(W1)).m & fraction_mask) == 0;
}

bool real_is_nonneg_integer() { return real_is_integer() && !real_is_negative(W1); }

bool real_ipart_is_odd() {
  int e = w1_exponent();
  if (e < 0 || e >= kIntegerDigits) return false;
  return digit(reg::read(reg::at(W1)).m, e + 1) & 1;
}

}  // namespace vexa

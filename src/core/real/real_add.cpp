// Addition and subtraction of W1 and W2 on 14-digit BCD mantissas.
#include <cstring>

#include "core/memory/ram.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

namespace vexa {
namespace {

constexpr int kCarryOut14 = 56;  // bit of a carry out of a 14-digit BCD sum
constexpr uint64_t kDigits14Mask = (uint64_t{1} << kCarryOut14) - 1;
constexpr uint64_t kDigit1OfShifted = uint64_t{1} << 60;

}  // namespace

void real_add() {
  uint8_t* a = reg::at(W1);
  uint8_t* b = reg::at(W2);
  if (b[real::kMantissa] == 0) return;
  if (a[real::kMantissa] == 0) {
    std::memcpy(a, b, ram::kWorkRegSize);
    return;
  }
  if (a[real::kExponent] < b[real::kExponent]) reg_exchange_w1_w2();
  int d = a[real::kExponent] - b[real::kExponent];
  if (d >= real::kRoundDigits) return;

  uint64_t ma = reg::mant14(a);
  uint64_t mb = reg::mant14(b) >> (reg::kDigitBits * d);  // digits shifted out are lost
  reg::set_mant14(b, mb);
  uint64_t guard = a[real::kGuard];

  if (((a[real::kTag] ^ b[real::kTag]) & real::kSign) == 0) {
    uint64_t sum = bcd::add(ma, mb);
    if (sum >> kCarryOut14) {
      // Carry out of digit 1: shift the 16 digits right, 1 comes in at digit 1.
      uint64_t m16 = kDigit1OfShifted | ((((sum & kDigits14Mask) << reg::kGuardBits) | guard) >> reg::kDigitBits);
      rounding::raise_exponent(a);
      rounding::round_into(a, m16);
      return;
    }
    rounding::round_into(a, (sum << reg::kGuardBits) | guard);
    return;
  }

  bool borrow;
  uint64_t diff = bcd::sub14(ma, mb, &borrow);
  if (borrow) {
    // |W2| > |W1|: W2 := W2 - W1 and the result is W2, with its sign.
    diff = bcd::sub14(mb, ma, &borrow);
    reg::set_mant14(b, diff);
    std::memcpy(a, b, ram::kWorkRegSize);
    rounding::normalize_into(a, reg::mant16(a));
    return;
  }
  rounding::normalize_into(a, (diff << reg::kGuardBits) | guard);
}

void real_sub() {
  reg::at(W2)[real::kTag] ^= real::kSign;
  real_add();
}

}  // namespace vexa

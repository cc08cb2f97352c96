// Addition and subtraction of W1 and W2 on 14-digit BCD mantissas.
#include <utility>

#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

namespace vexa {
namespace {

constexpr int kCarryOut14 = 56;  // bit of a carry out of a 14-digit BCD sum
constexpr uint64_t kGuardMask = 0xFF;

inline bool mantissa_byte1_zero(const reg::Value& v) { return (v.m >> kCarryOut14) == 0; }

// Kept out of the common path, which then needs few registers of the machine.

// Exponents 14 or more apart: the larger operand is the sum, unrounded.
[[gnu::noinline]] void far_apart(reg::Value a, reg::Value b, bool exchanged) {
  if (exchanged) {
    reg::write(reg::at(W1), a);
    reg::write(reg::at(W2), b);
  }
}

// Signs differ: the difference of the magnitudes, normalised. a is the operand with the larger
// exponent; mb its partner's aligned digits 1-14, already written back into W2 as b.
[[gnu::noinline]] void difference(reg::Value a, reg::Value b, uint64_t mb) {
  uint8_t* pa = reg::at(W1);
  const uint64_t ma = a.m >> reg::kGuardBits;
  bool borrow;
  uint64_t diff = bcd::sub14(ma, mb, &borrow);
  if (borrow) {
    // |W2| > |W1|: W2 := W2 - W1, and W1 := W2 with its sign.
    diff = bcd::sub14(mb, ma, &borrow);
    b.m = (diff << reg::kGuardBits) | (b.m & kGuardMask);
    reg::write(reg::at(W2), b);
    rounding::normalize_into(pa, b);
    return;
  }
  a.m = (diff << reg::kGuardBits) | (a.m & kGuardMask);
  rounding::normalize_into(pa, a);
}

}  // namespace

void real_add() {
  uint8_t* pa = reg::at(W1);
  uint8_t* pb = reg::at(W2);
  reg::Value b = reg::read(pb);
  if (mantissa_byte1_zero(b)) return;
  reg::Value a = reg::read(pa);
  if (mantissa_byte1_zero(a)) {
    reg::write(pa, b);
    return;
  }
  bool exchanged = a.exp < b.exp;
  if (exchanged) std::swap(a, b);
  int d = a.exp - b.exp;
  if (d >= real::kRoundDigits) [[unlikely]] {
    far_apart(a, b, exchanged);
    return;
  }

  uint64_t mb = (b.m >> reg::kGuardBits) >> (reg::kDigitBits * d);  // digits shifted out are lost
  b.m = (mb << reg::kGuardBits) | (b.m & kGuardMask);
  reg::write(pb, b);

  if ((a.tag ^ b.tag) & real::kSign) {
    difference(a, b, mb);
    return;
  }
  uint64_t sum = bcd::add(a.m >> reg::kGuardBits, mb);
  uint64_t carry = sum >> kCarryOut14;
  uint64_t m = (sum << reg::kGuardBits) | (a.m & kGuardMask);  // the carry falls off the top
  // On a carry out of digit 1 the 16 digits move right and 1 comes in at digit 1.
  a.m = rounding::select(carry, reg::kDigit1One | (m >> reg::kDigitBits), m);
  rounding::raise_exponent_by(a, static_cast<int>(carry));
  rounding::round_into(pa, a);
}

void real_sub() {
  reg::at(W2)[real::kTag] ^= real::kSign;
  real_add();
}

}  // namespace vexa

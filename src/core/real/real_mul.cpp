// Multiplication of W1 by W2. The product is formed in binary from the two 16-digit mantissas;
// the digit-serial accumulator it replaces (add W1 once per multiplier digit, shift right one
// digit between digits, dropping the digit that leaves digit 16) always ends with
// floor(A x B / 10^15), whatever the multiplier digits, since the dropped digits are floors
// of exact divisions by 10.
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
constexpr uint64_t kTen7 = 10000000;
constexpr uint64_t kTen16 = 10000000000000000;
constexpr int kByte1Shift = 56;

// floor(A x B / 10^15) for 16-digit mantissas given as 8-digit halves: with
// A x B = H 10^16 + M 10^8 + L it is 10 H + floor((M + floor(L / 10^8)) / 10^7).
inline uint64_t product_digits(uint64_t ah, uint64_t al, uint64_t bh, uint64_t bl) {
  uint64_t s = ah * bl + al * bh + al * bl / bcd::kTen8;  // < 2 x 10^16 + 10^8
  return ah * bh * 10 + s / kTen7;
}

// W1 := W1 x W2, or W1 x W1 when `self` (W2 then holds a copy of W1 and is not read).
template <bool kSelf>
inline void multiply(bool round) {
  uint8_t* pa = reg::at(W1);
  const uint8_t* pb = reg::at(W2);
  reg::Value a = reg::read(pa);
  if ((a.m >> kByte1Shift) == 0) return;
  reg::Value b = kSelf ? a : reg::read(pb);
  if (!kSelf && (b.m >> kByte1Shift) == 0) {
    reg::copy(pa, pb);
    return;
  }
  a.tag ^= b.tag;
  a.exp += b.exp - real::kBias;
  if (a.exp >= kExponentLimit) raise_error(err::kOverflow);
  if (a.exp < 0) {
    reg::write(pa, reg::kZero);
    return;
  }

  uint64_t ah, al, bh, bl;
  bcd::to_bin_halves(a.m, &ah, &al);
  if (kSelf) {
    bh = ah;
    bl = al;
  } else {
    bcd::to_bin_halves(b.m, &bh, &bl);
  }
  uint64_t acc = product_digits(ah, al, bh, bl);
  // A non-zero overflow digit above the 16-digit accumulator: one more shift right.
  uint64_t over = acc >= kTen16;
  acc = rounding::select(over, acc / 10, acc);
  rounding::raise_exponent_by(a, static_cast<int>(over));
  a.m = bcd::from_bin(acc);
  const uint64_t accumulator = a.m;
  if (round) {
    // The rounded digits kept with the binary product, for a division by it.
    const reg::Value result = rounding::round_into(pa, a);
    memo::remember_result(result.m >> reg::kGuardBits, acc);
  } else {
    reg::write(pa, a);
  }
  // W3 as the digit-serial method leaves it, written last: the result does not wait for it.
  reg::write(reg::at(W3), reg::Value{accumulator, 0, 0});
}

}  // namespace

void real_mul() { multiply<false>(true); }
void real_mul_unrounded() { multiply<false>(false); }
void real_mul_self() { multiply<true>(true); }

}  // namespace vexa

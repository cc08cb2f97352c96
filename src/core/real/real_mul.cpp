// Multiplication of W1 by W2. The product is formed in binary from the two 16-digit mantissas;
// the digit-serial accumulator it replaces (add W1 once per multiplier digit, shift right one
// digit between digits, dropping the digit that leaves digit 16) always ends with
// floor(A x B / 10^15), whatever the multiplier digits, since the dropped digits are floors
// of exact divisions by 10.
#include "core/eval/error.h"
#include "core/memory/ram.h"
#include "core/real/bcd.h"
#include "core/real/real.h"
#include "core/real/register_access.h"
#include "core/real/rounding.h"

#include <cstring>

namespace vexa {
namespace {

constexpr int kExponentLimit = 0x100;
constexpr uint64_t kTen7 = 10000000;
constexpr uint64_t kTen15 = 1000000000000000;
constexpr uint64_t kTen16 = 10000000000000000;

// floor(A x B / 10^15) for 16-digit mantissas given as 8-digit halves.
inline uint64_t product_digits(uint64_t ah, uint64_t al, uint64_t bh, uint64_t bl) {
  uint64_t mid = ah * bl + al * bh;  // < 2 x 10^16
  uint64_t mid_high = mid / kTen7;
  uint64_t mid_low = mid % kTen7;
  return ah * bh * 10 + mid_high + (mid_low * bcd::kTen8 + al * bl) / kTen15;
}

void multiply(bool round) {
  uint8_t* a = reg::at(W1);
  const uint8_t* b = reg::at(W2);
  if (a[real::kMantissa] == 0) return;
  if (b[real::kMantissa] == 0) {
    std::memcpy(a, b, ram::kWorkRegSize);
    return;
  }
  a[real::kTag] ^= b[real::kTag];
  int exponent = a[real::kExponent] + b[real::kExponent] - real::kBias;
  if (exponent >= kExponentLimit) raise_error(err::kOverflow);
  if (exponent < 0) {
    reg::set_zero(a);
    return;
  }
  a[real::kExponent] = static_cast<uint8_t>(exponent);

  uint64_t ah, al, bh, bl;
  bcd::to_bin_halves(reg::mant16(a), &ah, &al);
  bcd::to_bin_halves(reg::mant16(b), &bh, &bl);
  uint64_t acc = product_digits(ah, al, bh, bl);
  if (acc >= kTen16) {  // the overflow digit above the 16-digit accumulator
    acc /= 10;
    rounding::raise_exponent(a);
  }
  uint64_t m = bcd::from_bin(acc);

  uint8_t* w3 = reg::at(W3);  // the accumulator, as the digit-serial method leaves it
  reg::clear(w3);
  reg::set_mant16(w3, m);

  if (round)
    rounding::round_into(a, m);
  else
    reg::set_mant16(a, m);
}

}  // namespace

void real_mul() { multiply(true); }
void real_mul_unrounded() { multiply(false); }

}  // namespace vexa

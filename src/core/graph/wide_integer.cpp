/*
 * Calculates with signed integers kept as a magnitude in 32-bit limbs, lowest limb first, beside a
 * sign and an overflow mark. The operators choose between adding and subtracting magnitudes by the
 * signs, and trim() then brings the result to its one normal form, on which the comparisons
 * depend. Limbs above the used count stay zero, so loops may read past the shorter operand.
 * Products pass through a double-length buffer, and the quotient is searched for with
 * multiplications and comparisons alone.
 */
#include "core/graph/wide_integer.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr uint32_t kPow10Step = 1000000000;  // the largest power of ten in a limb
constexpr int kPow10StepDigits = 9;
constexpr int kLimbBits = 32;

}  // namespace

// Leaves a non-zero top limb and no negative zero. Without this, compare_magnitudes() would rank
// numbers wrongly by limb count and compare() would tell 0 from -0.
void WideInt::trim() {
  while (used_ > 0 && limbs_[used_ - 1] == 0) --used_;
  if (used_ == 0) negative_ = false;
}

WideInt WideInt::decimal(uint64_t mantissa, bool negative, int pow10) {
  WideInt r;
  r.limbs_[0] = static_cast<uint32_t>(mantissa);
  r.limbs_[1] = static_cast<uint32_t>(mantissa >> kLimbBits);
  r.used_ = 2;
  r.negative_ = negative;
  r.trim();
  return r.times_pow10(pow10);
}

WideInt WideInt::magnitude() const {
  WideInt r = *this;
  r.negative_ = false;
  return r;
}

WideInt WideInt::negated() const {
  WideInt r = *this;
  // Zero stays non-negative here, since no trim() follows.
  r.negative_ = !negative_ && used_ > 0;
  return r;
}

WideInt WideInt::times_small(uint32_t m) const {
  WideInt r;
  r.negative_ = negative_;
  r.overflow_ = overflow_;
  uint64_t carry = 0;
  for (int i = 0; i < used_; ++i) {
    // A full limb times a full factor plus a full carry is still below 2^64, so the sum cannot
    // wrap.
    uint64_t v = uint64_t{limbs_[i]} * m + carry;
    r.limbs_[i] = static_cast<uint32_t>(v);
    carry = v >> kLimbBits;
  }
  r.used_ = used_;
  if (carry != 0) {
    if (used_ < kLimbs)
      r.limbs_[r.used_++] = static_cast<uint32_t>(carry);
    else
      r.overflow_ = true;
  }
  r.trim();
  return r;
}

WideInt WideInt::times_pow10(int k) const {
  WideInt r = *this;
  // For k = 20 this multiplies twice by 10^9 and leaves a factor of 100. A zero value ends the
  // loop early; rest may then wrap below, which does not matter because the product is zero.
  for (; k >= kPow10StepDigits && !r.is_zero(); k -= kPow10StepDigits) r = r.times_small(kPow10Step);
  uint32_t rest = 1;
  for (; k > 0; --k) rest *= 10;
  return rest == 1 ? r : r.times_small(rest);
}

int WideInt::compare_magnitudes(const WideInt& a, const WideInt& b) {
  if (a.used_ != b.used_) return a.used_ < b.used_ ? -1 : 1;
  for (int i = a.used_ - 1; i >= 0; --i)
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  return 0;
}

WideInt WideInt::add_magnitudes(const WideInt& a, const WideInt& b) {
  WideInt r;
  r.overflow_ = a.overflow_ || b.overflow_;
  int n = std::max(a.used_, b.used_);
  uint64_t carry = 0;
  for (int i = 0; i < n; ++i) {
    uint64_t v = uint64_t{a.limbs_[i]} + b.limbs_[i] + carry;
    r.limbs_[i] = static_cast<uint32_t>(v);
    carry = v >> kLimbBits;
  }
  r.used_ = n;
  if (carry != 0) {
    if (n < kLimbs)
      r.limbs_[r.used_++] = 1;
    else
      r.overflow_ = true;
  }
  r.trim();
  return r;
}

WideInt WideInt::subtract_magnitudes(const WideInt& a, const WideInt& b) {
  WideInt r;
  r.overflow_ = a.overflow_ || b.overflow_;
  int64_t borrow = 0;
  for (int i = 0; i < a.used_; ++i) {
    // A negative difference is stored modulo 2^32 and borrows from the next limb: 0 - 1 gives
    // 0xFFFFFFFF with borrow 1. Since |a| >= |b|, no borrow is left at the end.
    int64_t v = int64_t{a.limbs_[i]} - b.limbs_[i] - borrow;
    borrow = v < 0 ? 1 : 0;
    r.limbs_[i] = static_cast<uint32_t>(v);
  }
  r.used_ = a.used_;
  r.trim();
  return r;
}

WideInt operator+(const WideInt& a, const WideInt& b) {
  if (a.negative_ == b.negative_) {
    WideInt r = WideInt::add_magnitudes(a, b);
    r.negative_ = a.negative_ && !r.is_zero();
    return r;
  }
  // Opposite signs: the larger magnitude keeps its sign.
  bool a_larger = WideInt::compare_magnitudes(a, b) >= 0;
  WideInt r = a_larger ? WideInt::subtract_magnitudes(a, b) : WideInt::subtract_magnitudes(b, a);
  r.negative_ = (a_larger ? a.negative_ : b.negative_) && !r.is_zero();
  return r;
}

WideInt operator-(const WideInt& a, const WideInt& b) { return a + b.negated(); }

WideInt operator*(const WideInt& a, const WideInt& b) {
  WideInt r;
  r.overflow_ = a.overflow_ || b.overflow_;
  if (a.is_zero() || b.is_zero()) return r;
  // A product has at least this many limbs, so it certainly cannot fit. One limb more is possible
  // and is tested after the multiplication.
  if (a.used_ + b.used_ - 1 > WideInt::kLimbs) {
    r.overflow_ = true;
    return r;
  }
  uint32_t acc[2 * WideInt::kLimbs] = {};
  for (int i = 0; i < a.used_; ++i) {
    uint64_t carry = 0;
    for (int j = 0; j < b.used_; ++j) {
      // The largest possible sum, (2^32 - 1)^2 + 2 (2^32 - 1), is exactly 2^64 - 1.
      uint64_t v = uint64_t{a.limbs_[i]} * b.limbs_[j] + acc[i + j] + carry;
      acc[i + j] = static_cast<uint32_t>(v);
      carry = v >> kLimbBits;
    }
    // Earlier rows have not reached this limb, so the carry is assigned, not added.
    acc[i + b.used_] = static_cast<uint32_t>(carry);
  }
  int n = a.used_ + b.used_;
  while (n > 0 && acc[n - 1] == 0) --n;
  if (n > WideInt::kLimbs) {
    r.overflow_ = true;
    return r;
  }
  std::copy(acc, acc + n, r.limbs_);
  r.used_ = n;
  r.negative_ = a.negative_ != b.negative_;
  r.trim();
  return r;
}

int compare(const WideInt& a, const WideInt& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
  int m = WideInt::compare_magnitudes(a, b);
  return a.negative_ ? -m : m;
}

int WideInt::rounded_quotient(const WideInt& d, int cap) const {
  // floor((2 this + d) / (2 d)): the largest q with 2 d q <= 2 this + d, found bit by bit.
  const WideInt two = decimal(2, false, 0);
  const WideInt target = two * *this + d;
  const WideInt step = two * d;
  int q = 0;
  // Bit 20 is enough for the largest cap. Candidates above the cap are skipped, so q stops at it.
  // For 7 / 2 the target is 16 and the step 4, giving q = 4, which is 3.5 rounded up.
  for (int bit = 20; bit >= 0; --bit) {
    int next = q | (1 << bit);
    if (next > cap) continue;
    if (compare(step.times_small(static_cast<uint32_t>(next)), target) <= 0) q = next;
  }
  return q;
}

}  // namespace vexa

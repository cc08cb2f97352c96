// Signed integers of up to 2560 bits, for the exact intersection arithmetic of the clipping:
// the coordinates of a segment, the range and the scales as integers of one decimal unit each,
// which span up to 10^211, and the products of a few of them. A result that would not fit sets
// the overflow mark, which every later result carries on.
#pragma once
#include <cstdint>

namespace vexa {

class WideInt {
 public:
  static constexpr int kLimbs = 80;  // 32 bits each

  WideInt() = default;
  // mantissa x 10^pow10 (pow10 >= 0), negated when `negative`.
  static WideInt decimal(uint64_t mantissa, bool negative, int pow10);

  bool is_zero() const { return used_ == 0; }
  bool negative() const { return negative_; }
  bool overflow() const { return overflow_; }
  WideInt magnitude() const;
  WideInt negated() const;
  WideInt times_pow10(int k) const;

  friend WideInt operator+(const WideInt& a, const WideInt& b);
  friend WideInt operator-(const WideInt& a, const WideInt& b);
  friend WideInt operator*(const WideInt& a, const WideInt& b);
  // -1, 0 or 1 as a < b, a == b, a > b.
  friend int compare(const WideInt& a, const WideInt& b);

  // this / d rounded half up, for this >= 0 and d > 0; `cap` when the quotient is `cap` or
  // more (cap at most 2^20).
  int rounded_quotient(const WideInt& d, int cap) const;

 private:
  uint32_t limbs_[kLimbs] = {};
  int used_ = 0;  // limbs up to the highest non-zero one
  bool negative_ = false;
  bool overflow_ = false;

  void trim();
  WideInt times_small(uint32_t m) const;
  static int compare_magnitudes(const WideInt& a, const WideInt& b);
  static WideInt add_magnitudes(const WideInt& a, const WideInt& b);
  static WideInt subtract_magnitudes(const WideInt& a, const WideInt& b);  // |a| >= |b|
};

}  // namespace vexa

// The decimal rotation kernel: rotation (angle to sine and cosine) and vectoring (a pair to
// its angle), circular or hyperbolic.
//
// Fixed point: an angle of magnitude class b (b zeros between the point and its first
// significant digit) is held with 16 + b decimals, so that its 16 mantissa digits are kept.
// In rotation the cosine is held with 16 decimals and the sine, like the angle, with 16 + b. In
// vectoring x carries two guard digits below the 16 of its mantissa and y the same scale
// shifted by b. Shifting right is truncation toward zero, as on a sign-and-magnitude BCD
// register.
#include "core/real/trig_kernel.h"

#include <array>

#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {

namespace {

using trig::kPositions;

// Table A entry for position k at the scale of magnitude class b: the entry shifted right
// k-1-b digits, rounded half up on the last digit kept.
constexpr std::array<std::array<std::array<int64_t, 2>, kPositions + 1>, kPositions> make_angles() {
  std::array<std::array<std::array<int64_t, 2>, kPositions + 1>, kPositions> t{};
  for (int b = 0; b < kPositions; ++b) {
    for (int k = b + 1; k <= kPositions; ++k) {
      for (int col = 0; col < 2; ++col) {
        const int shift = k - 1 - b;
        const uint64_t half = shift >= 1 ? 5 * kPow10[shift - 1] : 0;
        t[b][k][col] = int64_t((kTrigTableA[k - 1][col] + half) / kPow10[shift]);
      }
    }
  }
  return t;
}
constexpr auto kAngles = make_angles();

// Table B entry at the scale of 16 decimals (the hyperbolic entries have 15).
inline uint64_t gain_start(int b, bool hyperbolic) {
  return hyperbolic ? kTrigTableB[b][trig::kHyperbolicColumn] * 10 : kTrigTableB[b][trig::kCircular];
}

// The gain table is built for five double rotations per position; a position with digit d
// rotates about d times, so (11 - d) / 2 compensating factors are taken off.
inline constexpr int kGainDigits = 11;

// v / 10^n, truncated toward zero.
inline int64_t shift_right(int64_t v, int n) {
  return v / int64_t(kPow10[n]);
}

// Magnitude class of a value below 1: zeros between the point and the first digit.
inline int magnitude_class(int exp) { return exp >= 0 ? 0 : -exp - 1; }

}  // namespace

KernelDecomposition trig_decompose(const Digits& theta, bool hyperbolic) {
  const int col = hyperbolic ? trig::kHyperbolicColumn : trig::kCircular;
  KernelDecomposition d;
  d.b = magnitude_class(theta.exp);
  const auto& angles = kAngles[d.b];
  // Non-restoring: at each position the residual is stepped until it changes sign.
  int64_t r = int64_t(theta.man);
  for (int k = d.b + 1; k <= kPositions; ++k) {
    const int64_t a = angles[k][col];
    const int s = r >= 0 ? 1 : -1;
    int n = 0;
    do {
      r -= s * a;
      ++n;
    } while (s > 0 ? r >= 0 : r < 0);
    d.digit[k] = n;
    d.dir[k] = s;
    if (k < kPositions) {
      if (n % 2 != 0) {
        r += s * a;  // one step back: all positions but the last rotate an even number of times
        d.count[k] = n - 1;
      } else {
        d.count[k] = n;
      }
    } else if (r < 0) {
      r += a;
      d.count[k] = s > 0 ? n - 1 : n;
    } else {
      d.count[k] = n;
    }
  }
  d.residual = r;
  return d;
}

KernelPair trig_rotate_digits(const Digits& theta, bool hyperbolic) {
  const KernelDecomposition d = trig_decompose(theta, hyperbolic);
  const int b = d.b;
  set_ram_byte(ram::kTrigMagnitude, static_cast<uint8_t>(b));

  // Gain: the inverse of the gain of the rotations below.
  int64_t g = int64_t(gain_start(b, hyperbolic));
  for (int k = b + 1; k <= kPositions; ++k) {
    const int times = d.digit[k] <= kGainDigits ? (kGainDigits - d.digit[k]) / 2 : 0;
    for (int i = 0; i < times; ++i) {
      const int64_t step = shift_right(g, 2 * k);
      g = hyperbolic ? g - step : g + step;
    }
  }

  // The residual angle is applied to first order, then the rotations.
  int64_t x = g;
  int64_t y = int64_t((unsigned __int128)(uint64_t)g * (uint64_t)d.residual / kPow10[trig::kDecimals]);
  for (int k = b + 1; k <= kPositions; ++k) {
    const int s = d.dir[k];
    for (int i = 0; i < d.count[k]; ++i) {
      const int64_t dx = shift_right(y, k + b);
      const int64_t dy = shift_right(x, k - b);
      x = hyperbolic ? x + s * dx : x - s * dx;
      y += s * dy;
    }
  }
  KernelPair out;
  out.sine = digits_from_fixed(uint64_t(y < 0 ? -y : y), trig::kDecimals + b, y < 0);
  out.cosine = digits_from_fixed(uint64_t(x < 0 ? -x : x), trig::kDecimals, x < 0);
  return out;
}

void trig_rotate() {
  const bool hyperbolic = (ram_byte(ram::kTrigFlags) & trig::kHyperbolic) != 0;
  const Digits theta = reg_digits(W1);
  if (theta.man == 0 || theta.exp < trig::kSmallestExponent) {
    reg_set_small(W2, 1);  // sine = theta stays in W1
    return;
  }
  const KernelPair p = trig_rotate_digits(theta, hyperbolic);
  set_reg_digits(W1, p.cosine);
  real_normalize();
  reg_copy(W2, W1);
  set_reg_digits(W1, p.sine);
  real_normalize();
}

void trig_vector() {
  const uint8_t flags = ram_byte(ram::kTrigFlags);
  const bool hyperbolic = (flags & trig::kHyperbolic) != 0;
  const int col = hyperbolic ? trig::kHyperbolicColumn : trig::kCircular;
  const Digits y0 = reg_digits(W1);
  const Digits x0 = reg_digits(W2);
  if (y0.man != 0) {
    real_div();
    const Digits q = reg_digits(W1);
    if (q.exp >= trig::kSmallestExponent) {
      const int b = magnitude_class(q.exp);
      set_ram_byte(ram::kTrigMagnitude, static_cast<uint8_t>(b));
      const auto& angles = kAngles[b];
      // x with its 16 digits and two guard digits; y at the same scale shifted by b.
      int64_t x = int64_t(x0.man * kPow10[trig::kVectorGuard]);
      const int yshift = y0.exp - x0.exp + trig::kVectorGuard + b;
      int64_t y = yshift >= 0 ? int64_t(y0.man * kPow10[yshift]) : int64_t(y0.man / kPow10[-yshift]);
      int64_t sum = 0;
      for (int k = b + 1; k <= kPositions; ++k) {
        int n = 0;
        for (;;) {
          const int64_t dy = shift_right(x, k - b);
          if (y - dy < 0) break;
          const int64_t dx = shift_right(y, k + b);
          x = hyperbolic ? x - dx : x + dx;
          y -= dy;
          ++n;
        }
        sum += n * angles[k][col];
      }
      // The final y/x is the remaining angle to first order.
      const int xdec = kMantDigits - 1 + trig::kVectorGuard;
      set_reg_digits(W1, digits_from_fixed(uint64_t(y), xdec + b));
      set_reg_digits(W2, digits_from_fixed(uint64_t(x), xdec));
      if (y > 0) {
        real_div();
        sum += int64_t(fixed_from_digits(reg_digits(W1), trig::kDecimals + b));
      }
      set_reg_digits(W1, digits_from_fixed(uint64_t(sum), trig::kDecimals + b));
      real_normalize();
    }
  }
  if (flags & trig::kNegate) real_negate();
}

}  // namespace vexa

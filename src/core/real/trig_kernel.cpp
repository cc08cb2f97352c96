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
#include <utility>

#include "core/base/error.h"
#include "core/memory/error_state.h"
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

// The gain table is built for five double rotations per position; a position with digit d
// rotates about d times, so (11 - d) / 2 compensating factors are taken off.
inline constexpr int kGainDigits = 11;

// Largest shift of y in vectoring for a pair with y <= x.
inline constexpr int kMaxVectorShift = 2;

// v / 10^n for a constant n, truncated toward zero.
template <int N>
inline int64_t shift_right(int64_t v) {
  return v / int64_t(kPow10[N]);
}

// Magnitude class of a value below 1: zeros between the point and the first digit.
inline int magnitude_class(int exp) { return exp >= 0 ? 0 : -exp - 1; }

// The steps of one rotation, as KernelDecomposition without its initialisation: only the
// positions of the magnitude class are written, and only those are read.
struct RotationSteps {
  int digit[kPositions + 1];
  int dir[kPositions + 1];
  int count[kPositions + 1];
  int64_t residual;
};

// Position K of the decomposition for magnitude class B in table column Col.
template <int B, int Col, int K, class Steps>
inline void decompose_position(int64_t& r, Steps& d) {
  constexpr int64_t a = kAngles[B][K][Col];
  const int s = r >= 0 ? 1 : -1;
  // Steps until the residual changes sign: below 0 going down, at or above 0 going up.
  const int n = s > 0 ? int(r / a) + 1 : int((-r + a - 1) / a);
  r -= s * n * a;
  d.digit[K] = n;
  d.dir[K] = s;
  if constexpr (K < kPositions) {
    if (n % 2 != 0) {
      r += s * a;  // one step back: all positions but the last rotate an even number of times
      d.count[K] = n - 1;
    } else {
      d.count[K] = n;
    }
  } else {
    if (r < 0) {
      r += a;
      d.count[K] = s > 0 ? n - 1 : n;
    } else {
      d.count[K] = n;
    }
  }
}

template <int B, int Col>
void decompose(int64_t r, KernelDecomposition& d) {
  for_each_position<B + 1, kPositions + 1>([&](auto kc) { decompose_position<B, Col, kc>(r, d); });
  d.residual = r;
}

// floor(g x u / 10^16). For factors of at most 17 digits from 8-digit halves,
// g x u = H 10^16 + M 10^8 + L, so that the quotient is H + floor((M + floor(L / 10^8)) / 10^8)
// with every partial sum in one word; larger factors take the double-word product.
inline uint64_t scaled_product(uint64_t g, uint64_t u) {
  constexpr uint64_t kHalf = kPow10[trig::kDecimals / 2];
  constexpr uint64_t kFactorLimit = kPow10[kMantDigits + 1];
  if (g >= kFactorLimit || u >= kMantLimit) [[unlikely]]
    return uint64_t((unsigned __int128)g * u / kPow10[trig::kDecimals]);
  const uint64_t gh = g / kHalf, gl = g % kHalf, uh = u / kHalf, ul = u % kHalf;
  const uint64_t middle = gh * ul + gl * uh + gl * ul / kHalf;  // below 1.2 x 10^17
  return gh * uh + middle / kHalf;
}

// Gain and rotations for magnitude class B.
template <int B, bool Hyperbolic>
void rotate(int64_t r, int64_t& x_out, int64_t& y_out) {
  RotationSteps d;
  constexpr int col = Hyperbolic ? trig::kHyperbolicColumn : trig::kCircular;
  // Decomposition and gain, position by position: the gain is the inverse of the gain of the
  // rotations below. g and x stay positive (a cosine or cosh, scaled): shifted as unsigned.
  uint64_t g = Hyperbolic ? kTrigTableB[B][col] * 10 : kTrigTableB[B][col];
  for_each_position<B + 1, kPositions + 1>([&](auto kc) {
    constexpr int k = kc;
    decompose_position<B, col, k>(r, d);
    const int times = d.digit[k] <= kGainDigits ? (kGainDigits - d.digit[k]) / 2 : 0;
    for (int i = 0; i < times; ++i) {
      const uint64_t step = div_pow10_fast<2 * k>(g);
      g = Hyperbolic ? g - step : g + step;
    }
  });
  d.residual = r;
  // The residual angle is applied to first order, then the rotations.
  uint64_t x = g;
  int64_t y = int64_t(scaled_product(g, uint64_t(d.residual)));
  for_each_position<B + 1, kPositions + 1>([&](auto kc) {
    constexpr int k = kc;
    const int n = d.count[k];
    const bool forward = d.dir[k] > 0;
    for (int i = 0; i < n; ++i) {
      const int64_t dx = shift_right<k + B>(y);
      const int64_t dy = int64_t(div_pow10_fast<k - B>(x));
      // circular: (x - s dx, y + s dy); hyperbolic: (x + s dx, y + s dy)
      x = (forward != Hyperbolic) ? x - uint64_t(dx) : x + uint64_t(dx);
      y = forward ? y + dy : y - dy;
    }
  });
  x_out = int64_t(x);
  y_out = y;
}

// Vectoring for magnitude class B: restoring steps at each position; returns the angle turned,
// with 16 + B decimals.
template <int B, bool Hyperbolic>
int64_t vector(int64_t& x_io, int64_t& y_io) {
  constexpr int col = Hyperbolic ? trig::kHyperbolicColumn : trig::kCircular;
  // Both stay non-negative: x is a scaled cosine (cosh), y is never left below zero.
  uint64_t x = uint64_t(x_io), y = uint64_t(y_io);
  int64_t sum = 0;
  for_each_position<B + 1, kPositions + 1>([&](auto kc) {
    constexpr int k = kc;
    int64_t n = 0;
    for (;;) {
      const uint64_t dy = div_pow10_fast<k - B>(x);
      if (y < dy) break;
      const uint64_t dx = div_pow10_fast<k + B>(y);
      x = Hyperbolic ? x - dx : x + dx;
      y -= dy;
      ++n;
    }
    sum += n * kAngles[B][k][col];
  });
  x_io = int64_t(x);
  y_io = int64_t(y);
  return sum;
}

// Per magnitude class: {decompose circular, decompose hyperbolic}, {rotate circular, ...}.
using DecomposeFn = void (*)(int64_t, KernelDecomposition&);
using RotateFn = void (*)(int64_t, int64_t&, int64_t&);
template <int... B>
constexpr std::array<std::array<DecomposeFn, 2>, kPositions> decompose_table(std::integer_sequence<int, B...>) {
  return {{{decompose<B, trig::kCircular>, decompose<B, trig::kHyperbolicColumn>}...}};
}
template <int... B>
constexpr std::array<std::array<RotateFn, 2>, kPositions> rotate_table(std::integer_sequence<int, B...>) {
  return {{{rotate<B, false>, rotate<B, true>}...}};
}
using VectorFn = int64_t (*)(int64_t&, int64_t&);
template <int... B>
constexpr std::array<std::array<VectorFn, 2>, kPositions> vector_table(std::integer_sequence<int, B...>) {
  return {{{vector<B, false>, vector<B, true>}...}};
}
constexpr auto kVector = vector_table(std::make_integer_sequence<int, kPositions>{});
constexpr auto kDecompose = decompose_table(std::make_integer_sequence<int, kPositions>{});
constexpr auto kRotate = rotate_table(std::make_integer_sequence<int, kPositions>{});

}  // namespace

KernelDecomposition trig_decompose(const Digits& theta, bool hyperbolic) {
  KernelDecomposition d;
  d.b = magnitude_class(theta.exp);
  kDecompose[d.b][hyperbolic ? 1 : 0](int64_t(theta.man), d);
  return d;
}

KernelPair trig_rotate_digits(const Digits& theta, bool hyperbolic) {
  const int b = magnitude_class(theta.exp);
  set_ram_byte(ram::kTrigMagnitude, static_cast<uint8_t>(b));
  int64_t x = 0, y = 0;
  kRotate[b][hyperbolic ? 1 : 0](int64_t(theta.man), x, y);
  KernelPair out;
  out.sine = digits_from_fixed(uint64_t(y < 0 ? -y : y), trig::kDecimals + b, y < 0);
  out.cosine = digits_from_fixed(uint64_t(x < 0 ? -x : x), trig::kDecimals, x < 0);
  return out;
}

void trig_rotate() {
  accept_operand(W1);
  trig_rotate_angle(reg_digits(W1));
}

void trig_rotate_angle(const Digits& theta) {
  const bool hyperbolic = (ram_byte(ram::kTrigFlags) & trig::kHyperbolic) != 0;
  if (theta.man == 0 || theta.exp < trig::kSmallestExponent) {
    set_reg_normalized(W1, theta);  // sine = theta
    reg_set_small(W2, 1);
    return;
  }
  const KernelPair p = trig_rotate_digits(theta, hyperbolic);
  set_reg_normalized(W2, p.cosine);
  set_reg_normalized(W1, p.sine);
}

void trig_vector() {
  accept_operand(W1);
  accept_operand(W2);
  const uint8_t flags = ram_byte(ram::kTrigFlags);
  const bool hyperbolic = (flags & trig::kHyperbolic) != 0;
  Digits y0 = reg_digits(W1);
  Digits x0 = reg_digits(W2);
  normalize_digits(y0);
  normalize_digits(x0);
  if (y0.man != 0) {
    // Decimal exponent of y/x; with y <= x the scale shift of y below is 1 or 2.
    const int ratio_exp = y0.exp - x0.exp - (y0.man < x0.man ? 1 : 0);
    const int yshift = y0.exp - x0.exp + trig::kVectorGuard + magnitude_class(ratio_exp);
    // A pair out of order (never passed by the callers, possible only from digits that are
    // not BCD): atanh has no value from a ratio of 1 on, and the circular case is not rotated.
    const bool above_one = y0.exp > x0.exp || (y0.exp == x0.exp && y0.man > x0.man);
    const bool equal = y0.exp == x0.exp && y0.man == x0.man;
    if (hyperbolic && (above_one || equal)) raise_error(err::kDomain);
    if (ratio_exp < trig::kSmallestExponent || x0.man == 0 || above_one || yshift < 0 || yshift > kMaxVectorShift) {
      real_div();
    } else {
      const int b = magnitude_class(ratio_exp);
      set_ram_byte(ram::kTrigMagnitude, static_cast<uint8_t>(b));
      // x with its 16 digits and two guard digits; y at the same scale shifted by b.
      int64_t x = int64_t(x0.man * kPow10[trig::kVectorGuard]);
      int64_t y = int64_t(y0.man * kPow10[yshift]);
      int64_t sum = kVector[b][hyperbolic ? 1 : 0](x, y);
      // The final y/x is the remaining angle to first order.
      const int xdec = kMantDigits - 1 + trig::kVectorGuard;
      set_reg_digits(W1, digits_from_fixed(uint64_t(y), xdec + b));
      set_reg_digits(W2, digits_from_fixed(uint64_t(x), xdec));
      if (y > 0) {
        real_div();
        sum += int64_t(fixed_from_digits(reg_digits(W1), trig::kDecimals + b));
      }
      set_reg_normalized(W1, digits_from_fixed(uint64_t(sum), trig::kDecimals + b));
    }
  }
  if (flags & trig::kNegate) negate_reg(W1);
}

}  // namespace vexa

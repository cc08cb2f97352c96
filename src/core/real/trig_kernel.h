// The decimal rotation kernel shared by the circular and hyperbolic functions and by the
// logarithm near one: a digit-by-digit CORDIC on fixed-point mantissas, with a table of
// arctangents and inverse hyperbolic tangents of 10^-k (Table A) and a table of gain
// compensations (Table B).
#pragma once
#include <cstdint>

#include "core/real/log_trig_digits.h"
#include "core/real/trig_tables.h"

namespace vexa {

namespace trig {
// Kernel flag byte (ram::kTrigFlags).
inline constexpr uint8_t kHyperbolic = 0x80;   // hyperbolic instead of circular mode
inline constexpr uint8_t kExchange = 0x08;     // rotation: exchange sine and cosine at the end
inline constexpr uint8_t kNegate = 0x08;       // vectoring: negate the resulting angle
inline constexpr uint8_t kSineNegative = 0x01;
inline constexpr uint8_t kCosineNegative = 0x02;

// Angles below 10^-8 skip the kernel.
inline constexpr int kSmallestExponent = -kPositions;  // below 10^-8 the kernel is skipped

// Fixed-point scale of the kernel: 16 decimals, shifted by the magnitude class b.
inline constexpr int kDecimals = 16;
// Extra digits the vectoring kernel carries below the register's 16.
inline constexpr int kVectorGuard = 2;
}  // namespace trig

// Rotation. W1: the angle theta, 0 <= theta < 1 (circular: at most pi/4), radians. The flag
// byte chooses the mode. W1 := sin theta (sinh), W2 := cos theta (cosh), normalised and rounded
// to 13 digits. Below 10^-8 the kernel is skipped: sine = theta, cosine = 1. The magnitude
// class of theta is left at ram::kTrigMagnitude.
void trig_rotate();
// The same for an angle given in digit form (W1 is not read).
void trig_rotate_angle(const Digits& theta);

// Vectoring. W1: y, W2: x, with 0 <= y <= x and x > 0. The flag byte chooses the mode.
// W1 := atan(y/x) or atanh(y/x), normalised and rounded, negated when the flag byte has
// trig::kNegate. Below a ratio of 10^-8 the result is y/x. X: W2, W3.
void trig_vector();

// The decomposition of a rotation angle: per position k = b+1 to 8 (index k) the digit d_k
// (steps until the residual changed sign), the direction s_k (+1 or -1) and the rotation count
// r_k; and the residual left after position 8, with 16 + b decimals.
struct KernelDecomposition {
  int b = 0;
  int digit[trig::kPositions + 1] = {};
  int dir[trig::kPositions + 1] = {};
  int count[trig::kPositions + 1] = {};
  int64_t residual = 0;
};
KernelDecomposition trig_decompose(const Digits& theta, bool hyperbolic);

// The kernel in digit form, for the routines that need both outputs without the registers.
// theta: 0 < theta < 1 with theta.exp >= -8. Returns sine and cosine as Digits, not rounded.
struct KernelPair {
  Digits sine;
  Digits cosine;
};
KernelPair trig_rotate_digits(const Digits& theta, bool hyperbolic);

}  // namespace vexa

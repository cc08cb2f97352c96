// Columns and T values of a plot.
#include "core/graph/plot_steps.h"

#include <cstring>

#include "core/graph/pixel_coordinates.h"
#include "core/graph/step_count.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

// Xres 3 gives 94 / 3 + 1 = 32 steps, ending at column 96; Xres 7 gives 14, ending at 98.
constexpr int kLastColumnStep = 94;

// The largest real, 9.999999999999 x 10^99, with the sign of W1.
void hold_at_largest_real() {
  bool negative = real_is_negative(W1);
  uint8_t* w = ram_ptr(W1);
  w[real::kExponent] = real::kMaxExponent;
  std::memset(w + real::kMantissa, 0x99, real::kLastByte - real::kMantissa);
  w[real::kLastByte] = 0x90;
  w[real::kGuard] = 0;
  w[real::kTag] = negative ? real::kSign : 0;
}

}  // namespace

int plot_xres() {
  int r = ram_byte(ram::kXres + real::kMantissa) >> 4;
  if (r < 1) return 1;
  return r > kMaxXres ? kMaxXres : r;
}

int column_steps(int xres) { return kLastColumnStep / xres + 1; }

void column_x(int c) {
  if (c == 0) {
    real_load(W1, ram::kXmin);
  } else {
    x_of_pixel_w1(c);
    // The exponent is tested before packing, while W1 can still hold one beyond the stored range.
    if (ram_byte(W1 + real::kExponent) > real::kMaxExponent) hold_at_largest_real();
  }
  real_pack();
}

int t_value_count() { return step_count(ram_ptr(ram::kTmin), ram_ptr(ram::kTmax), ram_ptr(ram::kTstep)); }

bool t_value(int k) {
  // Multiplying by k afresh, instead of adding Tstep repeatedly, keeps rounding errors from piling
  // up.
  real_from_int(W1, k);
  real_load(W2, ram::kTstep);
  real_mul();
  real_load(W2, ram::kTmin);
  real_add();
  // Rounding serves the comparison alone; W4 keeps the full T for the caller.
  reg_copy(W4, W1);
  real_round_sig10();
  real_load(W2, ram::kTmax);
  int order = real_compare();
  bool backwards = ram_byte(ram::kTstep + real::kLastByte) & real::kSign;
  // Equality passes, so Tmax itself is plotted: with Tmin 0, Tstep 0.5 and Tmax 1, k = 2 is
  // accepted and k = 3 refused.
  if (order == (backwards ? real::kLess : real::kGreater)) return false;
  reg_copy(W1, W4);
  // Beyond the largest real T has passed any Tmax.
  if (ram_byte(W1 + real::kExponent) > real::kMaxExponent) return false;
  real_pack();
  return true;
}

}  // namespace vexa

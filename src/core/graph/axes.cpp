// Axes, ticks and grid.
#include "core/graph/axes.h"

#include "core/graph/pixel_coordinates.h"
#include "core/graph/scales.h"
#include "core/graph/step_count.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

// Zero in stored form, for the pixel conversions that take a number by its bytes.
constexpr uint8_t kZero[ram::kRealSize] = {real::kBias, 0, 0, 0, 0, 0, 0, 0};

// A nonzero number has a nonzero leading digit, so the first mantissa byte decides.
bool stored_zero(int off) { return ram_byte(off + real::kMantissa) == 0; }
bool stored_negative(int off) { return ram_byte(off + real::kLastByte) & real::kSign; }
bool stored_positive(int off) { return !stored_zero(off) && !stored_negative(off); }

// min <= 0 <= max.
bool zero_in(int min, int max) { return !stored_positive(min) && !stored_negative(max); }

// The result describes `a` relative to `b`: kLess means a < b. W1 and W2 are overwritten.
int compare_bytes(const uint8_t* a, int b) {
  real_load_bytes(W1, a);
  real_load(W2, b);
  return real_compare();
}

// Tick positions along one axis, spacing |scl|, into `ticks` (a full line when the spacing is
// narrower than one pixel).
template <size_t N>
void plan_ticks(int scl, int min, int max, int scale, int (*to_pixel)(const uint8_t*), std::bitset<N>& ticks) {
  uint8_t spacing[ram::kRealSize];
  real_load(W1, scl);
  real_abs();
  // A spacing of zero means no ticks, and it must not reach the division below.
  if (real_is_zero(W1)) return;
  real_store_bytes(spacing);
  // One pixel is 1 / scale wide.
  reg_set_small(W1, 1);
  real_load(W2, scale);
  real_div();
  reg_copy(W2, W1);
  real_load_bytes(W1, spacing);
  // With 5 pixels to the unit a pixel is 0.2 wide, so a spacing of 0.1 sets every position.
  if (real_compare() == real::kLess) {
    ticks.set();
    return;
  }
  // The first multiple at or above min: k0 = -floor(-min / spacing).
  uint8_t k0[ram::kRealSize], first[ram::kRealSize], tick[ram::kRealSize];
  // For min -10 and spacing 3 the quotient is -3.33; negated, floored and negated again it gives
  // k0 = -3, so the first tick is at -9.
  real_load(W1, min);
  real_load_bytes(W2, spacing);
  real_div();
  real_negate();
  real_floor();
  real_negate();
  real_store_bytes(k0);
  real_load_bytes(W1, k0);
  real_load_bytes(W2, spacing);
  real_mul();
  real_store_bytes(first);
  int count = step_count(first, ram_ptr(max), spacing);
  for (int j = 0; j < count; ++j) {
    // Each tick is computed afresh as (k0 + j) * spacing, so rounding errors do not add up along
    // the axis.
    real_load_bytes(W1, k0);
    real_from_int(W2, j);
    real_add();
    real_load_bytes(W2, spacing);
    real_mul();
    real_store_bytes(tick);
    // Rounding may leave a tick just outside the window. One below min is skipped; one above max
    // ends the loop, since ticks only increase.
    if (compare_bytes(tick, min) == real::kLess) continue;
    if (compare_bytes(tick, max) == real::kGreater) break;
    int p = to_pixel(tick);
    // bitset::set throws for a position past its end, so such a pixel is dropped.
    if (p < static_cast<int>(N)) ticks.set(p);
  }
}

}  // namespace

AxesPlan plan_axes() {
  // Must come first, because the pixel conversions and the tick spacing test use the scales.
  compute_scales(ScaleVariant::kGraph);
  AxesPlan plan{};
  plan.x_axis = zero_in(ram::kYmin, ram::kYmax);
  if (plan.x_axis) {
    plan.x_axis_row = y_to_pixel_of(kZero);
    // Ticks sit in the row after the axis, or in the row before it when the axis is on the last
    // row.
    plan.x_tick_row = plan.x_axis_row == kGraphRows - 1 ? plan.x_axis_row - 1 : plan.x_axis_row + 1;
  } else {
    // With the axis outside the window, ticks go along an edge: row 0 when all y values are
    // positive, otherwise the last row.
    plan.x_tick_row = stored_positive(ram::kYmin) ? 0 : kGraphRows - 1;
  }
  plan.y_axis = zero_in(ram::kXmin, ram::kXmax);
  if (plan.y_axis) {
    plan.y_axis_column = x_to_pixel_of(kZero);
    plan.y_tick_column =
        plan.y_axis_column == kGraphColumns - 1 ? plan.y_axis_column - 1 : plan.y_axis_column + 1;
  } else {
    plan.y_tick_column = stored_positive(ram::kXmin) ? 0 : kGraphColumns - 1;
  }
  plan_ticks(ram::kXscl, ram::kXmin, ram::kXmax, ram::kPixelScaleX, x_to_pixel_of, plan.x_ticks);
  plan_ticks(ram::kYscl, ram::kYmin, ram::kYmax, ram::kPixelScaleY, y_to_pixel_of, plan.y_ticks);
  return plan;
}

void paint_axes(const AxesPlan& plan, int first_column, int last_column) {
  // Clamping keeps the unchecked bitset indexing below within bounds.
  if (first_column < 0) first_column = 0;
  if (last_column > kGraphColumns - 1) last_column = kGraphColumns - 1;
  auto in_window = [&](int x) { return x >= first_column && x <= last_column; };
  for (int x = first_column; x <= last_column; ++x) {
    if (plan.x_axis) pixel_op(x, plan.x_axis_row, pixel::kSet);
    if (plan.x_ticks[x]) pixel_op(x, plan.x_tick_row, pixel::kSet);
  }
  for (int y = 0; y < kGraphRows; ++y) {
    // This loop runs over rows, so the column must be tested against the window here.
    if (plan.y_axis && in_window(plan.y_axis_column)) pixel_op(plan.y_axis_column, y, pixel::kSet);
    if (plan.y_ticks[y] && in_window(plan.y_tick_column)) pixel_op(plan.y_tick_column, y, pixel::kSet);
  }
  if (!flag(flags::kGridOn)) return;
  for (int x = first_column; x <= last_column; ++x) {
    // Grid points lie where a tick column crosses a tick row.
    if (!plan.x_ticks[x]) continue;
    for (int y = 0; y < kGraphRows; ++y)
      if (plan.y_ticks[y]) pixel_op(x, y, pixel::kSet);
  }
}

void draw_axes() {
  AxesPlan plan = plan_axes();
  // A named object, so it lives until the painting is done.
  PermanentDrawing permanent;
  paint_axes(plan, 0, kGraphColumns - 1);
}

}  // namespace vexa

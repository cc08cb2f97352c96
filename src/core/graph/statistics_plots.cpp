// The statistics plots over the graph: Hist (bars of the summed frequencies), Scatter (one
// pixel per point) and xyLine (the points joined in list order). Each first makes the graph
// current; the bars and lines are clipped to the range like any segment, and a break request
// is taken between bars and between points.
#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/tokens.h"
#include "core/eval/variables.h"
#include "core/graph/graph_commands.h"
#include "core/graph/pixels.h"
#include "core/graph/world.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/memory/stored_real.h"
#include "core/real/real.h"

namespace vexa::graph {
namespace {

constexpr int kMaxBars = 36;

void test_break() {
  core_tick_check();
  if (flag(flags::kBreak)) raise_error(err::kBreak);
}

// The segment from (x1, y1) to (x2, y2), all four stored reals in RAM.
void segment(int x1, int y1, int x2, int y2) {
  point_push(x1);
  point_push(y1);
  point_push(x2);
  point_push(y2);
  world_segment();
}

int compare_stored(int a, int b) {
  real_load(W1, a);
  real_load(W2, b);
  return real_compare();
}

// k = ceiling((Xmax - Xmin) / |Xscl|), which must be 1-36 (error 0x96, also for Xscl = 0).
int bar_count() {
  real_load(W1, ram::kXscl);
  if (real_is_zero(W1)) raise_error(err::kInvalidValue);
  real_load(W1, ram::kXmax);
  real_load(W2, ram::kXmin);
  real_sub();
  real_load(W2, ram::kXscl);
  set_ram_byte(W2 + real::kTag, 0);
  real_div();
  real_negate();
  real_floor();
  real_negate();
  real_from_int(W2, kMaxBars);
  if (real_is_negative(W1) || real_is_zero(W1) || real_compare() == real::kGreater) {
    raise_error(err::kInvalidValue);
  }
  return static_cast<int>(real_to_uint());
}

// Height of the current bar: the y values (frequencies, non-negative integers, error 0x98)
// of the points with left <= x < right.
void bar_height(int n) {
  store_decimal_real(ram::kHistHeight, "0");
  for (int i = 1; i <= n; ++i) {
    int x = ram::stat_point_x(i);
    if (compare_stored(x, ram::kHistLeft) == real::kLess) continue;
    if (compare_stored(x, ram::kHistRight) != real::kLess) continue;
    real_load(W1, ram::stat_point_y(i));
    if (!real_is_nonneg_integer()) raise_error(err::kStatData);
    reg_copy(W2, W1);
    real_load(W1, ram::kHistHeight);
    real_add();
    real_store(ram::kHistHeight);
  }
}

void histogram() {
  int k = bar_count();
  int n = eval::data_point_count();
  if (n == 0) raise_error(err::kStatData);
  store_decimal_real(ram::kHistZero, "0");
  reg_put8(W1, ram::kXmin);
  reg_get8(ram::kHistLeft, W1);
  for (int j = 1; j <= k; ++j) {
    // right := Xmin + j Xscl
    real_from_int(W1, j);
    real_load(W2, ram::kXscl);
    real_mul();
    real_load(W2, ram::kXmin);
    real_add();
    real_store(ram::kHistRight);
    bar_height(n);
    segment(ram::kHistLeft, ram::kHistZero, ram::kHistLeft, ram::kHistHeight);
    segment(ram::kHistLeft, ram::kHistHeight, ram::kHistRight, ram::kHistHeight);
    segment(ram::kHistRight, ram::kHistHeight, ram::kHistRight, ram::kHistZero);
    reg_put8(W1, ram::kHistRight);
    reg_get8(ram::kHistLeft, W1);
    test_break();
  }
}

// Flag 2.7 tells the plot in progress: set for xyLine, clear for Scatter.
class PointPlot {
 public:
  explicit PointPlot(bool joined) { put_flag(flags::kXyLinePlot, joined); }
  ~PointPlot() { clear_flag(flags::kXyLinePlot); }
  PointPlot(const PointPlot&) = delete;
  PointPlot& operator=(const PointPlot&) = delete;
};

void plot_points(bool joined) {
  int n = eval::data_point_count();
  if (n == 0) raise_error(err::kStatData);
  PointPlot plot(joined && n > 1);
  if (!flag(flags::kXyLinePlot)) {
    for (int i = 1; i <= n; ++i) {
      point_push(ram::stat_point_x(i));
      point_push(ram::stat_point_y(i));
      world_point(pixel::kSet);
      test_break();
    }
    return;
  }
  for (int i = 2; i <= n; ++i) {
    segment(ram::stat_point_x(i - 1), ram::stat_point_y(i - 1), ram::stat_point_x(i), ram::stat_point_y(i));
    test_break();
  }
}

}  // namespace

void statistics_plot(uint8_t token) {
  eval::refuse_inside_function();
  show_graph();
  switch (token) {
    case tok::kHist:
      histogram();
      return;
    case tok::kXyLine:
      plot_points(true);
      return;
    default:
      plot_points(false);
      return;
  }
}

}  // namespace vexa::graph

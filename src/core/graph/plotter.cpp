// The plot loop over columns or T values.
#include "core/graph/plotter.h"

#include <cstring>

#include "core/base/tokens.h"
#include "core/eval/variables.h"
#include "core/graph/function_value.h"
#include "core/graph/pixels.h"
#include "core/graph/plot_steps.h"
#include "core/graph/world.h"
#include "core/base/hook.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kX = ram::letter_var(tok::kX);
constexpr int kY = ram::letter_var(tok::kY);
constexpr int kT = ram::letter_var(tok::kT);
constexpr int kMaxCurves = 4;
// The loops include step 95 itself, so column_ needs 96 entries.
constexpr int kMaxColumnSteps = 95;  // Xres 1

struct Value {
  uint8_t bytes[ram::kRealSize];
};

// A curve's previous point, undefined before its first one.
struct Previous {
  Value x, y;
};

void load_w1(const Value& v) { std::memcpy(ram_ptr(W1), v.bytes, ram::kRealSize); }

void assign(int var, const Value& v) {
  load_w1(v);
  eval::store_number_at(var);
}

// The copied Xmin is only a filler; the undefined tag, set after the copy so that it is not
// overwritten, marks that there is no previous point.
void start_curve(Previous& p) {
  std::memmove(p.x.bytes, ram_ptr(ram::kXmin), ram::kRealSize);
  std::memmove(p.y.bytes, ram_ptr(ram::kXmin), ram::kRealSize);
  p.x.bytes[real::kLastByte] |= ram::kTagUndefined;
  p.y.bytes[real::kLastByte] |= ram::kTagUndefined;
}

// The point (X, Y) just computed, joined to the previous one or alone.
void draw_point(Previous& prev) {
  std::memmove(ram_ptr(ram::kPoint1Y), ram_ptr(kY), ram::kRealSize);
  std::memmove(ram_ptr(ram::kPoint1X), ram_ptr(kX), ram::kRealSize);
  // Point 2 must be filled before prev takes over the new point below, or both ends of the segment
  // would be the same.
  std::memcpy(ram_ptr(ram::kPoint2Y), prev.y.bytes, ram::kRealSize);
  std::memcpy(ram_ptr(ram::kPoint2X), prev.x.bytes, ram::kRealSize);
  if (flag(flags::kDot))
    world_point(pixel::kSet);
  else
    world_segment();
  std::memmove(prev.x.bytes, ram_ptr(kX), ram::kRealSize);
  std::memmove(prev.y.bytes, ram_ptr(kY), ram::kRealSize);
}

bool break_requested() {
  core_tick_check();
  return flag(flags::kBreak);
}

// Walks steps and curves in either nesting. Each curve has its own previous point, so taking the
// curves in turn at one step does not join one to another. A false from a point method ends both
// loops at once and becomes the result of run().
class Plot {
 public:
  Plot(const PlotCurve* curves, int count, const PlotRun& run) : curves_(curves), count_(count), run_(run) {
    // The limit comes before the loop because prev_ has room for kMaxCurves only; further curves
    // are ignored.
    if (count_ > kMaxCurves) count_ = kMaxCurves;
    for (int i = 0; i < count_; ++i) start_curve(prev_[i]);
  }

  bool run() {
    if (run_.parametric) return run_.simultaneous ? parametric_together() : parametric_in_turn();
    columns();
    return run_.simultaneous ? functions_together() : functions_in_turn();
  }

 private:
  // With Xres 3 and a window starting at column 84, k = 28 is the first step admitted.
  bool in_window(int k) const {
    int c = k * run_.xres;
    return c >= run_.first_column && c <= run_.last_column;
  }

  // Each x is worked out once and shared by all curves. Entries outside the window stay unset, so
  // the function loops must apply the same in_window test before reading column_.
  void columns() {
    for (int k = 0; k <= run_.steps && k <= kMaxColumnSteps; ++k) {
      if (!in_window(k)) continue;
      column_x(k * run_.xres);
      std::memmove(column_[k].bytes, ram_ptr(W1), ram::kRealSize);
    }
  }

  void step(int i, int k) {
    set_ram_byte(ram::kPlotFunction, static_cast<uint8_t>(curves_[i].number));
    set_ram_word(ram::kPlotStep, static_cast<uint16_t>(k));
  }

  // X is stored before the text that reads it is evaluated, and the break is tested only after the
  // point is drawn.
  bool function_point(int i, int k) {
    step(i, k);
    assign(kX, column_[k]);
    evaluate_plotted_text(curves_[i].y_start, curves_[i].y_end, kY, false);
    draw_point(prev_[i]);
    return !break_requested();
  }

  bool functions_in_turn() {
    for (int i = 0; i < count_; ++i)
      for (int k = 0; k <= run_.steps && k <= kMaxColumnSteps; ++k)
        if (in_window(k) && !function_point(i, k)) return false;
    return true;
  }

  bool functions_together() {
    for (int k = 0; k <= run_.steps && k <= kMaxColumnSteps; ++k)
      for (int i = 0; i < count_; ++i)
        if (in_window(k) && !function_point(i, k)) return false;
    return true;
  }

  bool parametric_point(int i, int k, const Value& t) {
    step(i, k);
    assign(kT, t);
    evaluate_plotted_text(curves_[i].x_start, curves_[i].x_end, kX, true);
    evaluate_plotted_text(curves_[i].y_start, curves_[i].y_end, kY, true);
    draw_point(prev_[i]);
    return !break_requested();
  }

  // T_k in stored form, false once it has passed Tmax.
  static bool t_at(int k, Value& t) {
    if (!t_value(k)) return false;
    std::memmove(t.bytes, ram_ptr(W1), ram::kRealSize);
    return true;
  }

  // The step count is tested first, so T is computed only for k below it; when t_at turns false
  // this curve ends and the next starts again at k = 0.
  bool parametric_in_turn() {
    Value t;
    for (int i = 0; i < count_; ++i)
      for (int k = 0; k < run_.steps && t_at(k, t); ++k)
        if (!parametric_point(i, k, t)) return false;
    return true;
  }

  bool parametric_together() {
    Value t;
    for (int k = 0; k < run_.steps && t_at(k, t); ++k)
      for (int i = 0; i < count_; ++i)
        if (!parametric_point(i, k, t)) return false;
    return true;
  }

  // Borrowed, so the caller's array must outlive the Plot.
  const PlotCurve* curves_;
  int count_;
  PlotRun run_;
  Previous prev_[kMaxCurves];
  Value column_[kMaxColumnSteps + 1];
};

}  // namespace

PlotRun function_plot_run(int xres) {
  PlotRun run{};
  run.xres = xres;
  run.steps = column_steps(xres);
  run.first_column = 0;
  // Wide enough for every step: Xres 8 has 12 steps and ends at column 96, while this limit is
  // 760.
  run.last_column = xres * kMaxColumnSteps;
  return run;
}

PlotRun full_plot_run() {
  PlotRun run = function_plot_run(plot_xres());
  run.parametric = flag(flags::kParam);
  run.simultaneous = flag(flags::kSimul);
  // Replaces the column step count; the parametric loops read neither xres nor the column window.
  if (run.parametric) run.steps = t_value_count();
  return run;
}

bool plot_curves(const PlotCurve* curves, int count, const PlotRun& run) {
  PermanentDrawing permanent;
  Plot plot(curves, count, run);
  return plot.run();
}

}  // namespace vexa

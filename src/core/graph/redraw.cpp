// Graph redraw and its dirty bookkeeping.
#include "core/graph/redraw.h"

#include "core/display/cursor.h"
#include "core/base/tokens.h"
#include "core/eval/variables.h"
#include "core/graph/axes.h"
#include "core/graph/function_value.h"
#include "core/graph/pixels.h"
#include "core/graph/plotter.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kFunctionModeCurves = 4;
constexpr int kParametricPairs = 3;
constexpr int kMatrixElementCount = ram::kMatrixMaxDim * ram::kMatrixMaxDim;
constexpr int kStatResultsAndDim = ram::kStatResultCount + 1;
constexpr int kRangeAndScales = 12;  // 0x065F-0x06B7: the range variables and both scales

// Range variables a graph depends on, by mode.
constexpr uint8_t kFunctionRange[] = {tok::kXmin, tok::kXmax, tok::kXscl, tok::kYmin,
                                      tok::kYmax, tok::kYscl, tok::kXres};
constexpr uint8_t kParametricRange[] = {tok::kTmin, tok::kTmax, tok::kTstep, tok::kXmin, tok::kXmax,
                                        tok::kXscl, tok::kYmin, tok::kYmax, tok::kYscl};

uint8_t& last_byte(int off) { return g_ram[off + real::kLastByte]; }
void clear_read_tag(int off) { last_byte(off) &= static_cast<uint8_t>(~ram::kTagGraphRead); }
void set_read_tag(int off) { last_byte(off) |= ram::kTagGraphRead; }

void clear_read_tags(int first, int count) {
  for (int i = 0; i < count; ++i) clear_read_tag(first + ram::kRealSize * i);
}

// Everything a plotted function can read starts untagged.
void clear_all_read_tags() {
  clear_read_tags(ram::kLetterVars, ram::kLetterVarCount);
  for (int m = 0; m < ram::kMatrixCount; ++m)
    clear_read_tags(ram::matrix_record(m) + ram::kMatrixElements, kMatrixElementCount);
  clear_read_tags(ram::kStatResults, kStatResultsAndDim);
  int points = eval::data_point_count();
  for (int i = 1; i <= points; ++i) {
    clear_read_tag(ram::stat_point_x(i));
    clear_read_tag(ram::stat_point_y(i));
  }
  clear_read_tags(ram::kRangeVars, kRangeAndScales);
}

bool selected(int n) { return ram_byte(ram::kFunctionSelected + n) != 0; }

int selected_curves(bool parametric, PlotCurve* curves) {
  int count = 0;
  if (!parametric) {
    for (int n = 0; n < kFunctionModeCurves; ++n) {
      if (!selected(n)) continue;
      curves[count++] = {n, 0, 0, function_text_start(n), function_text_end(n)};
    }
    return count;
  }
  for (int p = 0; p < kParametricPairs; ++p) {
    int n = kFirstParamFunction + 2 * p;
    if (!selected(n)) continue;
    curves[count++] = {n, function_text_start(n), function_text_end(n), function_text_start(n + 1),
                       function_text_end(n + 1)};
  }
  return count;
}

// The state only a redraw in progress has, put back on every way out of it.
class RedrawInProgress {
 public:
  RedrawInProgress() : was_busy_(flag(flags::kBusy)) {
    set_flag(flags::kRedrawInProgress);
    if (!was_busy_) busy_on();
  }
  ~RedrawInProgress() {
    clear_flag(flags::kRedrawInProgress);
    if (!was_busy_) clear_flag(flags::kBusy);
  }
  RedrawInProgress(const RedrawInProgress&) = delete;
  RedrawInProgress& operator=(const RedrawInProgress&) = delete;

 private:
  bool was_busy_;
};

// The end of every redraw, complete or broken.
void finish_redraw(bool parametric) {
  clear_flag(flags::kRedrawInProgress);
  clear_flag(flags::kTraceActive);
  if (parametric) {
    for (uint8_t t : kParametricRange) set_read_tag(ram::range_var(t));
  } else {
    for (uint8_t t : kFunctionRange) set_read_tag(ram::range_var(t));
  }
  restore_busy_corner();
  set_ram_byte(ram::kGraphState, 0);
}

}  // namespace

bool graph_redraw() {
  clear_flag(flags::kRelaxedRange);
  AxesPlan axes = plan_axes();
  PlotRun run = full_plot_run();
  eval::mark_graph_dirty();
  PermanentDrawing permanent;
  clear_picture();
  clear_lcd();
  clear_flag(flags::kPlotFirstPoint);  // no pan in progress
  paint_axes(axes, 0, kGraphColumns - 1);
  ram_copy_in(ram::kLastGraphXScale, ram_ptr(ram::kPixelScaleX), ram::kRealSize);
  real_load(W1, ram::kXmax);
  real_load(W2, ram::kXmin);
  real_sub();
  ram_copy_in(ram::kLastGraphXSpan, ram_ptr(W1), ram::kWorkRegSize);
  clear_all_read_tags();
  if (!run.parametric) {
    set_ram_byte(ram::kPlotSteps, static_cast<uint8_t>(run.steps));
    set_ram_byte(ram::kPlotXres, static_cast<uint8_t>(run.xres));
  }
  PlotCurve curves[kFunctionModeCurves];
  int count = selected_curves(run.parametric, curves);
  bool completed;
  {
    RedrawInProgress redrawing;
    completed = !flag(flags::kBreak) && (count == 0 || plot_curves(curves, count, run));
  }
  if (completed) {
    clear_read_tag(ram::letter_var(tok::kX));
    clear_read_tag(ram::letter_var(tok::kY));
    if (run.parametric) clear_read_tag(ram::letter_var(tok::kT));
    clear_flag(flags::kGraphDirty);
  }
  finish_redraw(run.parametric);
  return completed;
}

void show_graph_picture() {
  if (flag(flags::kGraphDirty)) graph_redraw();
  picture_to_lcd();
  busy_on();
}

}  // namespace vexa

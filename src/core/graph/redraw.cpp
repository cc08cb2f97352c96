// Graph redraw and its dirty bookkeeping.
#include "core/graph/redraw.h"

#include <cstring>

#include "core/display/cursor.h"
#include "core/base/tokens.h"
#include "core/eval/evaluator.h"
#include "core/eval/variables.h"
#include "core/graph/axes.h"
#include "core/graph/function_value.h"
#include "core/graph/pixels.h"
#include "core/graph/plotter.h"
#include "core/graph/range_snapshot.h"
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

void check_graph_range() {
  clear_flag(flags::kRelaxedRange);
  plan_axes();
  full_plot_run();
}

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

namespace {

constexpr int kPanColumns = 8;      // one byte of every picture row
constexpr int kPanCleared = 10;     // the vacated byte column and the two columns next to it
constexpr int kPanRightCursor = 88;
constexpr int kPanLeftCursor = 7;
constexpr uint8_t kColumnsBesideRightByte = 0x03;  // columns 86, 87
constexpr uint8_t kColumnsBesideLeftByte = 0xC0;   // columns 8, 9

// The picture moves one byte per row: left for a pan to the right, right for a pan to the
// left; the vacated byte and the two columns next to it are cleared.
void shift_picture(bool right) {
  constexpr int kLast = ram::kLcdRowBytes - 1;
  for (int row = 0; row < ram::kLcdRows; ++row) {
    uint8_t* p = ram_ptr(ram::kGraphPicture + ram::kLcdRowBytes * row);
    if (right) {
      std::memmove(p, p + 1, kLast);
      p[kLast] = 0;
      p[kLast - 1] = static_cast<uint8_t>(p[kLast - 1] & ~kColumnsBesideRightByte);
    } else {
      std::memmove(p + 1, p, kLast);
      p[0] = 0;
      p[1] = static_cast<uint8_t>(p[1] & ~kColumnsBesideLeftByte);
    }
  }
}

// Xmin moves by 8 pixel widths, rounded to 10 digits; Xmax keeps the span of the last graph.
void move_range(bool right) {
  reg_set_small(W1, 1);
  real_load(W2, ram::kPixelScaleX);
  real_div();
  real_from_int(W2, kPanColumns);
  real_mul();
  reg_copy(W2, W1);
  real_load(W1, ram::kXmin);
  if (right) {
    real_add();
  } else {
    real_sub();
  }
  real_round_sig10();
  real_pack();
  store_variable(tok::kXmin);
  real_load(W1, ram::kXmin);
  ram_copy_in(W2, ram_ptr(ram::kLastGraphXSpan), ram::kWorkRegSize);
  real_add();
  real_pack();
  store_variable(tok::kXmax);
}

}  // namespace

int graph_pan(bool right) {
  AxesPlan axes;
  PlotRun run;
  {
    RangeKeptOnError range;
    move_range(right);
    axes = plan_axes();
    // The pan keeps the scale of the graph it moves.
    ram_copy_in(ram::kPixelScaleX, ram_ptr(ram::kLastGraphXScale), ram::kRealSize);
    run = full_plot_run();
    range.keep();
  }
  eval::mark_graph_dirty();
  int first = right ? kGraphColumns - kPanCleared : 0;
  int last = right ? kGraphColumns - 1 : kPanCleared - 1;
  // One column step beyond the cleared columns joins the new part to the old.
  run.first_column = right ? (first - 1) / run.xres * run.xres : 0;
  run.last_column = right ? run.xres * kGraphColumns : (last + run.xres) / run.xres * run.xres;
  put_flag(flags::kPlotNextFunction, !right);  // the last pan went left
  set_flag(flags::kPlotFirstPoint);            // a pan is in progress
  PlotCurve curves[kFunctionModeCurves];
  int count = selected_curves(false, curves);
  bool completed;
  {
    PermanentDrawing permanent;
    shift_picture(right);
    picture_to_lcd();
    paint_axes(axes, first, last);
    RedrawInProgress redrawing;
    completed = !flag(flags::kBreak) && (count == 0 || plot_curves(curves, count, run));
  }
  clear_flag(flags::kPlotFirstPoint);
  if (completed) {
    clear_read_tag(ram::letter_var(tok::kX));
    clear_read_tag(ram::letter_var(tok::kY));
    clear_flag(flags::kGraphDirty);
  }
  for (uint8_t t : kFunctionRange) set_read_tag(ram::range_var(t));
  picture_to_lcd();
  return right ? kPanRightCursor : kPanLeftCursor;
}

void show_graph_picture() {
  if (flag(flags::kGraphDirty)) graph_redraw();
  picture_to_lcd();
  busy_on();
}

}  // namespace vexa

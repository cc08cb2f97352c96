// The trace cursor.
#include "core/graph/trace.h"

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/cursor.h"
#include "core/eval/variables.h"
#include "core/graph/function_value.h"
#include "core/graph/graph_state.h"
#include "core/graph/pixel_coordinates.h"
#include "core/graph/pixels.h"
#include "core/graph/plot_steps.h"
#include "core/graph/readout.h"
#include "core/graph/redraw.h"
#include "core/graph/world.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kX = ram::letter_var(tok::kX);
constexpr int kY = ram::letter_var(tok::kY);
constexpr int kT = ram::letter_var(tok::kT);
constexpr int kFunctionModeCount = 4;  // Y1-Y4
constexpr int kPairStep = 2;           // a pair is selected by its X component
constexpr int kLastColumn = kGraphColumns - 1;
constexpr int kLastRow = kGraphRows - 1;

bool parametric() { return flag(flags::kParam); }
bool selected(int n) { return ram_byte(ram::kFunctionSelected + n) != 0; }

int traced() { return ram_byte(ram::kPlotFunction); }
int step() { return ram_word(ram::kPlotStep); }
void set_traced(int n) { set_ram_byte(ram::kPlotFunction, static_cast<uint8_t>(n)); }
void set_step(int k) { set_ram_word(ram::kPlotStep, static_cast<uint16_t>(k)); }

// The traceable functions in order: Y1-Y4, or the X components of the three pairs.
int first_function() { return parametric() ? kFirstParamFunction : 0; }
int function_stride() { return parametric() ? kPairStep : 1; }
int function_count() { return kFunctionModeCount - (parametric() ? 1 : 0); }

// The selected function `direction` places after `from` in the order, wrapping round; -1
// when none is selected.
int next_selected(int from, int direction) {
  int count = function_count();
  int index = (from - first_function()) / function_stride();
  for (int i = 1; i <= count; ++i) {
    int j = ((index + direction * i) % count + count) % count;
    int n = first_function() + function_stride() * j;
    if (selected(n)) return n;
  }
  return -1;
}

void assign(int var) { eval::store_number_at(var); }

bool undefined(int off) { return ram_byte(off + real::kLastByte) & ram::kTagUndefined; }

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Pixel of a coordinate, or the nearest edge when it lies outside.
int edge_or_pixel(int off, int min, int max, int last, int (*to_pixel)(int)) {
  real_load(W1, off);
  real_load(W2, min);
  if (real_compare() == real::kLess) return 0;
  real_load(W1, off);
  real_load(W2, max);
  if (real_compare() == real::kGreater) return last;
  return clamp(to_pixel(off), 0, last);
}

// The traced point's values: X and Y (and T).
void evaluate_point() {
  int n = traced();
  if (parametric()) {
    t_value(step());
    assign(kT);
    evaluate_function(n, kX);
    evaluate_function(n + 1, kY);
  } else {
    column_x(step());
    assign(kX);
    evaluate_function(n, kY);
  }
}

// Evaluates the point, shows the read-out and puts the cursor on the point with the trace
// mark, or at the nearest edge without a mark when it lies outside or is undefined.
void trace_step() {
  busy_on();
  evaluate_point();
  cursor_disable();
  busy_off();
  if (flag(flags::kBreak)) return;
  show_readout();
  bool x_known = !undefined(kX), y_known = !undefined(kY);
  int x = kCentreColumn, y = kCentreRow;
  if (!parametric()) {
    x = clamp(step(), 0, kLastColumn);
  } else if (x_known) {
    x = edge_or_pixel(kX, ram::kXmin, ram::kXmax, kLastColumn, x_to_pixel);
  }
  if (y_known) y = edge_or_pixel(kY, ram::kYmin, ram::kYmax, kLastRow, y_to_pixel);
  bool inside = x_known && y_known && world_outcode(kY, kX) == 0;
  set_cursor(x, y);
  set_graph_state(inside ? graph_state::kTrace : graph_state::kNone);
  cursor_enable();
}

void pan(bool right) {
  int n = traced();
  int column = graph_pan(right);
  set_traced(n);
  set_step(column);
}

void step_columns(int direction) {
  int column = step();
  if (direction > 0 && column >= kLastColumn) {
    pan(true);
  } else if (direction < 0 && column <= 0) {
    pan(false);
  } else {
    set_step(clamp(column + direction * plot_xres(), 0, kLastColumn));
  }
}

void step_t(int direction) {
  int k = step() + direction;
  if (k < 0 || k >= t_value_count() || !t_value(k)) return;
  set_step(k);
}

}  // namespace

bool trace_start() {
  int n = next_selected(first_function() + function_stride() * (function_count() - 1), 1);
  if (n < 0) return false;
  int middle;
  if (parametric()) {
    int count = t_value_count();
    middle = (count + 1) / 2;
    if (middle > count - 1) middle = count - 1;
  } else {
    int xres = plot_xres();
    middle = (column_steps(xres) + 1) / 2 * xres;
  }
  set_traced(n);
  set_step(middle);
  set_flag(flags::kTraceActive);
  trace_step();
  return true;
}

void trace_key(uint8_t key) {
  switch (key) {
    case key::kUp:
    case key::kDown: {
      int n = next_selected(traced(), key == key::kDown ? 1 : -1);
      if (n >= 0) set_traced(n);
      break;
    }
    case key::kRight:
    case key::kLeft: {
      int direction = key == key::kRight ? 1 : -1;
      if (parametric()) {
        step_t(direction);
      } else {
        step_columns(direction);
      }
      break;
    }
    default:
      return;
  }
  trace_step();
}

}  // namespace vexa

// The drawing and screen commands of a statement: Line(, PT-On(, PT-Off(, PT-Chg(, DrawF,
// Shade(, ClrDraw, ClrHome, DispHome, DispGraph. Each stands at the start of its statement; the
// drawing ones make the graph current first and then draw into the picture without marking
// the graph dirty, so that the next redraw removes what they drew.
#include <cstring>

#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/tokens.h"
#include "core/display/lcd_text.h"
#include "core/eval/evaluator.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/graph/command_arguments.h"
#include "core/graph/function_value.h"
#include "core/graph/graph_commands.h"
#include "core/graph/graph_display.h"
#include "core/graph/pixels.h"
#include "core/graph/plot_steps.h"
#include "core/graph/plotter.h"
#include "core/graph/redraw.h"
#include "core/graph/world.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::graph {
namespace {

constexpr int kX = ram::letter_var(tok::kX);
constexpr int kLineArguments = 4;
constexpr int kPointArguments = 2;
constexpr int kShadeBounds = 2;    // lower and upper, taken as expressions
constexpr int kShadeArguments = 5; // then resolution, left, right
constexpr int kShadeResolution = 2;
constexpr int kShadeLeft = 3;
constexpr int kShadeRight = 4;
constexpr int kDrawFCurve = 0;     // the function number kept while DrawF plots

struct Real8 {
  uint8_t bytes[ram::kRealSize];
};

Real8 stored_at(int off) {
  Real8 r;
  std::memcpy(r.bytes, ram_ptr(off), ram::kRealSize);
  return r;
}

void put_at(int off, const uint8_t* bytes) { ram_copy_in(off, bytes, ram::kRealSize); }

int compare(const uint8_t* a, const uint8_t* b) {
  real_load_bytes(W1, a);
  real_load_bytes(W2, b);
  return real_compare();
}

bool undefined(const Real8& r) { return r.bytes[real::kLastByte] & ram::kTagUndefined; }

// Reads the end of the statement; the token reader raises error 0x93 there when a break was
// requested while the command ran.
void end_statement() {
  eval::require_statement_end();
  next_token();
  eval::clear_value_pending();
}

// Flag 3.4 while DrawF or Shade( evaluates its expressions.
class EvaluatingBounds {
 public:
  EvaluatingBounds() : was_(flag(flags::kInsideNDeriv)) { set_flag(flags::kInsideNDeriv); }
  ~EvaluatingBounds() { put_flag(flags::kInsideNDeriv, was_); }
  EvaluatingBounds(const EvaluatingBounds&) = delete;
  EvaluatingBounds& operator=(const EvaluatingBounds&) = delete;

 private:
  bool was_;
};

// Xres holds Shade('s resolution for its scope; the value comes back unchanged afterwards, and
// so do its tag bits (a change of Xres here must not mark the graph dirty).
class ResolutionInXres {
 public:
  explicit ResolutionInXres(const uint8_t* resolution) : saved_(stored_at(ram::kXres)) {
    uint8_t tags = saved_.bytes[real::kLastByte] & (ram::kTagGraphRead | ram::kTagUndefined);
    put_at(ram::kXres, resolution);
    set_ram_byte(ram::kXres + real::kLastByte,
                 static_cast<uint8_t>((ram_byte(ram::kXres + real::kLastByte) & ~ram::kTagGraphRead) | tags));
  }
  ~ResolutionInXres() { put_at(ram::kXres, saved_.bytes); }
  ResolutionInXres(const ResolutionInXres&) = delete;
  ResolutionInXres& operator=(const ResolutionInXres&) = delete;

 private:
  Real8 saved_;
};

bool line(uint8_t) {
  CommandArgument a[kLineArguments];
  read_command_arguments(a, kLineArguments, kLineArguments, 0);
  show_graph();
  // Point 1 is (X2, Y2), point 2 (X1, Y1), as the argument buffer holds them.
  put_at(ram::kPoint1Y, a[3].value);
  put_at(ram::kPoint1X, a[2].value);
  put_at(ram::kPoint2Y, a[1].value);
  put_at(ram::kPoint2X, a[0].value);
  {
    PermanentDrawing permanent;
    world_segment();
  }
  end_statement();
  return true;
}

bool point(uint8_t t) {
  CommandArgument a[kPointArguments];
  read_command_arguments(a, kPointArguments, kPointArguments, 0);
  show_graph();
  put_at(ram::kPoint1Y, a[1].value);
  put_at(ram::kPoint1X, a[0].value);
  int op = t == tok::kPtOn ? pixel::kSet : t == tok::kPtOff ? pixel::kClear : pixel::kInvert;
  {
    PermanentDrawing permanent;
    world_point(op);
  }
  end_statement();
  return true;
}

bool draw_f(uint8_t) {
  int start, end;
  read_statement_expression(&start, &end);
  show_graph();
  {
    EvaluatingBounds bounds;
    PlotCurve curve{kDrawFCurve, 0, 0, start, end};
    plot_curves(&curve, 1, function_plot_run(plot_xres()));
  }
  end_statement();
  return true;
}

// Shades one column: the vertical segment from lower to upper at x, when both are defined and
// lower < upper.
void shade_column(const Real8& x, const CommandArgument& lower, const CommandArgument& upper) {
  ram_copy_in(W1, x.bytes, ram::kRealSize);
  eval::store_number_at(kX);
  evaluate_plotted_text(lower.text_start, lower.text_end, ram::kShadeLower, false);
  Real8 low = stored_at(ram::kShadeLower);
  evaluate_plotted_text(upper.text_start, upper.text_end, ram::kShadeUpper, false);
  Real8 high = stored_at(ram::kShadeUpper);
  if (undefined(low) || undefined(high) || compare(low.bytes, high.bytes) != real::kLess) return;
  put_at(ram::kPoint1Y, low.bytes);
  put_at(ram::kPoint1X, x.bytes);
  put_at(ram::kPoint2Y, high.bytes);
  put_at(ram::kPoint2X, x.bytes);
  PermanentDrawing permanent;
  world_segment();
}

bool shade(uint8_t) {
  CommandArgument a[kShadeArguments];
  int n = read_command_arguments(a, kShadeBounds, kShadeArguments, kShadeBounds);
  int resolution = plot_xres();
  if (n > kShadeResolution) {
    ram_copy_in(W1, a[kShadeResolution].value, ram::kRealSize);
    resolution = eval::small_integer_in_w1(1, kMaxXres, err::kInvalidValue);
  } else {
    std::memcpy(a[kShadeResolution].value, ram_ptr(ram::kXres), ram::kRealSize);
  }
  Real8 left = stored_at(ram::kXmin), right = stored_at(ram::kXmax);
  if (n > kShadeLeft) std::memcpy(left.bytes, a[kShadeLeft].value, ram::kRealSize);
  if (n > kShadeRight) std::memcpy(right.bytes, a[kShadeRight].value, ram::kRealSize);
  show_graph();
  {
    ResolutionInXres xres(a[kShadeResolution].value);
    EvaluatingBounds bounds;
    int steps = column_steps(resolution);
    for (int k = 0; k <= steps; ++k) {
      column_x(k * resolution);
      Real8 x = stored_at(W1);
      if (compare(x.bytes, left.bytes) == real::kLess || compare(x.bytes, right.bytes) == real::kGreater) continue;
      shade_column(x, a[0], a[1]);
      core_tick_check();
      if (flag(flags::kBreak)) break;
    }
  }
  end_statement();
  return true;
}

// The commands that stand alone in their statement.
void alone() { eval::require_statement_end(); }

bool clr_draw(uint8_t) {
  alone();
  eval::mark_graph_dirty();
  if (flag(flags::kLcdShowsGraph)) show_graph_picture();
  end_statement();
  return true;
}

bool clr_home(uint8_t) {
  alone();
  return_to_text_screen();
  lcd_clear();
  lcd_home();
  end_statement();
  return true;
}

bool disp_home(uint8_t) {
  alone();
  return_to_text_screen();
  end_statement();
  return true;
}

bool disp_graph(uint8_t) {
  alone();
  show_graph();
  end_statement();
  return true;
}

using Command = bool (*)(uint8_t);

// By token, from Line( (0xDB) to DispGraph (0xE4).
constexpr Command kCommands[] = {line,  point,    point,    point,     draw_f,
                                 shade, clr_draw, clr_home, disp_home, disp_graph};
static_assert(sizeof kCommands / sizeof kCommands[0] == tok::kDispGraph - tok::kLine + 1);

}  // namespace

bool drawing_command(uint8_t token) {
  if (!tok::is_drawing(token)) raise_error(err::kSyntax);
  eval::refuse_inside_function();
  eval::require_statement_start();
  return kCommands[token - tok::kLine](token);
}

}  // namespace vexa::graph

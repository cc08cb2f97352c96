// Zooms: new ranges from the cursor, the factors and the fixed windows.
#include "core/graph/zoom.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/evaluator.h"
#include "core/eval/variables.h"
#include "core/graph/graph_state.h"
#include "core/graph/pixel_coordinates.h"
#include "core/graph/range_snapshot.h"
#include "core/graph/redraw.h"
#include "core/graph/scales.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kHalfColumns = 48;
constexpr int kHalfRows = 32;
constexpr int kLastColumn = 95;
constexpr int kLastRow = 63;
constexpr int kIntegerScale = 10;
constexpr int kStandardEdge = 10;
constexpr int kStandardTSteps = 60;
constexpr int kStandardTStepDegrees = 6;
constexpr int kTrigXmaxDegrees = 360;
constexpr int kTrigXsclDegrees = 90;
constexpr int kTrigYEdge = 3;
constexpr int kTStepDivisor = 30;  // pi / 30 in radians

struct Real8 {
  uint8_t bytes[ram::kRealSize];
};

// Keeps an intermediate result in stored form, because the next calculation overwrites the work
// registers.
Real8 take_w1() {
  Real8 r;
  real_store_bytes(r.bytes);
  return r;
}

// The unpacked W1 into a variable through the store.
void store_w1(uint8_t token) {
  real_pack();
  store_variable(token);
}

void store_int(uint8_t token, int v) {
  real_from_int(W1, v);
  store_w1(token);
}

// The bytes are already in stored form, so they go to the store without the packing that
// store_w1() does.
void store_bytes(uint8_t token, const Real8& v) {
  std::memcpy(ram_ptr(W1), v.bytes, ram::kRealSize);
  store_variable(token);
}

// W1 := 0.25.
void quarter() {
  reg_set_small(W1, 1);
  real_from_int(W2, 4);
  real_div();
}

// The new range is checked before the redraw starts, so that a range the graph cannot use
// gives error 0x11 with the old range back and the picture untouched.
template <class Change>
void zoom(Change&& change) {
  {
    // An error in the change or the check leaves this block before keep(), which brings the old
    // range back. Once the block is done the new range stays, even if the redraw then raises an
    // error.
    RangeKeptOnError range;
    change();
    check_graph_range();
    range.keep();
  }
  eval::mark_graph_dirty();
  graph_redraw();
}

// Any error of `body` raised as `code`.
template <class Body>
void raising(uint8_t code, Body&& body) {
  // The replacement error is raised inside the zoom's change, so it still passes the range guard
  // there. The returned true only gives both lambdas the same result type.
  with_error_trap(
      [&] {
        body();
        return true;
      },
      [code](uint8_t) -> bool { raise_error(code); });
}

// c -+ h, h = (max - min) / 2 divided or multiplied by the factor.
void zoom_axis(const Real8& c, int min, int max, int factor, bool zoom_in, uint8_t min_token, uint8_t max_token) {
  real_load(W1, max);
  real_load(W2, min);
  real_sub();
  real_from_int(W2, 2);
  real_div();
  real_load(W2, factor);
  if (zoom_in) {
    real_div();
  } else {
    real_mul();
  }
  Real8 h = take_w1();
  real_load_bytes(W1, c.bytes);
  real_load_bytes(W2, h.bytes);
  real_sub();
  Real8 new_min = take_w1();
  real_load_bytes(W1, c.bytes);
  real_load_bytes(W2, h.bytes);
  real_add();
  Real8 new_max = take_w1();
  store_bytes(min_token, new_min);
  store_bytes(max_token, new_max);
}

// The axis recentred on its midpoint, `half_pixels` pixels of size 1 / scale each way.
void recentre(int min, int max, int half_pixels, int scale, uint8_t min_token, uint8_t max_token) {
  real_load(W1, min);
  real_load(W2, max);
  real_add();
  real_from_int(W2, 2);
  real_div();
  Real8 mid = take_w1();
  real_from_int(W1, half_pixels);
  real_load(W2, scale);
  real_div();
  Real8 half = take_w1();
  real_load_bytes(W1, mid.bytes);
  real_load_bytes(W2, half.bytes);
  real_sub();
  Real8 new_min = take_w1();
  real_load_bytes(W1, mid.bytes);
  real_load_bytes(W2, half.bytes);
  real_add();
  Real8 new_max = take_w1();
  store_bytes(min_token, new_min);
  store_bytes(max_token, new_max);
}

// An angle of `degrees`, or in radian mode pi x degrees / 180, rounded to 13 digits.
void angle(int degrees) {
  if (flag(flags::kDegree)) {
    real_from_int(W1, degrees);
    return;
  }
  real_const(real::kPi, W1);
  real_from_int(W2, degrees);
  real_mul();
  real_from_int(W2, 180);
  real_div();
  real_round();
}

}  // namespace

// The two corners may come in any order: (70, 10) and (20, 50) give columns 20 to 70 and rows 10
// to 50. All four coordinates are calculated while the old range is still in place, before the
// first store changes it.
void zoom_box() {
  set_graph_state(graph_state::kNone);
  int x1 = corner_x(), y1 = corner_y(), x2 = cursor_x(), y2 = cursor_y();
  // Corners in the same column or row would give a range without width or height. The error comes
  // before any bound is changed, but after the graph state has been reset.
  if (x1 == x2 || y1 == y2) raise_error(err::kZoom);
  int left = x1 < x2 ? x1 : x2, right = x1 < x2 ? x2 : x1;
  int lower = y1 < y2 ? y1 : y2, upper = y1 < y2 ? y2 : y1;
  x_of_pixel_w1(left);
  Real8 xmin = take_w1();
  x_of_pixel_w1(right);
  Real8 xmax = take_w1();
  y_of_pixel_w1(lower);
  Real8 ymin = take_w1();
  y_of_pixel_w1(upper);
  Real8 ymax = take_w1();
  zoom([&] {
    store_bytes(tok::kXmin, xmin);
    store_bytes(tok::kXmax, xmax);
    store_bytes(tok::kYmin, ymin);
    store_bytes(tok::kYmax, ymax);
  });
}

void zoom_in_out(bool zoom_in) {
  zoom([&] {
    raising(err::kZoom, [&] {
      // Both centre coordinates are read before either axis changes, so the cursor's pixel is
      // converted under the old range.
      x_of_pixel_w1(cursor_x());
      Real8 cx = take_w1();
      y_of_pixel_w1(cursor_y());
      Real8 cy = take_w1();
      zoom_axis(cx, ram::kXmin, ram::kXmax, ram::kXFact, zoom_in, tok::kXmin, tok::kXmax);
      zoom_axis(cy, ram::kYmin, ram::kYmax, ram::kYFact, zoom_in, tok::kYmin, tok::kYmax);
    });
  });
}

// Makes each pixel one unit wide and high, with the cursor's rounded coordinates near the centre.
// A cursor at x = 3.4 rounds to 3, so Xmin is 3 - 48 = -45 and Xmax is -45 + 95 = 50.
void zoom_integer() {
  zoom([&] {
    raising(err::kZoom, [&] {
      x_of_pixel_w1(cursor_x());
      real_round_places(0);
      real_from_int(W2, kHalfColumns);
      real_sub();
      Real8 xmin = take_w1();
      y_of_pixel_w1(cursor_y());
      real_round_places(0);
      real_from_int(W2, kHalfRows);
      real_sub();
      Real8 ymin = take_w1();
      store_bytes(tok::kXmin, xmin);
      // The upper bound is built on Xmin as it now stands in RAM, so the 95 steps between the
      // outer columns start from the stored value.
      real_load(W1, ram::kXmin);
      real_from_int(W2, kLastColumn);
      real_add();
      store_w1(tok::kXmax);
      store_bytes(tok::kYmin, ymin);
      real_load(W1, ram::kYmin);
      real_from_int(W2, kLastRow);
      real_add();
      store_w1(tok::kYmax);
      store_int(tok::kXscl, kIntegerScale);
      store_int(tok::kYscl, kIntegerScale);
    });
  });
}

// Widens the axis with the smaller pixels until both scales agree, keeping its midpoint. With X
// scale 4 and Y scale 5, Y is recentred at 32 / 4 = 8 units each way. Equal scales change no
// bound, yet the range check and the redraw still follow.
void zoom_square() {
  zoom([&] {
    raising(err::kBadRange, [&] {
      // The pixel scales compared below are calculated afresh first, in their square variant.
      compute_scales(ScaleVariant::kSquare);
      real_load(W1, ram::kPixelScaleX);
      real_load(W2, ram::kPixelScaleY);
      int order = real_compare();
      // The smaller scale is the larger pixel.
      if (order == real::kLess) {
        recentre(ram::kYmin, ram::kYmax, kHalfRows, ram::kPixelScaleX, tok::kYmin, tok::kYmax);
      } else if (order == real::kGreater) {
        recentre(ram::kXmin, ram::kXmax, kHalfColumns, ram::kPixelScaleY, tok::kXmin, tok::kXmax);
      }
    });
  });
}

void zoom_standard() {
  zoom([] {
    store_int(tok::kXmin, -kStandardEdge);
    store_int(tok::kXmax, kStandardEdge);
    store_int(tok::kXscl, 1);
    store_int(tok::kYmin, -kStandardEdge);
    store_int(tok::kYmax, kStandardEdge);
    store_int(tok::kYscl, 1);
    store_int(tok::kXres, 1);
    // The T settings are left alone in function mode.
    if (!flag(flags::kParam)) return;
    store_int(tok::kTmin, 0);
    if (flag(flags::kDegree)) {
      real_from_int(W1, kStandardTStepDegrees);
    } else {
      real_const(real::kPi, W1);
      real_from_int(W2, kTStepDivisor);
      real_div();
    }
    store_w1(tok::kTstep);
    // Tmax is 60 times the step as stored, so it lies a whole number of steps from Tmin = 0: 6 x
    // 60 = 360 degrees, or 60 pi / 30 = 2 pi in radian mode.
    real_load(W1, ram::kTstep);
    real_from_int(W2, kStandardTSteps);
    real_mul();
    store_w1(tok::kTmax);
  });
}

// Gives X two full turns, -360 to 360 degrees or -2 pi to 2 pi, with a mark at every quarter turn,
// and Y the range -3 to 3 with marks 0.25 apart. T settings and Xres keep their values.
void zoom_trig() {
  zoom([] {
    angle(kTrigXsclDegrees);
    store_w1(tok::kXscl);
    angle(kTrigXmaxDegrees);
    Real8 xmax = take_w1();
    store_bytes(tok::kXmax, xmax);
    // Xmin is the negated stored Xmax, not a second calculation, so the range is symmetric about
    // zero even where pi was rounded.
    real_load(W1, ram::kXmax);
    real_negate();
    store_w1(tok::kXmin);
    store_int(tok::kYmin, -kTrigYEdge);
    store_int(tok::kYmax, kTrigYEdge);
    quarter();
    store_w1(tok::kYscl);
  });
}

}  // namespace vexa

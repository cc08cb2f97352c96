// Segments between the two points of the point buffer, clipped to the range exactly.
#include <algorithm>
#include <cstring>

#include "core/graph/pixel_coordinates.h"
#include "core/graph/pixels.h"
#include "core/graph/wide_integer.h"
#include "core/graph/world.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

struct End {
  int y, x;  // RAM offsets of the coordinates
};
constexpr End kEnd1{ram::kPoint1Y, ram::kPoint1X};
constexpr End kEnd2{ram::kPoint2Y, ram::kPoint2X};

uint8_t& last_byte(int off) { return g_ram[off + real::kLastByte]; }
bool undefined(int off) { return last_byte(off) & ram::kTagUndefined; }
void mark_undefined(int off) { last_byte(off) |= ram::kTagUndefined; }

// Rounds the coordinate to 10 significant digits in place; false when it is undefined or
// becomes 10^100 or more (it is then marked undefined).
bool round_coordinate(int off) {
  if (undefined(off)) return false;
  real_load(W1, off);
  real_round_sig10();
  if (ram_byte(W1 + real::kExponent) > real::kMaxExponent) {
    mark_undefined(off);
    return false;
  }
  real_store(off);
  return true;
}

bool round_end(const End& e) {
  bool y = round_coordinate(e.y);
  bool x = round_coordinate(e.x);
  return y && x;
}

// A stored real as sign, 13-digit integer mantissa and the power of ten of its last digit.
struct Decimal {
  bool negative;
  uint64_t mantissa;
  int exponent;
};

Decimal decimal_at(int off) {
  const uint8_t* b = ram_ptr(off);
  uint64_t m = 0;
  for (int i = real::kMantissa; i < real::kLastByte; ++i) m = m * 100 + (b[i] >> 4) * 10 + (b[i] & 0x0F);
  m = m * 10 + (b[real::kLastByte] >> 4);
  int exponent = b[real::kExponent] - real::kBias - (real::kStoredDigits - 1);
  return {(b[real::kLastByte] & real::kSign) != 0, m, exponent};
}

// One axis of the segment and the range, exactly: the four values as integers counting units
// of 10^unit, the lowest digit position among them.
struct Axis {
  WideInt from, to, low, high;  // point 1, point 2, the range's bounds
  int unit;
  int low_off, high_off, scale_off;  // RAM offsets of the bounds and the 4-digit pixel scale
};

Axis axis(int from_off, int to_off, int low_off, int high_off, int scale_off) {
  const Decimal d[] = {decimal_at(from_off), decimal_at(to_off), decimal_at(low_off), decimal_at(high_off)};
  int unit = 0;
  bool any = false;
  for (const Decimal& v : d) {
    if (v.mantissa == 0) continue;
    unit = any ? std::min(unit, v.exponent) : v.exponent;
    any = true;
  }
  auto wide = [unit](const Decimal& v) {
    return v.mantissa == 0 ? WideInt() : WideInt::decimal(v.mantissa, v.negative, v.exponent - unit);
  };
  return {wide(d[0]), wide(d[1]), wide(d[2]), wide(d[3]), unit, low_off, high_off, scale_off};
}

// A parameter t = num / den (den > 0) along the segment from point 1 (t = 0) to point 2
// (t = 1), and the bound whose line it meets there (0 at an end of the segment).
struct Crossing {
  WideInt num, den;
  int bound;
  const Axis* on;  // the axis of that bound
};

int compare_t(const Crossing& a, const Crossing& b) { return compare(a.num * b.den, b.num * a.den); }

// Liang-Barsky for one side: the segment keeps the points with p t <= q. False when it lies
// wholly outside (parallel to the side and beyond it, or its interval becomes empty).
bool limit(const WideInt& p, const WideInt& q, int bound, const Axis& on, Crossing& enter, Crossing& leave) {
  if (p.is_zero()) return !q.negative();
  Crossing t = p.negative() ? Crossing{q.negated(), p.negated(), bound, &on} : Crossing{q, p, bound, &on};
  if (p.negative()) {
    if (compare_t(t, enter) > 0) enter = t;
  } else {
    if (compare_t(t, leave) < 0) leave = t;
  }
  return compare_t(enter, leave) <= 0;
}

constexpr int kPixelCap = 1 << 15;  // beyond every column and row

// The pixel of axis `a` at the crossing: the bound's own pixel on the side it meets, the end's
// own pixel at an end, otherwise |v - low| x the 4-digit scale, rounded half up, from the
// exact v = from + (to - from) t.
int pixel_at(const Axis& a, const Crossing& t, int end_off, bool x_axis) {
  int exact_off = t.bound == 0 ? end_off : t.on == &a ? t.bound : 0;
  if (exact_off != 0) return x_axis ? x_to_pixel(exact_off) : y_to_pixel(exact_off);
  Decimal scale = decimal_at(a.scale_off);
  WideInt num = ((a.from - a.low) * t.den + (a.to - a.from) * t.num).magnitude() *
                WideInt::decimal(scale.mantissa, false, 0);
  WideInt den = t.den;
  int k = a.unit + scale.exponent;
  if (k >= 0)
    num = num.times_pow10(k);
  else
    den = den.times_pow10(-k);
  if (num.overflow() || den.overflow()) return kPixelCap;
  return num.rounded_quotient(den, kPixelCap);
}

// The segment between the two points of the buffer, clipped exactly: the parameters where it
// enters and leaves the range, found in integers wide enough for any ends the reals hold.
void draw_clipped() {
  int c1 = world_outcode(kEnd1.y, kEnd1.x);
  int c2 = world_outcode(kEnd2.y, kEnd2.x);
  if (c1 & c2) return;
  if ((c1 | c2) == 0) {
    int x1 = x_to_pixel(kEnd1.x), y1 = y_to_pixel(kEnd1.y);
    int x2 = x_to_pixel(kEnd2.x), y2 = y_to_pixel(kEnd2.y);
    pixel_line(x1, y1, x2, y2, pixel::kSet);
    return;
  }
  const Axis x = axis(kEnd1.x, kEnd2.x, ram::kXmin, ram::kXmax, ram::kPixelScaleX4);
  const Axis y = axis(kEnd1.y, kEnd2.y, ram::kYmin, ram::kYmax, ram::kPixelScaleY4);
  const WideInt one = WideInt::decimal(1, false, 0);
  Crossing enter{WideInt(), one, 0, nullptr};
  Crossing leave{one, one, 0, nullptr};
  const WideInt dx = x.to - x.from, dy = y.to - y.from;
  if (!limit(dx.negated(), x.from - x.low, ram::kXmin, x, enter, leave) ||
      !limit(dx, x.high - x.from, ram::kXmax, x, enter, leave) ||
      !limit(dy.negated(), y.from - y.low, ram::kYmin, y, enter, leave) ||
      !limit(dy, y.high - y.from, ram::kYmax, y, enter, leave))
    return;
  // An end that the parameter reaches stands for itself (t = 0 or 1 with no side met there).
  if (enter.num.is_zero()) enter.bound = 0;
  if (compare(leave.num, leave.den) == 0) leave.bound = 0;
  int x1 = pixel_at(x, enter, kEnd1.x, true), y1 = pixel_at(y, enter, kEnd1.y, false);
  int x2 = pixel_at(x, leave, kEnd2.x, true), y2 = pixel_at(y, leave, kEnd2.y, false);
  pixel_line(x1, y1, x2, y2, pixel::kSet);
}

}  // namespace

void world_segment() {
  bool end2 = round_end(kEnd2);
  bool end1 = round_end(kEnd1);
  if (!end2) {
    world_point(pixel::kSet);
    return;
  }
  if (!end1) {
    std::memmove(ram_ptr(kEnd1.y), ram_ptr(kEnd2.y), 2 * ram::kRealSize);
    world_point(pixel::kSet);
    return;
  }
  draw_clipped();
}

}  // namespace vexa

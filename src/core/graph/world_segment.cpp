// Segments between the two points of the point buffer, clipped to the range
// (Cohen-Sutherland).
#include <cstring>

#include "core/graph/pixel_coordinates.h"
#include "core/graph/pixels.h"
#include "core/graph/world.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kClipRounds = 10;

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

// W1 := |a - b| for stored reals a and b.
void distance(int a, int b) {
  real_load(W1, a);
  real_load(W2, b);
  real_sub();
  real_abs();
}

// Moves end p onto the boundary named by the first bit of its outcode. The boundary
// coordinate is taken exactly; the other coordinate is interpolated from whichever end lies
// nearer to the boundary, by the fraction of the way from that end to the other, which is at
// most 1: the arithmetic can neither overflow nor lose the near end against a far one.
void move_to_boundary(const End& p, const End& q, int code) {
  bool horizontal = code & (outcode::kAbove | outcode::kBelow);
  int bound = code & outcode::kAbove   ? ram::kYmax
              : code & outcode::kBelow ? ram::kYmin
              : code & outcode::kRight ? ram::kXmax
                                       : ram::kXmin;
  int u_p = horizontal ? p.y : p.x, v_p = horizontal ? p.x : p.y;
  int u_q = horizontal ? q.y : q.x, v_q = horizontal ? q.x : q.y;
  distance(u_p, bound);
  reg_copy(W4, W1);
  distance(u_q, bound);
  reg_copy(W5, W1);
  reg_copy(W2, W4);
  bool q_nearer = real_compare() != real::kGreater;
  int v_base = q_nearer ? v_q : v_p;
  int v_other = q_nearer ? v_p : v_q;
  // The fraction: distance of the base end over the sum of both distances.
  reg_copy(W1, W4);
  reg_copy(W2, W5);
  real_add();
  reg_copy(W2, W1);
  reg_copy(W1, q_nearer ? W5 : W4);
  real_div();
  reg_copy(W4, W1);
  real_load(W1, v_other);
  real_load(W2, v_base);
  real_sub();
  reg_copy(W2, W4);
  real_mul();
  real_load(W2, v_base);
  real_add();
  // The result lies between the two ends; at the very top of the range rounding could carry
  // it past the largest real, where the base end's coordinate stands in.
  if (ram_byte(W1 + real::kExponent) > real::kMaxExponent) real_load(W1, v_base);
  real_store(v_p);
  std::memmove(ram_ptr(u_p), ram_ptr(bound), ram::kRealSize);
  last_byte(u_p) &= static_cast<uint8_t>(~(ram::kTagGraphRead | ram::kTagUndefined | ram::kTagMatrixRef));
}

void draw_clipped() {
  for (int round = 0; round < kClipRounds; ++round) {
    int c1 = world_outcode(kEnd1.y, kEnd1.x);
    int c2 = world_outcode(kEnd2.y, kEnd2.x);
    if (c1 & c2) return;
    if ((c1 | c2) == 0) {
      int x1 = x_to_pixel(kEnd1.x), y1 = y_to_pixel(kEnd1.y);
      int x2 = x_to_pixel(kEnd2.x), y2 = y_to_pixel(kEnd2.y);
      pixel_line(x1, y1, x2, y2, pixel::kSet);
      return;
    }
    if (c2 != 0)
      move_to_boundary(kEnd2, kEnd1, c2);
    else
      move_to_boundary(kEnd1, kEnd2, c1);
  }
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

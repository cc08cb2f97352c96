// The point buffer, outcodes and single world points.
#include <cstring>

#include "core/graph/pixel_coordinates.h"
#include "core/graph/pixels.h"
#include "core/graph/world.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

// Keeps two world points in one RAM buffer and draws point 1 as a single pixel. Callers push x and
// then y; the pixel is set only when both coordinates are defined and the outcode against the
// range is 0.
int compare_stored(int a, int b) {
  real_load(W1, a);
  real_load(W2, b);
  return real_compare();
}

bool undefined(int off) { return ram_byte(off + real::kLastByte) & ram::kTagUndefined; }

}  // namespace

void point_push(int src) {
  // The move must precede the copy, which would otherwise overwrite the newest value.
  std::memmove(ram_ptr(ram::kPointBuffer + ram::kRealSize), ram_ptr(ram::kPointBuffer),
               ram::kPointBufferSize - ram::kRealSize);
  std::memmove(ram_ptr(ram::kPointBuffer), ram_ptr(src), ram::kRealSize);
}

int world_outcode(int y, int x) {
  int code = 0;
  if (compare_stored(y, ram::kYmax) == real::kGreater) code |= outcode::kAbove;
  if (compare_stored(y, ram::kYmin) == real::kLess) code |= outcode::kBelow;
  if (compare_stored(x, ram::kXmax) == real::kGreater) code |= outcode::kRight;
  if (compare_stored(x, ram::kXmin) == real::kLess) code |= outcode::kLeft;
  return code;
}

void world_point(int op) {
  if (undefined(ram::kPoint1Y) || undefined(ram::kPoint1X)) return;
  // The outcode comparisons are strict, so a point exactly on Xmax or Ymin still gets drawn.
  if (world_outcode(ram::kPoint1Y, ram::kPoint1X) != 0) return;
  int x = x_to_pixel(ram::kPoint1X);
  int y = y_to_pixel(ram::kPoint1Y);
  pixel_op(x, y, op);
}

}  // namespace vexa

// Drawing at world coordinates: the point buffer (RAM 0x0C3F: point 1 y, x, then point 2 y, x,
// stored reals), outcodes against the range, single points and clipped segments.
#pragma once
#include <cstdint>

namespace vexa {

// Outcode bits of a world point.
namespace outcode {
inline constexpr int kAbove = 1;  // y > Ymax
inline constexpr int kBelow = 2;  // y < Ymin
inline constexpr int kRight = 4;  // x > Xmax
inline constexpr int kLeft = 8;   // x < Xmin
}  // namespace outcode

// Pushes the stored real at RAM offset `src` onto the point buffer: the 32 bytes move up by 8
// (the last 8 are dropped) and the value goes to 0x0C3F. Pushing x and then y makes (x, y)
// point 1 and the old point 1 point 2.
void point_push(int src);

// Outcode of the world point whose coordinates are the stored reals at `y` and `x`.
int world_outcode(int y, int x);

// Applies pixel operation `op` at point 1, unless a coordinate is undefined (tag bit 0) or the
// point lies outside the range. X: W1-W3.
void world_point(int op);

// Sets the pixels of the segment from point 1 to point 2, clipped to the range. Both points'
// coordinates are first rounded to 10 significant digits in place (a coordinate of 10^100 or
// more after rounding becomes undefined); with one end undefined the other end is drawn as a
// single point (point 2 is then copied into point 1), with both undefined nothing. The clipped
// ends are those of the exact line, whatever the distance of its ends, to the last pixel; the
// buffer keeps the rounded ends. X: W1-W5.
void world_segment();

}  // namespace vexa

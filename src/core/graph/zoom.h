// The zooms of the graph screen. Each stores the new range through the variable store (range
// rounding, the dirty marking of tagged variables), marks the graph dirty and redraws it; an
// error leaves the range, the scales and the picture as they were.
#pragma once

namespace vexa {

// The rectangle between the first corner and the cursor becomes the range; error 0x12 when
// they share a column or a row.
void zoom_box();
// Around the cursor's world point, the range's half widths divided (Zoom In) or multiplied
// (Zoom Out) by XFact and YFact; any error of the computation is error 0x12.
void zoom_in_out(bool zoom_in);
// 96 x 64 pixels around the cursor's point rounded to integers, Xscl = Yscl = 10 (error 0x12).
void zoom_integer();
// Equal pixel sizes (96/64 scales): the axis with the larger pixel keeps its range, the other
// is centred on its midpoint (error 0x11).
void zoom_square();
// -10..10 both ways, scales 1, Xres 1; in parametric mode also T from 0 over 60 steps of 6
// degrees (pi/30).
void zoom_standard();
// X from -360 to 360 degrees (2 pi) with Xscl 90 degrees (pi/2), Y from -3 to 3 with Yscl 0.25.
void zoom_trig();

}  // namespace vexa

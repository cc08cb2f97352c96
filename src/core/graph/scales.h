// The pixel scales of the graph: the range variables validated and turned into pixels per
// unit along x and y.
#pragma once

namespace vexa {

// 95/63 is the scale of all graph drawing (pixel 0 is Xmin and pixel 95 Xmax); 96/64 is used
// only by the Square zoom.
enum class ScaleVariant { kGraph, kSquare };

// Validates the range and stores the x scale (RAM 0x06AF), the y scale (0x06B7) and both
// rounded to 4 significant digits (0x064F, 0x0657). Error 0x11 when Xmax - Xmin or Ymax - Ymin
// is not positive or below 10^-98, and with the graph variant when the pixel width is below
// 10^-99 or (neither Xmin nor Xmax being zero) 10 or more decimal orders below the larger end;
// in parametric mode also when Tstep, taken with the direction from Tmin to Tmax, is negative
// (flag 3.2 is set for that check). On an error nothing is stored. X: W1-W3.
void compute_scales(ScaleVariant variant);

}  // namespace vexa

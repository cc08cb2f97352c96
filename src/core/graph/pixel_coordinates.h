// World coordinates and pixel numbers, through the scales of compute_scales.
#pragma once
#include <cstdint>

namespace vexa {

// Pixel column of the stored real at RAM offset `off`: (x - Xmin) x the 4-digit x scale,
// rounded half up, its magnitude as an integer; error 0x88 from 10000 on. Only points inside
// the range are converted (0-95, or 96 at a rounding edge). X: W1-W3.
int x_to_pixel(int off);
// Pixel row (from the bottom) of the stored real at `off`, with Ymin and the 4-digit y scale.
int y_to_pixel(int off);
// The same for a stored real outside the RAM image.
int x_to_pixel_of(const uint8_t* value);
int y_to_pixel_of(const uint8_t* value);

// W1 := Xmin + p / (full x scale), unpacked; with the 95/63 scales pixel 0 is exactly Xmin and
// pixel 95 exactly Xmax. X: W2, W3.
void x_of_pixel_w1(int p);
// W1 := Ymin + p / (full y scale), unpacked. X: W2, W3.
void y_of_pixel_w1(int p);
// The same, stored at RAM offset `dst`.
void x_of_pixel(int p, int dst);
void y_of_pixel(int p, int dst);

}  // namespace vexa

// Conversions between world coordinates and pixel numbers.
#include "core/graph/pixel_coordinates.h"

#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

// Converts between world coordinates and pixel numbers in the real registers, each axis passing
// its own minimum and scale. Towards pixels, the distance from the minimum is multiplied by the
// rounded scale; back, the pixel number is divided by the full scale.
int to_pixel(const uint8_t* value, int min, int rounded_scale) {
  real_load_bytes(W1, value);
  real_load(W2, min);
  real_sub();
  real_load(W2, rounded_scale);
  real_mul();
  real_round_places(0);
  return static_cast<int>(real_to_uint());
}

// With Xmin -10 and scale 4.75, x = 0 rounds from 47.5 to pixel 48, which comes back as about
// 0.105.
void of_pixel(int p, int min, int scale) {
  real_from_int(W1, p);
  real_load(W2, scale);
  real_div();
  real_load(W2, min);
  real_add();
}

}  // namespace

int x_to_pixel_of(const uint8_t* value) { return to_pixel(value, ram::kXmin, ram::kPixelScaleX4); }
int y_to_pixel_of(const uint8_t* value) { return to_pixel(value, ram::kYmin, ram::kPixelScaleY4); }
int x_to_pixel(int off) { return x_to_pixel_of(ram_ptr(off)); }
int y_to_pixel(int off) { return y_to_pixel_of(ram_ptr(off)); }

void x_of_pixel_w1(int p) { of_pixel(p, ram::kXmin, ram::kPixelScaleX); }
void y_of_pixel_w1(int p) { of_pixel(p, ram::kYmin, ram::kPixelScaleY); }

void x_of_pixel(int p, int dst) {
  x_of_pixel_w1(p);
  real_store(dst);
}

void y_of_pixel(int p, int dst) {
  y_of_pixel_w1(p);
  real_store(dst);
}

}  // namespace vexa

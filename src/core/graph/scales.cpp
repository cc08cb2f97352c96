// Range validation and the pixel scales.
#include "core/graph/scales.h"

#include "core/base/error.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

struct Pixels {
  int across, up;
};
constexpr Pixels kGraphPixels{95, 63};
constexpr Pixels kSquarePixels{96, 64};

constexpr uint8_t kMinSpanExponent = real::kBias - 98;   // spans below 10^-98 are refused
constexpr uint8_t kMaxTinyExponent = real::kBias - 100;  // pixel widths below 10^-99
constexpr int kNarrowOrders = 10;  // digits the arithmetic can spend across the range
constexpr int kScaleDigits = 4;

struct Scale {
  uint8_t full[ram::kRealSize];
  uint8_t rounded[ram::kRealSize];
};

uint8_t exponent_byte(int off) { return ram_byte(off + real::kExponent); }
int decimal_exponent(int off) { return exponent_byte(off) - real::kBias; }
bool stored_zero(int off) { return ram_byte(off + real::kMantissa) == 0; }

// W1 := max - min, error 0x11 unless it is positive and at least 10^-98.
void span(int min, int max) {
  real_load(W1, max);
  real_load(W2, min);
  real_sub();
  if (real_is_zero(W1) || real_is_negative(W1) || exponent_byte(W1) < kMinSpanExponent)
    raise_error(err::kBadRange);
}

// pixels / span for the span in W1, full and to 4 digits.
Scale scale_of_span(int pixels) {
  Scale s;
  reg_copy(W2, W1);
  real_from_int(W1, pixels);
  real_div();
  real_store_bytes(s.full);
  real_load_bytes(W1, s.full);
  real_round_significant(kScaleDigits);
  real_store_bytes(s.rounded);
  return s;
}

// The width of one pixel must be representable and, unless an end of the range is zero, not
// lost against the size of the ends.
void check_pixel_width(const Scale& x) {
  reg_set_small(W1, 1);
  real_load_bytes(W2, x.full);
  real_div();
  uint8_t e = exponent_byte(W1);
  if (e <= kMaxTinyExponent) raise_error(err::kBadRange);
  if (stored_zero(ram::kXmin) || stored_zero(ram::kXmax)) return;
  int largest = decimal_exponent(ram::kXmin);
  if (decimal_exponent(ram::kXmax) > largest) largest = decimal_exponent(ram::kXmax);
  if (e - real::kBias <= largest - kNarrowOrders) raise_error(err::kBadRange);
}

// Tmin to Tmax must be walked in the direction of Tstep; a zero Tstep passes here.
void check_t_range() {
  set_flag(flags::kRelaxedRange);
  real_load(W1, ram::kTmax);
  real_load(W2, ram::kTmin);
  int order = real_compare();
  bool bad = false;
  if (order != real::kEqual) {
    bool negative = ram_byte(ram::kTstep + real::kLastByte) & real::kSign;
    bool backwards = order == real::kLess;
    bad = !stored_zero(ram::kTstep) && negative != backwards;
  }
  clear_flag(flags::kRelaxedRange);
  if (bad) raise_error(err::kBadRange);
}

}  // namespace

void compute_scales(ScaleVariant variant) {
  const Pixels& px = variant == ScaleVariant::kGraph ? kGraphPixels : kSquarePixels;
  span(ram::kXmin, ram::kXmax);
  Scale x = scale_of_span(px.across);
  if (variant == ScaleVariant::kGraph) check_pixel_width(x);
  span(ram::kYmin, ram::kYmax);
  Scale y = scale_of_span(px.up);
  if (flag(flags::kParam)) check_t_range();
  ram_copy_in(ram::kPixelScaleX, x.full, ram::kRealSize);
  ram_copy_in(ram::kPixelScaleX4, x.rounded, ram::kRealSize);
  ram_copy_in(ram::kPixelScaleY, y.full, ram::kRealSize);
  ram_copy_in(ram::kPixelScaleY4, y.rounded, ram::kRealSize);
}

}  // namespace vexa

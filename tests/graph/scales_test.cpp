// Range validation, the pixel scales and the conversions between world and pixel coordinates.
#include "core/graph/pixel_coordinates.h"
#include "core/graph/scales.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

// Expected scales are held as decimal text, so a case checks how many digits are stored as well as
// the value.
struct ScaleCase {
  Range range;
  ScaleVariant variant;
  const char* x_scale;
  const char* x_scale4;
  const char* y_scale;
  const char* y_scale4;
};

TEST_F(GraphTest, ScalesArePixelsPerUnitAndTheirFourDigitForms) {
  // The kGraph rows divide 95 and 63 by the x and y spans, the kSquare row 96 and 64: over a span
  // of 20 that gives 95 / 20 = 4.75 against 96 / 20 = 4.8, and 63 / 20 = 3.15 against 64 / 20 =
  // 3.2.
  const ScaleCase cases[] = {
      {{"-10", "10", "1", "-10", "10", "1"}, ScaleVariant::kGraph, "4.75", "4.75", "3.15", "3.15"},
      // 95 / 7 and 63 / 7; the fifth digit rounds the 4-digit form up or down.
      {{"0", "7", "1", "0", "7", "1"}, ScaleVariant::kGraph, "13.57142857143", "13.57", "9", "9"},
      {{"0", "3", "1", "0", "9", "1"}, ScaleVariant::kGraph, "31.66666666667", "31.67", "7", "7"},
      {{"-10", "10", "1", "-10", "10", "1"}, ScaleVariant::kSquare, "4.8", "4.8", "3.2", "3.2"},
  };
  for (const ScaleCase& c : cases) {
    set_range(c.range);
    // An ASSERT, because after a failed call the texts below would still be those of the row
    // before.
    ASSERT_EQ(error_of([&] { compute_scales(c.variant); }), 0) << c.range.xmax;
    EXPECT_EQ(text_of(ram::kPixelScaleX), c.x_scale);
    EXPECT_EQ(text_of(ram::kPixelScaleX4), c.x_scale4);
    EXPECT_EQ(text_of(ram::kPixelScaleY), c.y_scale);
    EXPECT_EQ(text_of(ram::kPixelScaleY4), c.y_scale4);
  }
}

struct RangeCheck {
  Range range;
  ScaleVariant variant;
  int error;
};

// Each case starts from valid stored scales, so a refused range can be seen to leave them byte for
// byte as they were.
TEST_F(GraphTest, UnusableRangesRaiseTheRangeErrorAndStoreNothing) {
  // For the narrow cases, 0.00001 / 95 is about 1.05 x 10^-7, ten orders below 1000, and is
  // refused; 0.0001 / 95 is about 1.05 x 10^-6, nine orders below, and passes. The last case spans
  // about 2 x 10^100 on both axes and must still be accepted.
  const RangeCheck cases[] = {
      {{"5", "5", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0x11},
      {{"5", "4", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0x11},
      {{"-10", "10", "1", "3", "-3", "1"}, ScaleVariant::kGraph, 0x11},
      {{"-10", "10", "1", "3", "3", "1"}, ScaleVariant::kSquare, 0x11},
      // Ten decimal orders between the pixel width and the ends are too many for the digits.
      {{"1000", "1000.00001", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0x11},
      {{"1000", "1000.0001", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0},
      {{"-1000.00001", "-1000", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0x11},
      {{"1000", "1000.00001", "1", "-10", "10", "1"}, ScaleVariant::kSquare, 0},
      // Only y: no check of the pixel height.
      {{"-10", "10", "1", "1000", "1000.00001", "1"}, ScaleVariant::kGraph, 0},
      // With an end at zero the narrowness does not count.
      {{"0", "1e-20", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0},
      {{"-1e-20", "0", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0},
      // A span below 10^-98, and a pixel width below 10^-99.
      {{"-1e-99", "1e-99", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0x11},
      {{"0", "5e-98", "1", "-10", "10", "1"}, ScaleVariant::kGraph, 0x11},
      {{"0", "5e-98", "1", "-10", "10", "1"}, ScaleVariant::kSquare, 0},
      {{"-10", "10", "1", "0", "5e-98", "1"}, ScaleVariant::kGraph, 0},
      {{"-9.999999999e99", "9.999999999e99", "1", "-9.999999999e99", "9.999999999e99", "1"},
       ScaleVariant::kGraph, 0},
  };
  for (const RangeCheck& c : cases) {
    reset_memory();
    // This first call must succeed and uses kGraph whatever the case's variant is; it fills the
    // two areas that are then copied for the comparison.
    ASSERT_EQ(error_of([] { compute_scales(ScaleVariant::kGraph); }), 0);
    uint8_t before[16 + 16];
    std::memcpy(before, g_ram + ram::kPixelScaleX4, 16);
    std::memcpy(before + 16, g_ram + ram::kPixelScaleX, 16);
    set_range(c.range);
    EXPECT_EQ(error_of([&] { compute_scales(c.variant); }), c.error) << c.range.xmin << " " << c.range.xmax
                                                                     << " " << c.range.ymin << " " << c.range.ymax;
    // An accepted range replaces the scales, so the bytes are compared only after an error.
    if (c.error != 0) {
      EXPECT_EQ(std::memcmp(before, g_ram + ram::kPixelScaleX4, 16), 0) << c.range.xmax;
      EXPECT_EQ(std::memcmp(before + 16, g_ram + ram::kPixelScaleX, 16), 0) << c.range.xmax;
    }
  }
}

struct TRangeCheck {
  const char* tmin;
  const char* tmax;
  const char* tstep;
  int error;
};

// The sign of the step must agree with the direction from tmin to tmax: 0 to 6.28 by -.1 is
// refused, 6.28 to 0 by -.1 is fine. With equal ends or a zero step there is no direction to
// contradict, and both are accepted.
TEST_F(GraphTest, ParametricRangesMustStepFromTminTowardsTmax) {
  const TRangeCheck cases[] = {
      {"0", "6.28", ".1", 0},  {"0", "6.28", "-.1", 0x11}, {"6.28", "0", "-.1", 0},
      {"6.28", "0", ".1", 0x11}, {"1", "1", "-5", 0},       {"0", "6.28", "0", 0},
  };
  for (const TRangeCheck& c : cases) {
    set_t_range(c.tmin, c.tmax, c.tstep);
    // The previous round left kParam set, so it is cleared first; the same T values, even the bad
    // ones, must then pass before they are judged in parametric mode.
    clear_flag(flags::kParam);
    EXPECT_EQ(error_of([] { compute_scales(ScaleVariant::kGraph); }), 0) << "function mode ignores T";
    set_flag(flags::kParam);
    EXPECT_EQ(error_of([] { compute_scales(ScaleVariant::kGraph); }), c.error)
        << c.tmin << " " << c.tmax << " " << c.tstep;
    // The flag has to be clear after a refused T range as well as after an accepted one.
    EXPECT_FALSE(flag(flags::kRelaxedRange));
  }
}

// One value serves as both x and y. Columns count from xmin and rows from ymin, so row 0 belongs
// to the bottom of the range.
struct ToPixel {
  Range range;
  const char* value;
  int column;
  int row;
};

// The pixel is (value - minimum) x 4-digit scale, rounded half up. The case 3.5 on 0 to 7 tells
// the two scales apart: 3.5 x 13.57 = 47.495 gives 47, while the full 13.57142857143 would give
// 47.5 and so 48. The case 7.04 gives column 96, one past the last, so the result is not clamped
// to the screen.
TEST_F(GraphTest, WorldCoordinatesRoundHalfUpThroughTheFourDigitScale) {
  const ToPixel cases[] = {
      {{"-10", "10", "1", "-10", "10", "1"}, "0", 48, 32},     // 47.5 and 31.5 round up
      {{"-10", "10", "1", "-10", "10", "1"}, "-10", 0, 0},
      {{"-10", "10", "1", "-10", "10", "1"}, "10", 95, 63},
      {{"-10", "10", "1", "-10", "10", "1"}, "-8", 10, 6},     // 9.5, 6.3
      {{"-10", "10", "1", "-10", "10", "1"}, "-7", 14, 9},     // 14.25, 9.45
      {{"0", "7", "1", "0", "7", "1"}, "3.5", 47, 32},         // 3.5 x 13.57 = 47.495; x 9 = 31.5
      // Just above the top end at a rounding edge.
      {{"0", "7", "1", "0", "7", "1"}, "7.04", 96, 63},        // 95.53, 63.36
  };
  for (const ToPixel& c : cases) {
    set_range(c.range);
    // The conversions read the stored scales, so these must be computed again after every change
    // of range.
    compute_scales(ScaleVariant::kGraph);
    set_real(ram::kPoint1X, c.value);
    EXPECT_EQ(x_to_pixel(ram::kPoint1X), c.column) << c.value;
    EXPECT_EQ(y_to_pixel(ram::kPoint1X), c.row) << c.value;
  }
}

// Being off the screen is no error in itself: 2000 gives 2010 x 4.75 = 9547.5, rounded to 9548.
// The error comes only further out, and in both directions.
TEST_F(GraphTest, PixelsFarOutsideTheRangeCannotBeConverted) {
  compute_scales(ScaleVariant::kGraph);
  set_real(ram::kPoint1X, "2100");  // 2110 x 4.75 = 10022.5
  EXPECT_EQ(error_of([] { x_to_pixel(ram::kPoint1X); }), err::kOutOfRange);
  set_real(ram::kPoint1X, "-2200");  // the magnitude is taken: -10402.5
  EXPECT_EQ(error_of([] { x_to_pixel(ram::kPoint1X); }), err::kOutOfRange);
  set_real(ram::kPoint1X, "2000");
  EXPECT_EQ(x_to_pixel(ram::kPoint1X), 9548);
}

struct OfPixel {
  int pixel;
  const char* x;
  const char* y;
};

// The inverse is minimum + pixel / scale. Column 63 gives 63 / 4.75 = 13.26315789474, less 10 is
// 3.26315789474. Row 95 lies above the top row 63 and is still converted: 95 / 3.15 - 10 =
// 20.15873015873.
TEST_F(GraphTest, PixelsGiveWorldCoordinatesThroughTheFullScale) {
  compute_scales(ScaleVariant::kGraph);
  const OfPixel cases[] = {
      {0, "-10", "-10"},
      // 47 / 4.75 = 9.894736842105|26 and 47 / 3.15 = 14.92063492063|49 to 13 digits, then
      // the sum keeps the digits that are left.
      {47, "-.105263157895", "4.92063492063"},
      {48, ".10526315789", "5.2380952381"},
      {63, "3.26315789474", "10"},
      {95, "10", "20.15873015873"},
  };
  for (const OfPixel& c : cases) {
    x_of_pixel(c.pixel, ram::letter_var(tok::kA));
    EXPECT_EQ(text_of(ram::letter_var(tok::kA)), c.x) << c.pixel;
    y_of_pixel(c.pixel, ram::letter_var(tok::kB));
    EXPECT_EQ(text_of(ram::letter_var(tok::kB)), c.y) << c.pixel;
  }
}

}  // namespace
}  // namespace graphtest

// Axes, ticks and the grid.
#include "core/graph/axes.h"
#include "core/base/error.h"
#include "core/graph/pixels.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

// Tick pixels of the standard range, worked out by hand: k x 4.75 and j x 3.15 from the
// bottom left, rounded half up.
const std::vector<int> kStandardXTicks = {0,  5,  10, 14, 19, 24, 29, 33, 38, 43, 48,
                                          52, 57, 62, 67, 71, 76, 81, 86, 90, 95};
// The steps are uneven because each position is rounded by itself: j = 4 gives 12.6 and row 13, j
// = 10 gives 31.5 and row 32, where the x axis lies.
const std::vector<int> kStandardYTicks = {0,  3,  6,  9,  13, 16, 19, 22, 25, 28, 32,
                                          35, 38, 41, 44, 47, 50, 54, 57, 60, 63};

// Rows count from the bottom, so the x ticks lie just above the axis and the y ticks just right of
// it. Pixels is a set: the tick at (48, 33), which is also on the y axis, counts once.
Pixels standard_axes() {
  Pixels p = row(32);
  p |= column(48);
  for (int x : kStandardXTicks) p.insert({x, 33});
  for (int y : kStandardYTicks) p.insert({49, y});
  return p;
}

TEST_F(GraphTest, StandardAxesAndTicksPixelForPixel) {
  draw_axes();
  EXPECT_EQ(picture_pixels(), standard_axes());
  EXPECT_EQ(lcd_pixels(), standard_axes());
}

// The flag must neither keep the axes out of the picture nor be cleared by drawing them.
TEST_F(GraphTest, AxesGoIntoThePictureDuringTemporaryDrawing) {
  set_flag(flags::kTempDrawing);
  draw_axes();
  EXPECT_EQ(picture_pixels(), standard_axes());
  EXPECT_TRUE(flag(flags::kTempDrawing));
}

TEST_F(GraphTest, TickSpacingIsTakenWithoutItsSign) {
  set_real(ram::kXscl, "-1");
  set_real(ram::kYscl, "-1");
  draw_axes();
  EXPECT_EQ(picture_pixels(), standard_axes());
}

// The ticks are one row above the axis, or one below when it is the top row. With the axis out of
// range they take the edge nearer to zero: the bottom for 1 to 10, the top for -10 to -1.
struct XAxisCase {
  const char *ymin, *ymax;
  int axis_row;  // -1: the x axis is not in the range
  int tick_row;
};

TEST_F(GraphTest, TheXTicksLieNextToTheAxisOrAtTheEdgeFacingIt) {
  const XAxisCase cases[] = {
      {"-10", "10", 32, 33}, {"-63", "0", 63, 62}, {"0", "63", 0, 1},
      {"1", "10", -1, 0},    {"-10", "-1", -1, 63},
  };
  for (const XAxisCase& c : cases) {
    clear_picture();
    // Ticks at -10, 0 and 10: columns 0, 48 and 95; the y axis is column 48.
    set_range({"-10", "10", "10", c.ymin, c.ymax, "0"});
    draw_axes();
    // The tick at 0 falls in column 48, on the y axis, so only the two outer ticks are added. The
    // y spacing of 0 gives no y ticks.
    Pixels expected = column(48);
    if (c.axis_row >= 0) expected |= row(c.axis_row);
    expected.insert({0, c.tick_row});
    expected.insert({95, c.tick_row});
    EXPECT_EQ(picture_pixels(), expected) << c.ymin << " " << c.ymax;
  }
}

// The same rule turned by a quarter: ticks go right of the axis, or left of it when it is column
// 95.
struct YAxisCase {
  const char *xmin, *xmax;
  int axis_column;
  int tick_column;
};

TEST_F(GraphTest, TheYTicksLieNextToTheAxisOrAtTheEdgeFacingIt) {
  const YAxisCase cases[] = {
      {"-10", "10", 48, 49}, {"-95", "0", 95, 94}, {"0", "95", 0, 1},
      {"1", "10", -1, 0},    {"-10", "-1", -1, 95},
  };
  for (const YAxisCase& c : cases) {
    clear_picture();
    // Ticks at -10, 0 and 10: rows 0, 32 and 63; the x axis is row 32.
    set_range({c.xmin, c.xmax, "0", "-10", "10", "10"});
    draw_axes();
    Pixels expected = row(32);
    if (c.axis_column >= 0) expected |= column(c.axis_column);
    expected.insert({c.tick_column, 0});
    expected.insert({c.tick_column, 63});
    EXPECT_EQ(picture_pixels(), expected) << c.xmin << " " << c.xmax;
  }
}

TEST_F(GraphTest, TicksSitAtMultiplesOfTheSpacingOnly) {
  // Scale 5: the multiples of 2 from -8 to 8 at 7.5, 17.5, ... 87.5 from the left edge.
  set_range({"-9.5", "9.5", "2", "-10", "10", "0"});
  draw_axes();
  // Ticks are counted from 0 and not from the left edge, so -9.5 itself has none. The tick at 0
  // lands on 47.5, rounded to 48, and coincides with the y axis.
  EXPECT_EQ(columns_in_row(picture_pixels(), 33), (std::vector<int>{8, 18, 28, 38, 48, 58, 68, 78, 88}));
}

// A pixel is 20 / 95 = .21 wide, far more than .001. In the second half, ticks .3 apart would be
// .945 of a pixel apart, just under the limit.
TEST_F(GraphTest, SpacingNarrowerThanAPixelGivesAFullTickLine) {
  set_range({"-10", "10", ".001", "-10", "10", "1"});
  draw_axes();
  Pixels expected = standard_axes();
  expected |= row(33);
  EXPECT_EQ(picture_pixels(), expected);

  clear_picture();
  set_range({"-10", "10", "1", "-10", "10", ".3"});  // a pixel is 20 / 63 = .317 high
  draw_axes();
  expected = standard_axes();
  expected |= column(49);
  EXPECT_EQ(picture_pixels(), expected);
}

TEST_F(GraphTest, GridPointsAtEveryPairOfTickPositions) {
  set_flag(flags::kGridOn);
  draw_axes();
  Pixels expected = standard_axes();
  for (int x : kStandardXTicks)
    for (int y : kStandardYTicks) expected.insert({x, y});
  EXPECT_EQ(picture_pixels(), expected);

  // No grid without spacing along one axis.
  clear_picture();
  // The grid flag is still set, but without x ticks there are no pairs to mark. The y ticks stay.
  set_real(ram::kXscl, "0");
  draw_axes();
  expected = row(32);
  expected |= column(48);
  for (int y : kStandardYTicks) expected.insert({49, y});
  EXPECT_EQ(picture_pixels(), expected);
}

// Both end columns belong to the window. Of the x ticks only 48 and 52 lie within 46 to 53, so
// those are the grid columns, and the one at 48 disappears into the y axis.
TEST_F(GraphTest, AxesOverAWindowOfColumns) {
  set_flag(flags::kGridOn);
  AxesPlan plan = plan_axes();
  paint_axes(plan, 46, 53);
  Pixels expected;
  for (const Pixel& p : standard_axes())
    if (p.first >= 46 && p.first <= 53) expected.insert(p);
  for (int y : kStandardYTicks) {
    expected.insert({48, y});
    expected.insert({52, y});
  }
  EXPECT_EQ(picture_pixels(), expected);
}

// Ymin is above Ymax here. The empty picture shows that the range is refused before the first
// pixel is drawn.
TEST_F(GraphTest, AxesRefuseAnUnusableRange) {
  set_range({"-10", "10", "1", "5", "-5", "1"});
  EXPECT_EQ(error_of([] { draw_axes(); }), vexa::err::kBadRange);
  EXPECT_TRUE(picture_pixels().empty());
}

}  // namespace
}  // namespace graphtest

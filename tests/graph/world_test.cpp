// World points and segments: the point buffer, outcodes, clipping to the range.
#include "core/graph/pixels.h"
#include "core/graph/scales.h"
#include "core/graph/world.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

constexpr const char* kUndefined = nullptr;

void set_coordinate(int off, const char* text) {
  if (text == kUndefined) {
    set_real(off, "0");
    g_ram[off + 7] |= ram::kTagUndefined;
  } else {
    set_real(off, text);
  }
}

// Point 1 and point 2, as the arguments of Line(x2, y2, x1, y1) would leave them.
void set_points(const char* x1, const char* y1, const char* x2, const char* y2) {
  set_coordinate(ram::kPoint1X, x1);
  set_coordinate(ram::kPoint1Y, y1);
  set_coordinate(ram::kPoint2X, x2);
  set_coordinate(ram::kPoint2Y, y2);
}

class WorldTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    set_range({"-10", "10", "1", "-10", "10", "1"});
    compute_scales(ScaleVariant::kGraph);
  }
};

TEST_F(WorldTest, PushingAPointMakesThePreviousOnePointTwo) {
  set_real(ram::letter_var(tok::kA), "1");
  set_real(ram::letter_var(tok::kB), "2");
  set_real(ram::letter_var(tok::kC), "3");
  set_real(ram::letter_var(tok::kD), "4");
  point_push(ram::letter_var(tok::kA));  // x, then y
  point_push(ram::letter_var(tok::kB));
  point_push(ram::letter_var(tok::kC));
  point_push(ram::letter_var(tok::kD));
  EXPECT_EQ(text_of(ram::kPoint1Y), "4");
  EXPECT_EQ(text_of(ram::kPoint1X), "3");
  EXPECT_EQ(text_of(ram::kPoint2Y), "2");
  EXPECT_EQ(text_of(ram::kPoint2X), "1");
}

// The buffer holds four values: a fifth push drops the oldest, and nothing around the buffer
// (the Shade( bounds after it) is touched.
TEST_F(WorldTest, PushingAPointWritesOnlyThePointBuffer) {
  const char* const values[] = {"1", "2", "3", "4", "5"};
  for (int i = 0; i < 5; ++i)
    set_real(ram::letter_var(static_cast<uint8_t>(tok::kA + i)), values[i]);
  set_real(ram::kShadeLower, "6");
  set_real(ram::kShadeUpper, "7");
  uint8_t before[sizeof g_ram];
  std::memcpy(before, g_ram, sizeof g_ram);
  for (int i = 0; i < 5; ++i) point_push(ram::letter_var(static_cast<uint8_t>(tok::kA + i)));
  for (int off = 0; off < ram::kImageSize; ++off) {
    if (off >= ram::kPointBuffer && off < ram::kPointBuffer + ram::kPointBufferSize) continue;
    EXPECT_EQ(g_ram[off], before[off]) << "RAM 0x" << std::hex << off;
  }
  EXPECT_EQ(text_of(ram::kPoint1Y), "5");
  EXPECT_EQ(text_of(ram::kPoint1X), "4");
  EXPECT_EQ(text_of(ram::kPoint2Y), "3");
  EXPECT_EQ(text_of(ram::kPoint2X), "2");
}

TEST_F(WorldTest, OutcodesNameTheSidesAPointLiesBeyond) {
  struct Case {
    const char *x, *y;
    int code;
  };
  const Case cases[] = {{"0", "0", 0},           {"10", "-10", 0},         {"0", "10.00000001", 1},
                        {"0", "-11", 2},         {"10.1", "0", 4},         {"-10.1", "0", 8},
                        {"-1e50", "1e50", 1 | 8}, {"20", "-20", 2 | 4}};
  for (const Case& c : cases) {
    set_points(c.x, c.y, "0", "0");
    EXPECT_EQ(world_outcode(ram::kPoint1Y, ram::kPoint1X), c.code) << c.x << "," << c.y;
  }
}

struct PointCase {
  const char *x, *y;
  Pixels pixels;
};

TEST_F(WorldTest, AWorldPointIsDrawnOnlyInsideTheRange) {
  const PointCase cases[] = {
      {"0", "0", {{48, 32}}},   {"10", "10", {{95, 63}}},     {"-10", "-10", {{0, 0}}},
      {"5", "5", {{71, 47}}},   {"20", "0", {}},               {"10.0000001", "0", {}},
      {"0", "-10.1", {}},       {kUndefined, "0", {}},         {"0", kUndefined, {}},
  };
  for (const PointCase& c : cases) {
    clear_picture();
    set_points(c.x, c.y, "0", "0");
    world_point(pixel::kSet);
    EXPECT_EQ(picture_pixels(), c.pixels) << (c.x ? c.x : "undefined") << "," << (c.y ? c.y : "undefined");
  }
}

struct SegmentCase {
  const char *x1, *y1, *x2, *y2;
  Pixel end1, end2;  // the pixels of the clipped ends; every pixel lies between them
  size_t count;      // max(|dx|, |dy|) + 1
};

TEST_F(WorldTest, SegmentsAreClippedToTheRange) {
  const SegmentCase cases[] = {
      // Line(0,5,5,5): row 16 from the top, columns 48 to 71.
      {"5", "5", "0", "5", {71, 47}, {48, 47}, 24},
      {"20", "5", "-20", "5", {95, 47}, {0, 47}, 96},
      // y = x + 10 enters at (-10, 0) and leaves at (0, 10).
      {"-15", "-5", "5", "15", {0, 32}, {48, 63}, 49},
      {"12", "12", "-12", "-12", {95, 63}, {0, 0}, 96},
      // Ends at the edge of the number range on a vertical line.
      {"5", "9.9e99", "5", "-9.9e99", {71, 63}, {71, 0}, 64},
      // From just above the top to a point 50 orders away: y = x + 10.5 leaves the screen
      // at (-.5, 10) and (-10, .5).
      {"0", "10.5", "-1e50", "-1e50", {45, 63}, {0, 33}, 46},
      {"-1e50", "-1e50", "0", "10.5", {0, 33}, {45, 63}, 46},
      // A nearly vertical line from inside to very far above.
      {"5", "0", "1e50", "1e60", {71, 32}, {71, 63}, 32},
  };
  for (const SegmentCase& c : cases) {
    clear_picture();
    set_points(c.x1, c.y1, c.x2, c.y2);
    world_segment();
    Pixels p = picture_pixels();
    EXPECT_TRUE(p.count(c.end1)) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_TRUE(p.count(c.end2)) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_EQ(p.size(), c.count) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    for (const Pixel& q : p) {
      EXPECT_GE(q.first, std::min(c.end1.first, c.end2.first));
      EXPECT_LE(q.first, std::max(c.end1.first, c.end2.first));
      EXPECT_GE(q.second, std::min(c.end1.second, c.end2.second));
      EXPECT_LE(q.second, std::max(c.end1.second, c.end2.second));
    }
  }
}

TEST_F(WorldTest, SegmentsOutsideTheRangeDrawNothing) {
  const char* cases[][4] = {
      {"-20", "-20", "20", "-15"},   // both below
      {"11", "-20", "30", "20"},     // both right
      {"-30", "5", "0", "40"},       // crosses the corner region above and left: y = x + 35
      {"1e99", "1e99", "9e99", "-1e99"},
  };
  for (const auto& c : cases) {
    clear_picture();
    set_points(c[0], c[1], c[2], c[3]);
    world_segment();
    EXPECT_TRUE(picture_pixels().empty()) << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
  }
}

TEST_F(WorldTest, AnUndefinedEndLeavesTheOtherEndAsAPoint) {
  set_points("5", "5", kUndefined, "0");
  world_segment();
  EXPECT_EQ(picture_pixels(), (Pixels{{71, 47}}));

  clear_picture();
  set_points("0", kUndefined, "-5", "-5");
  world_segment();
  EXPECT_EQ(picture_pixels(), (Pixels{{24, 16}}));  // 23.75 and 15.75 round up
  EXPECT_EQ(text_of(ram::kPoint1X), "-5");
  EXPECT_EQ(text_of(ram::kPoint1Y), "-5");

  clear_picture();
  set_points(kUndefined, "1", "2", kUndefined);
  world_segment();
  EXPECT_TRUE(picture_pixels().empty());

  // Rounded to 10 digits a coordinate reaches 10^100: that end is undefined.
  clear_picture();
  set_points("-5", "-5", "9.99999999999e99", "0");
  world_segment();
  EXPECT_EQ(picture_pixels(), (Pixels{{24, 16}}));
  EXPECT_TRUE(g_ram[ram::kPoint2X + 7] & ram::kTagUndefined);
}

TEST_F(WorldTest, SegmentEndsAreRoundedToTenDigitsInPlace) {
  set_points("1.23456789012", "-2.000000000049", "-1.99999999996", "3");
  world_segment();
  EXPECT_EQ(text_of(ram::kPoint1X), "1.23456789");
  EXPECT_EQ(text_of(ram::kPoint1Y), "-2");
  EXPECT_EQ(text_of(ram::kPoint2X), "-2");
  EXPECT_EQ(text_of(ram::kPoint2Y), "3");
}

}  // namespace
}  // namespace graphtest

// The zooms: the ranges they leave, Box and its errors, and errors that leave the range and
// the picture as they were.
#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "graph_keys.h"

using namespace graphkeys;

namespace {

struct ZoomCase {
  const char* name;
  std::string keys;  // after a cold start
  const char* xmin;
  const char* xmax;
  const char* ymin;
  const char* ymax;
  const char* xscl;
  const char* yscl;
};

std::string zoom_item(char item) { return kZoom + std::string(1, item); }

TEST(Zoom, RangesLeftByEachZoom) {
  const ZoomCase cases[] = {
      // The cursor starts at pixel (48, 32), which is not exactly (0, 0); XFact = YFact = 4.
      {"zoom in", kGraph + zoom_item('2') + kEnter, "-2.394736842", "2.605263158", "-2.341269841",
       "2.658730159", "1", "1"},
      {"zoom out", kGraph + zoom_item('3') + kEnter, "-39.89473684", "40.10526316", "-39.84126984",
       "40.15873016", "1", "1"},
      {"integer", kGraph + zoom_item('8') + kEnter, "-48", "47", "-32", "31", "10", "10"},
      // Y -5 .. 5 on X -10 .. 10: y pixels are the smaller, so Y widens to 32 x-pixels each way.
      {"square", range_keys({"", "", "", kNeg + "5", "5"}) + zoom_item('5'), "-10", "10",
       "-6.666666667", "6.666666667", "1", "1"},
      // The standard range: x pixels are the smaller, so X widens to 48 y-pixels each way.
      {"square, X widens", zoom_item('5'), "-15", "15", "-10", "10", "1", "1"},
      {"standard", range_keys({"1", "2", "3", "4", "5", "6"}) + zoom_item('6'), "-10", "10", "-10",
       "10", "1", "1"},
      // Radians: 2 pi rounded to 10 digits, Xscl pi/2 to 13.
      {"trig", zoom_item('7'), "-6.283185307", "6.283185307", "-3", "3", "1.570796326795", "0.25"},
      // A box from pixel (50, 33) to (55, 37).
      {"box",
       kGraph + zoom_item('1') + times(kRight, 2) + kUp + kEnter + times(kRight, 5) +
           times(kUp, 4) + kEnter,
       "0.5263157895", "1.578947368", "0.4761904762", "1.746031746", "1", "1"},
  };
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes ram = run(c.keys);
    EXPECT_EQ(var_text(ram, tok::kXmin), c.xmin);
    EXPECT_EQ(var_text(ram, tok::kXmax), c.xmax);
    EXPECT_EQ(var_text(ram, tok::kYmin), c.ymin);
    EXPECT_EQ(var_text(ram, tok::kYmax), c.ymax);
    EXPECT_EQ(var_text(ram, tok::kXscl), c.xscl);
    EXPECT_EQ(var_text(ram, tok::kYscl), c.yscl);
    // Every zoom ends with a redraw in the new range, the cursor back in the middle.
    EXPECT_FALSE(graph_dirty(ram));
    EXPECT_EQ(ram[ram::kContext], 1);
    EXPECT_EQ(ram[vexa::ram::kGraphState], 0);
    EXPECT_EQ(ram[vexa::ram::kGraphCursorX], 48);
  }
}

TEST(Zoom, AZoomThatWaitsForTheCursorFirstRedrawsAChangedGraph) {
  // Y1 = X is drawn, then changed to 2 in the Y= editor; the zoom items that wait for the
  // cursor (Box, Zoom In, Zoom Out, Integer) show the graph of Y1 = 2 while they wait.
  const Pixels expected = picture(run(kYEquals + "2" + kGraph));
  for (char item : {'1', '2', '3', '8'}) {
    SCOPED_TRACE(item);
    Bytes ram = run(kYEquals + kXT + kGraph + kYEquals + kClear + "2" + zoom_item(item));
    EXPECT_EQ(ram[ram::kContext], 1);
    EXPECT_NE(ram[vexa::ram::kGraphState], 0) << "the zoom waits for the cursor";
    EXPECT_FALSE(graph_dirty(ram));
    EXPECT_EQ(picture(ram), expected);
  }
}

TEST(Zoom, TrigAndStandardInDegreesAndParametricMode) {
  // MODE: two rows down to Rad, right to Deg; one more row to Function, right to Param.
  const std::string deg_param = kMode + times(kDown, 2) + kRight + kEnter + kDown + kRight + kEnter;
  Bytes trig = run(deg_param + zoom_item('7'));
  EXPECT_EQ(var_text(trig, tok::kXmin), "-360");
  EXPECT_EQ(var_text(trig, tok::kXmax), "360");
  EXPECT_EQ(var_text(trig, tok::kXscl), "90");
  Bytes standard = run(deg_param + zoom_item('6'));
  EXPECT_EQ(var_text(standard, tok::kTmin), "0");
  EXPECT_EQ(var_text(standard, tok::kTstep), "6");
  EXPECT_EQ(var_text(standard, tok::kTmax), "360");
  // In radians Tstep is pi/30 and Tmax 60 of them, rounded to 10 digits.
  Bytes rad = run(kMode + times(kDown, 3) + kRight + kEnter + range_keys({"1", "2", "3"}) + zoom_item('6'));
  EXPECT_EQ(var_text(rad, tok::kTstep), "0.1047197551197");
  EXPECT_EQ(var_text(rad, tok::kTmax), "6.283185307");
}

TEST(Zoom, BoxWithoutWidthOrHeightIsAnErrorThatChangesNothing) {
  const std::string graph = kYEquals + kXT + kGraph;
  Bytes before = run(graph);
  struct Case {
    const char* name;
    std::string second_corner;
  };
  const Case cases[] = {{"same column", times(kUp, 5)}, {"same row", times(kRight, 5)}, {"same pixel", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes ram = run(graph + zoom_item('1') + kEnter + c.second_corner + kEnter);
    EXPECT_EQ(ram[ram::kLastError], vexa::err::kZoom);
    EXPECT_EQ(ram[ram::kContext], vexa::ctx::kErrorMenu);
    for (uint8_t t = tok::kTmin; t <= tok::kXres; ++t) EXPECT_EQ(var_text(ram, t), var_text(before, t));
    EXPECT_EQ(picture(ram), picture(before));
  }
}

TEST(Zoom, ARangeTooNarrowAfterZoomInIsError11WithTheOldRangeKept) {
  // X 1000 .. 1000.0001 is just wide enough; a zoom in by 4 makes a pixel 10 orders below 1000.
  const std::string narrow = range_keys({"1000", "1000.0001"}) + kGraph;
  Bytes before = run(narrow);
  ASSERT_EQ(before[ram::kContext], 1) << "the narrow range itself is accepted";
  Bytes ram = run(narrow + zoom_item('2') + kEnter);
  EXPECT_EQ(ram[ram::kLastError], vexa::err::kBadRange);
  for (uint8_t t = tok::kTmin; t <= tok::kXres; ++t) EXPECT_EQ(var_text(ram, t), var_text(before, t)) << int{t};
  EXPECT_EQ(picture(ram), picture(before));
  EXPECT_FALSE(graph_dirty(ram));
}

TEST(Zoom, FactorsBelowOneAreRefused) {
  // ZOOM item 4 opens the factor editor.
  Bytes ram = run(kGraph + zoom_item('4') + ".5" + kEnter);
  EXPECT_EQ(ram[ram::kLastError], vexa::err::kInvalidValue);
  EXPECT_EQ(real_text(ram, ram::kXFact), "4");
  Bytes two = run(kGraph + zoom_item('4') + "2" + kEnter + kGraph + zoom_item('2') + kEnter);
  EXPECT_EQ(var_text(two, tok::kXmin), "-4.894736842") << "Zoom In by XFact 2, YFact 4";
  EXPECT_EQ(var_text(two, tok::kYmin), "-2.341269841");
}

}  // namespace

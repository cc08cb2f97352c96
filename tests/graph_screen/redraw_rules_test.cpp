// When the graph is redrawn: the dirty flag and the tags of what the last graph read, the
// picture kept in the memory file, and ESC breaking a long redraw.
#include "core/base/contexts.h"
#include "core/base/error.h"
#include "graph_keys.h"

using namespace graphkeys;

namespace {

std::string store(const std::string& value, char letter) {
  return kClear + value + "{key STO}" + std::string(1, letter) + kEnter;
}

TEST(DirtyFlag, FollowsWhatTheLastGraphRead) {
  struct Case {
    const char* name;
    std::string keys;
    bool dirty;
  };
  const std::string ax = kYEquals + "A" + kXT + kGraph;
  const std::string x = kYEquals + kXT + kGraph;
  const Case cases[] = {
      {"graph drawn", ax, false},
      {"A stored with the value it has", ax + store("0", 'A'), false},
      {"A changed, read by Y1", ax + store("1", 'A'), true},
      {"A changed, not read", x + store("1", 'A'), false},
      {"Xscl changed", x + range_keys({"", "", "2"}), true},
      {"Xscl typed with its own value", x + range_keys({"", "", "1"}), false},
      {"Y1 edited", x + kYEquals + "+1", true},
      {"mode chosen that is already set", x + kMode + times(kDown, 3) + kEnter, false},
      {"Param chosen", x + kMode + times(kDown, 3) + kRight + kEnter, true},
      {"Polar chosen", x + kMode + times(kDown, 7) + kRight + kEnter, false},
      {"free cursor moved", x + kRight + kUp, false},
      {"a zoom", x + kZoom + "6", false},  // Standard redraws at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(graph_dirty(run(c.keys)), c.dirty);
  }
}

TEST(DirtyFlag, TheNextGraphShowsTheChange) {
  // Y1 = A X drawn with A = 0 (on the x axis), then A = 1: GRAPH draws the line y = x.
  Bytes ram = run(kYEquals + "A" + kXT + kGraph + store("1", 'A') + kGraph);
  EXPECT_FALSE(graph_dirty(ram));
  EXPECT_TRUE(picture(ram).count({95, 63}));
  EXPECT_TRUE(picture(ram).count({0, 0}));
}

TEST(DirtyFlag, TheGraphOfAnEarlierRunIsShownWithoutARedraw) {
  // A drawn line survives in the memory file: the second run's GRAPH shows it again.
  vexa::test::ScriptResult r =
      vexa::test::run_keys_twice(kDraw + "2" + "0,5,5,5" + kEnter, kGraph);
  ASSERT_EQ(r.status, 0);
  Pixels p;
  for (const Pixel& q : pixels(r.ram, ram::kGraphPicture))
    if (q.second == 47) p.insert(q);
  EXPECT_EQ(p.size(), 71u - 48u + 1u);
}

TEST(Break, EscStopsALongRedrawAndLeavesTheGraphDirty) {
  // Four functions at Xres 1; ESC arrives at the first tick of the redraw.
  const std::string four = kYEquals + "5" + kEnter + kSin + kXT + kEnter + kXT + "{key X^2}" + kEnter + kCos + kXT;
  Bytes broken = run(four + "{break}" + kGraph);
  EXPECT_EQ(broken[ram::kContext], 1) << "no error menu";
  EXPECT_TRUE(graph_dirty(broken));
  std::vector<int> row = columns_of(picture(broken), 47);
  EXPECT_LT(row.size(), 24u) << "stopped within the first function";
  EXPECT_FALSE(flag(broken, 3, 1)) << "no redraw in progress";

  Bytes again = run(four + "{break}" + kGraph + kGraph);
  EXPECT_FALSE(graph_dirty(again));
  EXPECT_EQ(columns_of(picture(again), 47).size(), 96u);
}

}  // namespace

namespace {

TEST(RangeErrors, AnUnusableRangeIsError11AndThePictureStaysAsItWas) {
  const std::string graph = kYEquals + kXT + kGraph;
  Bytes before = run(graph);
  const std::string param = kMode + times(kDown, 3) + kRight + kEnter;
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case cases[] = {
      {"Xmin = Xmax", range_keys({"10"})},
      {"Ymin above Ymax", range_keys({"", "", "", "20"})},
      {"too narrow for the digits", range_keys({"1000", "1000.00001"})},
      {"Xmax below Xmin", range_keys({"", kNeg + "11"})},
      // Parametric: a negative Tstep from Tmin 0 to Tmax 2 pi, and a zero one.
      {"negative Tstep", param + kRange + kDown + kDown + kNeg + "1" + kEnter},
      {"zero Tstep", param + kRange + kDown + kDown + "0" + kEnter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes ram = run(graph + c.keys + kGraph);
    EXPECT_EQ(ram[ram::kLastError], vexa::err::kBadRange);
    EXPECT_EQ(ram[ram::kContext], vexa::ctx::kErrorMenu);
    EXPECT_EQ(picture(ram), picture(before));
    EXPECT_TRUE(graph_dirty(ram));
    // The scales of the last graph are kept too (the cursor's world point depends on them).
    for (int off = ram::kPixelScaleX4; off < ram::kPixelScaleX4 + 16; ++off) EXPECT_EQ(ram[off], before[off]);
    for (int off = ram::kPixelScaleX; off < ram::kPixelScaleX + 16; ++off) EXPECT_EQ(ram[off], before[off]);
  }
  // The narrowest accepted range of that kind.
  Bytes wide_enough = run(graph + range_keys({"1000", "1000.0001"}) + kGraph);
  EXPECT_EQ(wide_enough[ram::kContext], 1);
  EXPECT_FALSE(graph_dirty(wide_enough));
}

}  // namespace

// The graph screen's other keys: drawing with the DRAW items, GRAPH ending a mode, menus over
// the graph, and the way back to the home screen.
#include "core/memory/ram_map.h"
#include "graph_keys.h"

using namespace graphkeys;

namespace {

std::string draw_item(char item) { return kDraw + std::string(1, item); }

TEST(GraphScreen, DrawItemsDrawAtTheCursorIntoThePicture) {
  // PT-On at (51, 37), PT-Off on the origin of the axes, PT-Chg twice on the same pixel.
  Bytes on = run(kGraph + draw_item('3') + times(kRight, 3) + times(kUp, 5) + kEnter);
  EXPECT_EQ(picture(on), standard_axes() | Pixels({{51, 37}}));
  EXPECT_EQ(on[vexa::ram::kGraphState], 0xD2) << "the item stays chosen";
  Bytes off = run(kGraph + draw_item('4') + kEnter);
  Pixels axes = standard_axes();
  axes.erase({48, 32});
  EXPECT_EQ(picture(off), axes);
  Bytes chg = run(kGraph + draw_item('5') + kRight + kUp + kEnter + kEnter);
  EXPECT_EQ(picture(chg), standard_axes());

  // Line: first point (48, 32), second (58, 37): 11 pixels, both ends included.
  Bytes line = run(kGraph + draw_item('2') + kEnter + times(kRight, 10) + times(kUp, 5) + kEnter);
  Pixels drawn;
  for (const Pixel& q : picture(line))
    if (!standard_axes().count(q)) drawn.insert(q);
  EXPECT_TRUE(drawn.count({58, 37}));
  EXPECT_EQ(drawn.size() + 2, 11u) << "(48, 32) and (49, 32) are axis pixels already";
  EXPECT_EQ(line[vexa::ram::kGraphState], 0xBA) << "ready for the next first point";
}

TEST(GraphScreen, GraphEndsAModeAndCentresTheCursor) {
  Bytes ram = run(kGraph + kZoom + "1" + times(kRight, 4) + kEnter + kGraph);
  EXPECT_EQ(ram[vexa::ram::kGraphState], 0);
  EXPECT_EQ(ram[vexa::ram::kGraphCursorX], 48);
  EXPECT_EQ(ram[vexa::ram::kGraphCursorY], 32);
  EXPECT_EQ(lcd(ram), picture(ram)) << "no marks left";
}

TEST(GraphScreen, TheFreeCursorStopsAtEveryEdge) {
  // From the middle (48, 32), more presses than the picture has pixels that way.
  struct Case {
    const char* edge;
    std::string keys;
    int x, y;
  };
  const Case cases[] = {
      {"right", times(kRight, 60), 95, 32},
      {"left", times(kLeft, 60), 0, 32},
      {"top", times(kUp, 40), 48, 63},
      {"bottom", times(kDown, 40), 48, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    Bytes ram = run(kGraph + c.keys);
    EXPECT_EQ(ram[vexa::ram::kGraphCursorX], c.x);
    EXPECT_EQ(ram[vexa::ram::kGraphCursorY], c.y);
  }
}

TEST(GraphScreen, ACursorLeftOnTheEdgeIsWhereABoxStartsLater) {
  // The cursor left on the top right pixel; back from the home screen, Box takes its first
  // corner there.
  Bytes ram = run(kGraph + times(kRight, 60) + times(kUp, 40) + kClear + kZoom + "1");
  EXPECT_EQ(ram[ram::kContext], 1);
  EXPECT_NE(ram[vexa::ram::kGraphState], 0);
  EXPECT_EQ(ram[vexa::ram::kGraphCursorX], 95);
  EXPECT_EQ(ram[vexa::ram::kGraphCursorY], 63);
}

TEST(GraphScreen, AMenuClosedOverTheGraphShowsThePictureAgain) {
  Bytes ram = run(kYEquals + kXT + kGraph + kZoom + kClear);
  EXPECT_EQ(ram[ram::kContext], 1);
  EXPECT_TRUE(flag(ram, 3, 3));
  EXPECT_EQ(lcd(ram), picture(ram));
}

TEST(GraphScreen, ClearGoesBackToTheHomeScreenAsItWas) {
  Bytes ram = run("2+3" + kEnter + kGraph + kClear);
  EXPECT_EQ(ram[ram::kContext], 0);
  EXPECT_FALSE(flag(ram, 3, 3));
  EXPECT_TRUE(flag(ram, 4, 2));
  // The result 5 is back at the right end of row 1.
  EXPECT_EQ(ram[vexa::ram::kTextShadow + 16 + 15], vexa::ch::kDigit0 + 5);
}

TEST(GraphScreen, TraceWithoutASelectedFunctionDoesNotStart) {
  Bytes ram = run(kTrace);
  EXPECT_FALSE(flag(ram, 2, 5));
  EXPECT_EQ(ram[vexa::ram::kGraphState], 0);
  EXPECT_EQ(lcd(ram), standard_axes());
}

}  // namespace

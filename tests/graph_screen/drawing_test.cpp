// The drawing commands typed on the home screen (from the DRAW menu): what they draw into the
// picture, that they leave the graph current, and their argument errors.
#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "graph_keys.h"

using namespace graphkeys;

namespace {

// DRAW items: 1 ClrDraw, 2 Line(, 3 PT-On(, 4 PT-Off(, 5 PT-Chg(, 6 DrawF, 7 Shade(.
std::string draw(char item, const std::string& rest) { return kDraw + std::string(1, item) + rest + kEnter; }

Pixels row_span(int y, int x1, int x2) {
  Pixels p;
  for (int x = x1; x <= x2; ++x) p.insert({x, y});
  return p;
}

Pixels column_span(int x, int y1, int y2) {
  Pixels p;
  for (int y = y1; y <= y2; ++y) p.insert({x, y});
  return p;
}

TEST(Drawing, LineDrawsIntoThePictureAndShowsTheGraph) {
  // Line(0, 5, 5, 5): pixel row 47 (row 16 from the top) from column 48 to column 71.
  for (const std::string& closing : {std::string(""), std::string(")")}) {
    Bytes ram = run(draw('2', "0,5,5,5" + closing));
    EXPECT_EQ(picture(ram), standard_axes() | row_span(47, 48, 71));
    EXPECT_EQ(lcd(ram), picture(ram)) << "no busy mark left";
    EXPECT_EQ(ram[ram::kContext], 1);
    EXPECT_FALSE(graph_dirty(ram)) << "drawing does not mark the graph dirty";
  }
  // Clipped at the edge: from (-20, 1) to (20, 1) across the whole row 35.
  Bytes across = run(draw('2', kNeg + "20,1,20,1"));
  EXPECT_EQ(picture(across), standard_axes() | row_span(35, 0, 95));
}

TEST(Drawing, PointsInsideTheRangeOnly) {
  struct Case {
    const char* name;
    std::string keys;
    Pixels expected;
  };
  Pixels axes = standard_axes();
  Pixels without_origin = axes;
  without_origin.erase({48, 32});
  const Case cases[] = {
      {"PT-On outside", draw('3', "20,0"), axes},
      {"PT-On inside", draw('3', "1,1"), axes | Pixels{{52, 35}}},
      {"PT-Off", draw('4', "0,0"), without_origin},
      {"PT-Chg on a dark pixel", draw('5', "0,0"), without_origin},
      {"PT-Chg twice", draw('5', "1,1") + kClear + draw('5', "1,1"), axes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes ram = run(c.keys);
    EXPECT_EQ(picture(ram), c.expected);
  }
}

TEST(Drawing, ShadeFillsBetweenItsBoundsColumnByColumn) {
  // Shade(X, 2): each column x = -10 + c / 4.75 below 2 (columns 0-56) from y = x to y = 2
  // (row 38); from column 57 on x is not below 2.
  Bytes ram = run(draw('7', kXT + ",2"));
  Pixels expected = standard_axes();
  for (int c = 0; c <= 56; ++c) {
    double x = -10 + c / 4.75;
    int low = static_cast<int>((x + 10) * 3.15 + 0.5);
    for (int y = low; y <= 38; ++y) expected.insert({c, y});
  }
  EXPECT_EQ(picture(ram), expected);

  // Resolution 1 between x = -2 and x = 2 (columns 38-57), y from 0 to 5 (rows 32-47).
  Pixels band = standard_axes();
  for (int c = 38; c <= 57; ++c) band = band | column_span(c, 32, 47);
  EXPECT_EQ(picture(run(draw('7', "0,5,1," + kNeg + "2,2"))), band);

  // Resolution 3: every third column (column 49 holds the y ticks).
  Bytes coarse = run(draw('7', "0,5,3"));
  Pixels shaded = picture(coarse);
  for (int c = 0; c < 96; ++c) {
    if (c == 49) continue;
    EXPECT_EQ(shaded.count({c, 40}) == 1, c % 3 == 0) << "column " << c;
  }
  EXPECT_EQ(var_text(coarse, tok::kXres), "1") << "Xres is back";
}

TEST(Drawing, DrawFPlotsLikeAFunctionWithoutMarkingTheGraphDirty) {
  Bytes drawn = run(draw('6', kXT + "{key X^2}"));
  Bytes graphed = run(kYEquals + kXT + "{key X^2}" + kGraph);
  EXPECT_EQ(picture(drawn), picture(graphed));
  EXPECT_FALSE(graph_dirty(drawn));
  // The variables DrawF reads are not tagged: changing A afterwards leaves the graph current.
  Bytes a = run(draw('6', "A" + kXT) + kClear + "5{key STO}A" + kEnter);
  EXPECT_FALSE(graph_dirty(a));
}

TEST(Drawing, ClrDrawMarksTheGraphDirtySoThatTheNextGraphRemovesTheDrawing) {
  Bytes line = run(draw('2', "0,5,5,5") + kClear + draw('1', ""));
  EXPECT_TRUE(graph_dirty(line));
  Bytes graph = run(draw('2', "0,5,5,5") + kClear + draw('1', "") + kGraph);
  EXPECT_EQ(picture(graph), standard_axes());
  // Without ClrDraw, GRAPH keeps the drawing: nothing it depends on changed.
  Bytes kept = run(draw('2', "0,5,5,5") + kClear + kGraph);
  EXPECT_EQ(picture(kept), standard_axes() | row_span(47, 48, 71));
}

TEST(Drawing, ArgumentErrorsRaiseTheirCodeAndChangeNothing) {
  // A graph of Y1 = X, then back home.
  const std::string before_keys = kYEquals + kXT + kGraph + kClear;
  Bytes before = run(before_keys);
  struct Case {
    const char* name;
    std::string keys;
    int code;
  };
  const Case cases[] = {
      {"Line( with three", draw('2', "1,2,3"), vexa::err::kSyntax},
      {"Line( with five", draw('2', "1,2,3,4,5"), vexa::err::kSyntax},
      {"Line( with an empty argument", draw('2', ",1,2,3"), vexa::err::kSyntax},
      {"Line( followed by more", draw('2', "1,2,3,4)5"), vexa::err::kSyntax},
      {"PT-On( with one", draw('3', "1"), vexa::err::kSyntax},
      {"PT-On( with a matrix", draw('3', "{F6}{key 1},1"), vexa::err::kSyntax},
      {"not at the start", "1+" + draw('2', "1,2,3,4"), vexa::err::kSyntax},
      {"Shade( with one", draw('7', kXT), vexa::err::kSyntax},
      {"Shade( with six", draw('7', kXT + ",2,1,2,3,4"), vexa::err::kSyntax},
      {"Shade( resolution 9", draw('7', kXT + ",2,9"), vexa::err::kInvalidValue},
      {"Shade( resolution 0", draw('7', kXT + ",2,0"), vexa::err::kInvalidValue},
      {"Shade( resolution 1.5", draw('7', kXT + ",2,1.5"), vexa::err::kInvalidValue},
      {"DrawF alone", draw('6', ""), vexa::err::kSyntax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes ram = run(before_keys + c.keys);
    EXPECT_EQ(ram[ram::kLastError] & 0x7F, c.code & 0x7F);
    EXPECT_EQ(ram[ram::kContext], 9);
    EXPECT_EQ(picture(ram), picture(before));
    for (uint8_t t = tok::kTmin; t <= tok::kXres; ++t) EXPECT_EQ(var_text(ram, t), var_text(before, t));
    EXPECT_TRUE(std::equal(ram.begin() + vexa::ram::kFunctionSelected, ram.end(),
                           before.begin() + vexa::ram::kFunctionSelected))
        << "functions";
    EXPECT_FALSE(graph_dirty(ram));
  }
}

TEST(Drawing, AnErrorAfterTheGraphWasShownLeavesAWorkingHomeScreen) {
  // DrawF 1+) fails in its first evaluation, with the graph already on the LCD. QUIT (item 2)
  // goes home, where a new entry still reaches the text shadow.
  Bytes ram = run(draw('6', "1+)") + "2" + "7+1" + kEnter);
  EXPECT_EQ(ram[ram::kContext], 0);
  EXPECT_TRUE(flag(ram, 4, 2));
  bool shown = false;
  for (int r = 0; r < 8; ++r)
    shown |= ram[vexa::ram::kTextShadow + 16 * r + 15] == vexa::ch::kDigit0 + 8;
  EXPECT_TRUE(shown) << "the result 8 is in the shadow";
}

}  // namespace

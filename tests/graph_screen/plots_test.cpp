// What GRAPH draws, pixel for pixel: the standard axes and ticks, a function across its pole,
// the columns of Xres 3, the parametric octagon with the values it leaves in T, X and Y.
#include "graph_keys.h"

using namespace graphkeys;

namespace {

TEST(GraphPlots, StandardAxesAndTicksPixelForPixel) {
  Bytes ram = run(kGraph);
  EXPECT_EQ(picture(ram), standard_axes());
  // The LCD shows the picture alone: no busy mark is left in the corner.
  EXPECT_EQ(lcd(ram), standard_axes());
  EXPECT_FALSE(graph_dirty(ram));
  EXPECT_EQ(ram[ram::kContext], 1);
}

TEST(GraphPlots, AReciprocalIsNotJoinedAcrossItsPole) {
  // x = 0 falls exactly on column 47 (Xmin -4.7, 10 columns a unit): Y1 = 1/X is undefined
  // there. Column 46 (x = -0.1) is y = -10, row 0; column 48 (x = 0.1) is y = 10, row 63.
  Bytes ram = run(kYEquals + "1/" + kXT + range_keys({kNeg + "4.7", "4.8", "0", "", "", "0"}) + kGraph);
  Pixels p = picture(ram);
  EXPECT_TRUE(p.count({46, 0}));
  EXPECT_TRUE(p.count({48, 63})) << "the right branch starts with a dot at column 48";
  // A segment through the pole would cross the axis in columns 46 and 48.
  for (int y : rows_of(p, 46)) EXPECT_LE(y, 32) << "column 46 row " << y;
  for (int y : rows_of(p, 48)) EXPECT_GE(y, 32) << "column 48 row " << y;
  // Column 47 is the y axis alone.
  EXPECT_EQ(rows_of(p, 47).size(), 64u);
}

TEST(GraphPlots, XresThreeEvaluatesEveryThirdColumn) {
  // Y1 = 5 lies on pixel row 47. Dot mode (MODE: four rows down, then right) shows the points
  // alone: columns 0, 3, ..., 93 (column 96 lies beyond the screen); connected, the segment to
  // column 96 is clipped at the right edge.
  const std::string dot = kMode + times(kDown, 4) + kRight + kEnter;
  const std::string keys = kYEquals + "5" + range_keys({"", "", "0", "", "", "0", "3"});
  std::vector<int> every_third;
  for (int x = 0; x <= 93; x += 3) every_third.push_back(x);
  Bytes dots = run(keys + dot + kGraph);
  EXPECT_EQ(columns_of(picture(dots), 47), every_third);

  Bytes joined = run(keys + kGraph);
  EXPECT_EQ(columns_of(picture(joined), 47).size(), 96u);
}

TEST(GraphPlots, ParametricOctagonAndTheValuesItLeaves) {
  // MODE: three rows down to Function, right to Param.
  const std::string param = kMode + times(kDown, 3) + kRight + kEnter;
  // T from 0 to 6.283185307 in steps of 0.7853981634 (too long for its RANGE row, so stored
  // from the home screen: STO, then VARS, its last submenu, item 10): the quotient 7.9999999995
  // rounds to 8, so 9 points, the last at T = 8 steps.
  const std::string tstep = ".7853981634{key STO}{key VARS}" + kLeft + "0" + kEnter;
  const std::string t_range = kRange + "0" + kEnter + "6.283185307" + kEnter + kDown + kNeg + "2" + kEnter + "2" +
                              kEnter + "0" + kEnter + kNeg + "2" + kEnter + "2" + kEnter + "0" + kEnter;
  Bytes ram = run(tstep + param + kYEquals + kCos + kXT + kEnter + kSin + kXT + t_range + kGraph);
  EXPECT_EQ(var_text(ram, tok::kT), "6.2831853072");
  EXPECT_EQ(var_text(ram, tok::kX), "1");
  // sin(6.2831853072) = 6.2831853072 - 2 pi, about 2E-11.
  std::string y = var_text(ram, tok::kY);
  EXPECT_EQ(y.substr(y.size() - 4), "E-11") << y;
  // Vertices at (cos k pi/4, sin k pi/4) with 23.75 pixels a unit across and 15.75 up.
  Pixels p = picture(ram);
  for (Pixel v : {Pixel{71, 32}, Pixel{64, 43}, Pixel{48, 47}, Pixel{31, 43}, Pixel{24, 32}, Pixel{31, 20},
                  Pixel{48, 16}, Pixel{64, 20}})
    EXPECT_TRUE(p.count(v)) << v.first << "," << v.second;
  // Straight edges: the chord's middle between the first two vertices is drawn, the circle's
  // point at pi/8 (69, 38) is not.
  EXPECT_TRUE(p.count({68, 37}));
  EXPECT_FALSE(p.count({69, 38}));
}

}  // namespace

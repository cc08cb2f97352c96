// The free cursor and trace: where the cursor goes, the values it leaves in X and Y, the
// read-out, the pan when a trace leaves the screen, moving between functions and T values.
#include "core/memory/ram_map.h"
#include "graph_keys.h"
#include "support/memory_file_layout.h"

using namespace graphkeys;

namespace {

// The traced function's byte, at its place in the saved RAM image.
constexpr int kTracedFunction = vexa::test::mem_file::kPlotFunction;

int cursor_x(const Bytes& ram) { return ram[vexa::ram::kGraphCursorX]; }
int cursor_y(const Bytes& ram) { return ram[vexa::ram::kGraphCursorY]; }
int graph_state(const Bytes& ram) { return ram[vexa::ram::kGraphState]; }

const std::string kYEqualsX = kYEquals + kXT;

TEST(FreeCursor, MovesOnePixelAndStopsAtTheEdge) {
  Bytes ram = run(kGraph + kRight + kRight + kUp);
  EXPECT_EQ(cursor_x(ram), 50);
  EXPECT_EQ(cursor_y(ram), 33);
  EXPECT_EQ(graph_state(ram), 0x72);
  // Pixel 50 is -10 + 50 / 4.75, pixel 33 is -10 + 33 / 3.15 (13 digits).
  EXPECT_EQ(var_text(ram, tok::kX), "0.52631578947");
  EXPECT_EQ(var_text(ram, tok::kY), "0.47619047619");
  EXPECT_EQ(readout_left(ram), "X=.52631579");
  EXPECT_EQ(readout_right(ram), "Y=.47619048");
  // The cursor's steady mark: the pixels at distance 1 and 2 along both axes.
  Pixels l = lcd(ram);
  for (Pixel q : {Pixel{51, 33}, Pixel{52, 33}, Pixel{50, 35}, Pixel{50, 31}}) EXPECT_TRUE(l.count(q));
  EXPECT_EQ(picture(ram), standard_axes()) << "the marks stay out of the picture";

  Bytes edge = run(kGraph + times(kRight, 48) + times(kDown, 33));
  EXPECT_EQ(cursor_x(edge), 95);
  EXPECT_EQ(cursor_y(edge), 0);
  EXPECT_EQ(var_text(edge, tok::kX), "10");
  EXPECT_EQ(var_text(edge, tok::kY), "-10");
}

TEST(Trace, StartsInTheMiddleColumnAndStepsByXres) {
  Bytes start = run(kYEqualsX + kTrace);
  EXPECT_TRUE(flag(start, 2, 5));
  EXPECT_EQ(graph_state(start), 0x64);
  EXPECT_EQ(cursor_x(start), 48);
  EXPECT_EQ(cursor_y(start), 32);  // y = 0.105..., round(10.105 x 3.15) = 32
  EXPECT_EQ(var_text(start, tok::kX), "0.10526315789");
  EXPECT_EQ(var_text(start, tok::kY), "0.10526315789");
  EXPECT_EQ(readout_left(start), "X=.10526316");

  Bytes three = run(kYEqualsX + kTrace + times(kRight, 3));
  EXPECT_EQ(cursor_x(three), 51);
  EXPECT_EQ(var_text(three, tok::kX), "0.73684210526");

  // Xres 3: still the middle column, then 3 columns a step.
  Bytes coarse = run(kYEqualsX + range_keys({"", "", "", "", "", "", "3"}) + kTrace + kRight);
  EXPECT_EQ(cursor_x(coarse), 51);
}

TEST(Trace, PansWhenItLeavesTheScreen) {
  // From column 48, 47 steps reach column 95; the next one pans right by 8 pixel widths.
  Bytes right = run(kYEqualsX + kTrace + times(kRight, 48));
  EXPECT_EQ(var_text(right, tok::kXmin), "-8.315789474");
  EXPECT_EQ(var_text(right, tok::kXmax), "11.68421053");
  EXPECT_EQ(cursor_x(right), 88);
  // The pan keeps the scale of the graph it moved: -8.315789474 + 88 / 4.75.
  EXPECT_EQ(var_text(right, tok::kX), "10.21052631547");
  EXPECT_TRUE(flag(right, 2, 5)) << "the trace goes on";
  EXPECT_FALSE(graph_dirty(right));
  // The picture moved 8 columns left: the y axis is now column 40, and the new columns on the
  // right carry the line y = x on to the top edge.
  Pixels p = picture(right);
  EXPECT_EQ(rows_of(p, 40).size(), 64u);
  EXPECT_LE(rows_of(p, 48).size(), 2u);
  EXPECT_FALSE(rows_of(p, 95).empty());
  // Column 95 always holds the x axis; the line itself leaves the top edge at x = 10, column
  // 87, so its last points are those of the new columns 86 (x = 9.789..., row 62) and 87.
  EXPECT_TRUE(p.count({86, 62}));
  EXPECT_TRUE(p.count({87, 63}));
  EXPECT_EQ(rows_of(p, 88), (std::vector<int>{32})) << "nothing above the top edge";

  Bytes left = run(kYEqualsX + kTrace + times(kLeft, 49));
  EXPECT_EQ(var_text(left, tok::kXmin), "-11.68421053");
  EXPECT_EQ(var_text(left, tok::kXmax), "8.31578947");
  EXPECT_EQ(cursor_x(left), 7);
  EXPECT_EQ(rows_of(picture(left), 56).size(), 64u) << "the y axis moved right";
}

TEST(Trace, UpAndDownChangeTheFunctionAtTheSameColumn) {
  // Y1 = X, Y2 = 2 (Y3, Y4 empty): down goes to Y2, down again wraps round to Y1, up from Y1
  // wraps to Y2.
  const std::string two = kYEquals + kXT + kEnter + "2";
  Bytes y2 = run(two + kTrace + kRight + kDown);
  EXPECT_EQ(y2[kTracedFunction], 1);
  EXPECT_EQ(cursor_x(y2), 49);
  EXPECT_EQ(var_text(y2, tok::kY), "2");
  Bytes y1 = run(two + kTrace + kDown + kDown);
  EXPECT_EQ(y1[kTracedFunction], 0);
  Bytes up = run(two + kTrace + kUp);
  EXPECT_EQ(up[kTracedFunction], 1);
}

TEST(Trace, PointsOffTheScreenPutTheCursorOnTheEdgeWithoutAMark) {
  // Y1 = 20 lies above Ymax: the cursor stands on the top row, no trace mark.
  Bytes ram = run(kYEquals + "20" + kTrace);
  EXPECT_EQ(cursor_x(ram), 48);
  EXPECT_EQ(cursor_y(ram), 63);
  EXPECT_EQ(graph_state(ram), 0);
  EXPECT_EQ(readout_right(ram), "Y=20");
  // Undefined at the middle column (1/(X - X) everywhere): the centre, Y= without a value.
  Bytes none = run(kYEquals + "1/(" + kXT + "-" + kXT + ")" + kTrace);
  EXPECT_EQ(cursor_y(none), 32);
  EXPECT_EQ(readout_right(none), "Y=");
}

TEST(Trace, ParametricStepsGoThroughTheTValues) {
  // Param mode, X1t = T, Y1t = 1, standard T range (0 .. 2 pi in 60 steps of pi/30): 61 values,
  // the trace starts at index 31 and shows T.
  const std::string param = kMode + times(kDown, 3) + kRight + kEnter;
  Bytes ram = run(param + kYEquals + kXT + kEnter + "1" + kTrace + kRight);
  EXPECT_EQ(ram[ram::kPlotStep], 32);
  EXPECT_EQ(var_text(ram, tok::kT), var_text(ram, tok::kX));
  EXPECT_EQ(readout_t(ram).substr(0, 2), "T=");
  EXPECT_EQ(readout_t(ram), "T=" + std::string("3.3510322"));  // 32 pi / 30
  EXPECT_EQ(var_text(ram, tok::kXmin), "-10") << "no panning in parametric mode";
}

TEST(Readout, PolarShowsRAndThetaUnlessTheGraphUsedThem) {
  // MODE: seven rows down to Rect, right to Polar.
  const std::string polar = kMode + times(kDown, 7) + kRight + kEnter;
  Bytes ram = run(polar + kGraph + kRight + kRight);
  EXPECT_EQ(readout_left(ram).substr(0, 2), "R=");
  EXPECT_EQ(readout_right(ram).substr(0, 3), "θ=");
  // R = sqrt(X^2 + Y^2) of X = 0.52631578947, Y = 0.15873015873 (pixels 50 and 32).
  EXPECT_EQ(var_text(ram, tok::kR), "0.5497304553469");
  EXPECT_EQ(readout_left(ram), "R=.54973046");

  // Y1 = R: the graph read R, so the read-out stays X= and Y=.
  Bytes used = run(polar + kYEquals + "R" + kGraph + kRight);
  EXPECT_EQ(readout_left(used).substr(0, 2), "X=");
  EXPECT_EQ(readout_right(used).substr(0, 2), "Y=");
}

}  // namespace

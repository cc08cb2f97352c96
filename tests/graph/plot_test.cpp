// Plotting the selected functions: columns, connected and dot modes, undefined points,
// parametric T values, the plot order.
#include <cmath>

#include "core/access/core_entry.h"
#include "core/graph/axes.h"
#include "core/graph/pixels.h"
#include "core/graph/redraw.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

int redraw() { return error_of([] { graph_redraw(); }); }

// The pixels a redraw leaves besides the axes of the same range.
Pixels plotted_pixels() {
  Pixels all = picture_pixels();
  static uint8_t saved[sizeof g_ram];
  std::memcpy(saved, g_ram, sizeof g_ram);
  clear_picture();
  draw_axes();
  Pixels axes = picture_pixels();
  std::memcpy(g_ram, saved, sizeof g_ram);
  Pixels out;
  for (const Pixel& p : all)
    if (!axes.count(p)) out.insert(p);
  return out;
}

TEST_F(GraphTest, ReciprocalIsNotJoinedAcrossItsPole) {
  // x = -4.7 + c / 10: column 47 is x = 0 exactly.
  set_range({"-4.7", "4.8", "0", "-10", "10", "0"});
  set_functions({"X{^-1}"});
  select_functions({0});
  ASSERT_EQ(redraw(), 0);
  Pixels p = picture_pixels();
  // Column 46 (y = -10, row 0) joins column 45 (y = -5, row 16): rows 0-7 in column 46.
  std::vector<int> c46 = rows_in_column(p, 46);
  EXPECT_EQ(c46, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 32}));
  // Column 48 (y = 10, row 63) starts the right branch with a point, joined to column 49
  // (y = 5, row 47): rows 55-63 in column 48.
  EXPECT_EQ(rows_in_column(p, 48), (std::vector<int>{32, 55, 56, 57, 58, 59, 60, 61, 62, 63}));
  EXPECT_EQ(ram_byte(ram::kLastError), err::kDivideByZero)
      << "the last swallowed error stays in the error byte";
  EXPECT_FALSE(flag(flags::kGraphDirty));
}

TEST_F(GraphTest, AFunctionFailingAtOneColumnLeavesAGapThere) {
  // x = 1 exactly at column 57, where 0 / 0 fails; y = 5 is row 47.
  set_range({"-4.7", "4.8", "0", "-10", "10", "0"});
  set_functions({"5+0/(X-1)"});
  select_functions({0});
  ASSERT_EQ(redraw(), 0);
  std::vector<int> expected;
  for (int x = 0; x < 96; ++x)
    if (x != 57) expected.push_back(x);
  EXPECT_EQ(columns_in_row(picture_pixels(), 47), expected) << "column 47 is the y axis";
  EXPECT_EQ(plotted_pixels().size(), 94u) << "nothing off the line";
}

TEST_F(GraphTest, DotModeSetsOnlyTheEvaluatedColumns) {
  set_range({"-10", "10", "0", "-10", "10", "0"});
  set_real(ram::kXres, "3");
  set_flag(flags::kDot);
  set_functions({"5"});
  select_functions({0});
  ASSERT_EQ(redraw(), 0);
  std::vector<int> expected;
  for (int x = 0; x <= 93; x += 3) expected.push_back(x);
  EXPECT_EQ(columns_in_row(picture_pixels(), 47), expected) << "48 is the y axis, 96 is off the screen";
}

struct XresCase {
  const char* xres;
  const char* last_x;  // x of the last evaluated column
};

TEST_F(GraphTest, ColumnsStepByXresUpToTheFirstAtOrBeyondTheRightEdge) {
  const XresCase cases[] = {
      {"1", "10"},                // column 95
      {"3", "10.21052631579"},    // column 96 = -10 + 20.21052631579
      {"5", "10"},                // column 95
      {"7", "10.63157894737"},    // column 98
      {"8", "10.21052631579"},    // column 96
  };
  for (const XresCase& c : cases) {
    reset_memory();
    set_real(ram::kXres, c.xres);
    set_range({"-10", "10", "0", "-10", "10", "0"});
    set_functions({"5"});
    select_functions({0});
    ASSERT_EQ(redraw(), 0);
    EXPECT_EQ(text_of(var(tok::kX)), c.last_x) << "Xres " << c.xres;
    // Connected, the line reaches the right edge whatever column comes last.
    EXPECT_EQ(columns_in_row(picture_pixels(), 47).size(), 96u) << "Xres " << c.xres;
  }
}

// Column by column or one function after the other, each function is evaluated at the same
// columns: Y2 counts its evaluations in A, X is left at the last column's x.
TEST_F(GraphTest, SimultaneousPlotsEvaluateTheSameColumnsAsSequentialOnes) {
  for (const char* xres : {"1", "2", "3", "5", "8"}) {
    std::string last_x[2], count[2];
    Pixels picture[2];
    for (bool simultaneous : {false, true}) {
      reset_memory();
      set_real(ram::kXres, xres);
      set_range({"-10", "10", "0", "-10", "10", "0"});
      put_flag(flags::kSimul, simultaneous);
      set_functions({"X/2", "A+1{->}A"});
      select_functions({0, 1});
      ASSERT_EQ(redraw(), 0) << "Xres " << xres;
      last_x[simultaneous] = text_of(var(tok::kX));
      count[simultaneous] = text_of(var(tok::kA));
      picture[simultaneous] = picture_pixels();
    }
    EXPECT_EQ(last_x[1], last_x[0]) << "Xres " << xres;
    EXPECT_EQ(count[1], count[0]) << "Xres " << xres;
    EXPECT_EQ(picture[1], picture[0]) << "Xres " << xres;
  }
}

// 9999 T values at most: from 0 in steps of 1 up to 9999, T stops at 9998 in either order.
TEST_F(GraphTest, ParametricPlotsTakeAtMost9999TValues) {
  for (bool simultaneous : {false, true}) {
    reset_memory();
    set_flag(flags::kParam);
    put_flag(flags::kSimul, simultaneous);
    set_t_range("0", "9999", "1");
    set_functions({"", "", "", "", "T/1000", "1"});
    select_functions({4});
    ASSERT_EQ(redraw(), 0) << simultaneous;
    EXPECT_EQ(text_of(var(tok::kT)), "9998") << simultaneous;
  }
}

// At the top of the number range the columns keep their own x; only a column beyond the
// largest real is held at it.
TEST_F(GraphTest, ColumnsNearTheLargestRealKeepTheirX) {
  struct Case {
    const char* xmin;
    const char* xmax;
    const char* xres;
    const char* last_x;  // x of the last evaluated column
  };
  const Case cases[] = {
      {"1E99", "5.75E99", "1", "5.75E99"},  // column 95
      {"1E99", "5.75E99", "3", "5.8E99"},   // column 96 = 1E99 + 96 x 5E97
      // Column 96 = 1.0108E100 is beyond: the largest real, as 16 characters show it.
      {"-9.9E99", "9.9E99", "3", "9.99999999999E99"},
  };
  for (const Case& c : cases) {
    reset_memory();
    set_real(ram::kXres, c.xres);
    set_range({c.xmin, c.xmax, "0", "-10", "10", "0"});
    set_functions({"1"});
    select_functions({0});
    ASSERT_EQ(redraw(), 0) << c.xmin << " " << c.xmax;
    EXPECT_EQ(text_of(var(tok::kX)), c.last_x) << c.xmin << " " << c.xmax << " Xres " << c.xres;
  }
}

TEST_F(GraphTest, ADamagedXresIsTakenAsTheNearestValidOne) {
  set_range({"-10", "10", "0", "-10", "10", "0"});
  set_flag(flags::kDot);
  set_functions({"5"});
  select_functions({0});
  set_real(ram::kXres, "0");
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(columns_in_row(picture_pixels(), 47).size(), 96u);
  set_real(ram::kXres, "9");
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(columns_in_row(picture_pixels(), 47), (std::vector<int>{0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88}));
}

// An octagon around (3, 3): x = cos T + 3 at scale 19 from 0, y = sin T + 3 at scale 9 from 0.
class OctagonTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    set_flag(flags::kParam);
    set_range({"0", "5", "0", "0", "7", "0"});
    set_t_range("0", "6.283185307", "0.7853981634");
    set_functions({"", "", "", "", "{cos}T+3", "{sin}T+3"});
    select_functions({4});
  }
  // The vertices for T = 0, pi/4, ..., 7 pi/4.
  const std::vector<Pixel> vertices = {{76, 27}, {70, 33}, {57, 36}, {44, 33},
                                       {38, 27}, {44, 21}, {57, 18}, {70, 21}};
  Pixels axes() {
    Pixels p = row(0);
    p |= column(0);
    return p;
  }
};

TEST_F(OctagonTest, DotModeDrawsTheVertices) {
  set_flag(flags::kDot);
  ASSERT_EQ(redraw(), 0);
  Pixels expected = axes();
  expected.insert(vertices.begin(), vertices.end());
  EXPECT_EQ(picture_pixels(), expected);
}

TEST_F(OctagonTest, NinePointsCloseTheOctagon) {
  // (Tmax - Tmin) / Tstep = 7.99999999974... is 8 at 10 digits: 9 T values.
  ASSERT_EQ(redraw(), 0);
  Pixels p = picture_pixels();
  for (const Pixel& v : vertices) EXPECT_TRUE(p.count(v)) << v.first << "," << v.second;
  EXPECT_TRUE(p.count({73, 24})) << "the edge from the last vertex back to the first";
  EXPECT_TRUE(p.count({73, 30})) << "the first edge";
  EXPECT_EQ(text_of(var(tok::kT)), "6.2831853072");
  ASSERT_EQ(evaltest::run("{cos}6.2831853072+3{->}A:{sin}6.2831853072+3{->}B"), 0);
  EXPECT_EQ(text_of(var(tok::kX)), text_of(var(tok::kA)));
  EXPECT_EQ(text_of(var(tok::kY)), text_of(var(tok::kB)));
}

TEST_F(OctagonTest, TValuesStopOncePastTmax) {
  // Still 9 T values by the count, but T_8 = 6.2831853072 is 6.283185307 > Tmax.
  set_t_range("0", "6.2831853069", "0.7853981634");
  ASSERT_EQ(redraw(), 0);
  Pixels p = picture_pixels();
  for (const Pixel& v : vertices) EXPECT_TRUE(p.count(v));
  EXPECT_FALSE(p.count({73, 24})) << "no edge back to the first vertex";
  EXPECT_EQ(text_of(var(tok::kT)), "5.4977871438");
}

TEST_F(OctagonTest, TStepsBackwardsWalkTheOtherWay) {
  set_flag(flags::kDot);
  set_t_range("6.2831853072", "0", "-0.7853981634");
  ASSERT_EQ(redraw(), 0);
  Pixels expected = axes();
  expected.insert(vertices.begin(), vertices.end());
  EXPECT_EQ(picture_pixels(), expected);
  EXPECT_EQ(text_of(var(tok::kT)), "0");
}

TEST_F(OctagonTest, OnlyPairsSelectedByTheirXComponentArePlotted) {
  select_functions({5, 6});  // Y1t alone, and an empty second pair
  set_functions({"", "", "", "", "{cos}T+3", "{sin}T+3", "", ""});
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(picture_pixels(), axes());
}

TEST_F(GraphTest, SequentialPlotsOneFunctionAfterTheOtherSimultaneousColumnByColumn) {
  // Y1 counts its evaluations in A; Y2 shows the count: 96 everywhere when Y1 has run over all
  // columns first, the same as Y1 when they run column by column. y = 96 is row 48.
  set_range({"-10", "10", "0", "0", "126", "0"});
  set_flag(flags::kDot);
  set_functions({"A+1{->}A", "A"});
  select_functions({0, 1});
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(columns_in_row(picture_pixels(), 48).size(), 96u);
  EXPECT_EQ(text_of(var(tok::kA)), "96");

  set_real(var(tok::kA), "0");
  set_flag(flags::kSimul);
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(columns_in_row(picture_pixels(), 48), (std::vector<int>{48, 94, 95}))
      << "column 48 is the y axis; Y1 and Y2 both reach 95 and 96 in the last two columns";
  EXPECT_EQ(text_of(var(tok::kA)), "96");
}

TEST_F(GraphTest, EachFunctionStartsWithAPointOfItsOwn) {
  // Connected: Y2's first point is not joined to Y1's last one, in either order of plotting.
  set_range({"-10", "10", "0", "-10", "10", "0"});
  set_functions({"5", "~5"});
  select_functions({0, 1});
  for (bool simultaneous : {false, true}) {
    put_flag(flags::kSimul, simultaneous);
    ASSERT_EQ(redraw(), 0);
    Pixels expected = row(32);
    expected |= column(48);
    expected |= row(47);  // 15 x 3.15 = 47.25
    expected |= row(16);  // 5 x 3.15 = 15.75
    EXPECT_EQ(picture_pixels(), expected) << simultaneous;
  }
}

// All four functions at once, in either order, each its own line.
TEST_F(GraphTest, FourFunctionsArePlottedTogether) {
  set_range({"-10", "10", "0", "-10", "10", "0"});
  set_functions({"5", "~5", "2", "~2"});
  select_functions({0, 1, 2, 3});
  for (bool simultaneous : {false, true}) {
    put_flag(flags::kSimul, simultaneous);
    ASSERT_EQ(redraw(), 0);
    Pixels expected = row(32);
    expected |= column(48);
    for (int y : {47, 16, 38, 25}) expected |= row(y);  // (y + 10) x 3.15 for 5, -5, 2, -2
    EXPECT_EQ(picture_pixels(), expected) << simultaneous;
  }
}

TEST_F(GraphTest, WithNothingSelectedOnlyTheAxesAreDrawn) {
  set_functions({"X"});
  select_functions({});
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(plotted_pixels(), Pixels{});
  EXPECT_FALSE(flag(flags::kGraphDirty));
}

TEST_F(GraphTest, MatricesAndEmptyFunctionsHaveNoValue) {
  install_core_modules();  // [A] is the matrix code
  set_functions({"[A]", ""});
  select_functions({0, 1});
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(plotted_pixels(), Pixels{});
  EXPECT_TRUE(g_ram[var(tok::kY) + 7] & ram::kTagUndefined);
}

struct FailureCase {
  bool parametric;
  std::vector<std::string> functions;
  int error;
};

TEST_F(GraphTest, ErrorsOtherThanMathErrorsStopTheRedraw) {
  const FailureCase cases[] = {
      {false, {"X+)"}, err::kSyntax},
      {false, {"2{->}Y"}, err::kNotAllowed},
      {false, {"{Y1}"}, err::kNestingTooDeep},  // a reference to itself nests until the limit
      {true, {"", "", "", "", "T", "X"}, err::kNotAllowed},
      {true, {"", "", "", "", "X", "T"}, err::kNotAllowed},
  };
  for (const FailureCase& c : cases) {
    reset_memory();
    put_flag(flags::kParam, c.parametric);
    set_functions(c.functions);
    select_functions({c.parametric ? 4 : 0});
    EXPECT_EQ(redraw(), c.error) << c.functions[c.parametric ? 4 : 0];
    EXPECT_TRUE(flag(flags::kGraphDirty));
    EXPECT_FALSE(flag(flags::kRedrawInProgress));
    EXPECT_FALSE(flag(flags::kBusy));
  }
}

TEST_F(GraphTest, AFailingFunctionReportsTheFailingPositionInItsText) {
  set_functions({"X+)"});
  select_functions({0});
  set_ram_word(ram::kParsePtr, ram::kEntryLine + 5);
  try {
    graph_redraw();
    ADD_FAILURE() << "no error";
  } catch (const CalcError& e) {
    EXPECT_EQ(e.code, err::kSyntax);
    EXPECT_EQ(e.at.start, ram::kFunctionArea);
    EXPECT_EQ(e.at.ptr, ram::kFunctionArea + 3) << "just past the closing parenthesis";
  }
  EXPECT_EQ(ram_word(ram::kParsePtr), ram::kEntryLine + 5) << "the enclosing text's position is back";
}

TEST_F(GraphTest, SwallowedErrorsKeepTheParsePositionOfTheEnclosingText) {
  set_range({"-4.7", "4.8", "0", "-10", "10", "0"});
  set_functions({"X{^-1}"});
  select_functions({0});
  set_ram_word(ram::kParsePtr, ram::kEntryLine + 5);
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(ram_word(ram::kParsePtr), ram::kEntryLine + 5);
}

TEST_F(GraphTest, OnTheGraphScreenFunctionsStartWithNoNesting) {
  set_functions({"{Y2}", "5"});
  select_functions({0});
  set_ram_byte(ram::kProgramNesting, 10);
  EXPECT_EQ(redraw(), err::kNestingTooDeep)
      << "elsewhere the count of the running programs applies";
  set_ram_byte(ram::kContext, 1);
  ASSERT_EQ(redraw(), 0);
  EXPECT_EQ(text_of(var(tok::kY)), "5");
  EXPECT_EQ(ram_byte(ram::kProgramNesting), 10);
}

TEST_F(GraphTest, OnTheGraphScreenFunctionsStartWithEmptyStacks) {
  // Twelve values left pending by an entry that failed.
  set_functions({"X+1"});
  select_functions({0});
  set_ram_byte(ram::kEvalValueCount, 12);
  EXPECT_EQ(redraw(), err::kStackOverflow) << "inside an entry the pending values count";
  set_ram_byte(ram::kEvalValueCount, 12);
  set_ram_byte(ram::kContext, 1);
  EXPECT_EQ(redraw(), 0);
}

}  // namespace
}  // namespace graphtest

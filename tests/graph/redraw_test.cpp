// When the graph is redrawn: the dirty flag, the tags of what a redraw read, range errors
// that leave everything as it was, the break request and the busy mark.
#include "core/eval/evaluator.h"
#include "core/display/cursor.h"
#include "core/graph/pixel_coordinates.h"
#include "core/graph/pixels.h"
#include "core/graph/redraw.h"
#include "core/base/hook.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

// Gives 0 for a broken-off redraw too, since the result of graph_redraw is dropped here. Tests
// that need to tell the two apart call graph_redraw themselves.
int redraw() { return error_of([] { graph_redraw(); }); }

// Stores a value the way an entry does (A STO, Xscl STO ...).
void store(uint8_t token, const char* value) {
  set_real(W1, value);
  store_variable(token);
}

// Each test starts from a finished graph of Y = 2X: the dirty flag is clear and the read tags are
// set. A test can then change one thing and see whether the graph becomes dirty.
class DirtyTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    set_functions({"AX"});
    select_functions({0});
    set_real(var(tok::kA), "2");
    ASSERT_EQ(redraw(), 0);
    ASSERT_FALSE(flag(flags::kGraphDirty));
  }
};

TEST_F(DirtyTest, ARedrawTagsWhatItReadAndTheRangeItDependsOn) {
  for (uint8_t t : {tok::kXmin, tok::kXmax, tok::kXscl, tok::kYmin, tok::kYmax, tok::kYscl, tok::kXres})
    EXPECT_TRUE(read_tag(var(t))) << int{t};
  for (uint8_t t : {tok::kTmin, tok::kTmax, tok::kTstep}) EXPECT_FALSE(read_tag(var(t))) << int{t};
  EXPECT_TRUE(read_tag(var(tok::kA)));
  EXPECT_FALSE(read_tag(var(tok::kB)));
  EXPECT_FALSE(read_tag(var(tok::kX))) << "the plotter's own variables are untagged at the end";
  EXPECT_FALSE(read_tag(var(tok::kY)));
  EXPECT_FALSE(flag(flags::kRedrawInProgress));
}

struct StoreCase {
  uint8_t token;
  const char* value;
  bool dirty;
};

// A store counts only if the variable is tagged and its value really changes. Storing 2 in A again
// or 1 in Xscl changes nothing, B and Tstep were not read, and 10.0000000001 differs from 10 only
// in its twelfth digit, which is not taken as a change.
TEST_F(DirtyTest, StoringMarksTheGraphDirtyOnlyWhenSomethingItReadChanged) {
  const StoreCase cases[] = {
      {tok::kA, "3", true},     {tok::kA, "2", false},   {tok::kB, "7", false},
      {tok::kX, "5", false},    {tok::kY, "5", false},   {tok::kXscl, "2", true},
      {tok::kXscl, "1", false}, {tok::kXres, "2", true}, {tok::kXmax, "10.0000000001", false},
      {tok::kTstep, "1", false},
  };
  uint8_t image[sizeof g_ram];
  std::memcpy(image, g_ram, sizeof g_ram);
  for (const StoreCase& c : cases) {
    // Going back to the saved image undoes both the stored value and the dirty flag of the
    // previous case.
    std::memcpy(g_ram, image, sizeof g_ram);
    store(c.token, c.value);
    EXPECT_EQ(flag(flags::kGraphDirty), c.dirty) << int{c.token} << " := " << c.value;
  }
}

TEST_F(DirtyTest, AParametricGraphDependsOnTheTRangeAndNotOnXres) {
  set_flag(flags::kParam);
  set_functions({"", "", "", "", "T", "AT"});
  select_functions({4});
  ASSERT_EQ(redraw(), 0);
  for (uint8_t t : {tok::kTmin, tok::kTmax, tok::kTstep, tok::kXmin, tok::kYscl}) EXPECT_TRUE(read_tag(var(t)));
  // SetUp already tagged Xres by its redraw in function mode, so this also shows that a new redraw
  // drops the tags of the one before.
  EXPECT_FALSE(read_tag(var(tok::kXres)));
  EXPECT_FALSE(read_tag(var(tok::kT)));
  store(tok::kXres, "4");
  EXPECT_FALSE(flag(flags::kGraphDirty));
  store(tok::kTstep, ".5");
  EXPECT_TRUE(flag(flags::kGraphDirty));
}

TEST_F(DirtyTest, ShowingACurrentGraphDoesNotRedrawIt) {
  // This pixel is on neither the axes nor the line, so it works as a marker: it survives when the
  // picture is merely shown and disappears when the graph is redrawn.
  pixel_op(1, 1, pixel::kSet);  // drawn on the graph, as a drawing command would
  clear_lcd();
  show_graph_picture();
  EXPECT_TRUE(picture_pixel(1, 1));
  EXPECT_TRUE(lcd_pixel(1, 1)) << "the picture is shown";
  EXPECT_TRUE(flag(flags::kBusy));
  EXPECT_TRUE(lcd_pixel(94, 62)) << "with the busy mark";

  store(tok::kA, "-2");
  show_graph_picture();
  EXPECT_FALSE(picture_pixel(1, 1)) << "redrawn";
  EXPECT_FALSE(flag(flags::kGraphDirty));
}

TEST_F(DirtyTest, RedrawingAfterAChangeStartsFromAClearPicture) {
  Pixels before = picture_pixels();
  store(tok::kA, "-2");
  ASSERT_EQ(redraw(), 0);
  Pixels after = picture_pixels();
  EXPECT_NE(before, after);
  EXPECT_EQ(after, lcd_pixels());
  store(tok::kA, "2");
  ASSERT_EQ(redraw(), 0);
  // Going from 2X to -2X and back must give the identical picture; pixels left over from the other
  // line would show up here.
  EXPECT_EQ(picture_pixels(), before);
}

struct RangeErrorCase {
  bool parametric;
  int offset;
  const char* value;
};

// A failed redraw must change nothing but the error byte, the trap word and the work registers.
// The function cases have an empty, a reversed and a too narrow range. Among the T cases, a step
// of 0 passes compute_scales, so the redraw has to refuse it separately.
TEST_F(DirtyTest, RangeErrorsLeaveRangePictureAndScalesAsTheyWere) {
  const RangeErrorCase cases[] = {
      {false, ram::kXmax, "-10"},      {false, ram::kYmin, "20"},
      {false, ram::kXmax, "-9.99999999999"},
      {true, ram::kTstep, "-1"},       {true, ram::kTstep, "0"},
      {true, ram::kTstep, ".0001"},    // 62832 T values
  };
  uint8_t image[sizeof g_ram];
  std::memcpy(image, g_ram, sizeof g_ram);
  for (const RangeErrorCase& c : cases) {
    std::memcpy(g_ram, image, sizeof g_ram);
    put_flag(flags::kParam, c.parametric);
    set_real(c.offset, c.value);
    // Set before the image is taken, so the comparison also proves that the graph is still dirty
    // after the error.
    set_flag(flags::kGraphDirty);
    uint8_t before[sizeof g_ram];
    std::memcpy(before, g_ram, sizeof g_ram);
    EXPECT_EQ(redraw(), 0x11) << c.value;
    // Only the error byte and the trap word may differ.
    before[ram::kLastError] = g_ram[ram::kLastError];
    for (int off = 0; off < ram::kImageSize; ++off) {
      // W1 to W5 are scratch space for calculations and may hold anything afterwards.
      if (off >= ram::kW1 && off < ram::kW5 + ram::kWorkRegSize) continue;  // work registers
      EXPECT_EQ(before[off], g_ram[off]) << c.value << " at offset " << off;
    }
  }
}

// A tick check that asks for a break at its nth call.
int g_ticks_before_break = 0;
int g_busy_ticks = 0;
// The break comes only when the count reaches exactly 0. Tests that start it at -1 therefore never
// get one from here, but still have their busy ticks counted.
void break_at_tick() {
  if (flag(flags::kBusy)) ++g_busy_ticks;
  if (--g_ticks_before_break == 0) set_flag(flags::kBreak);
}

class BreakTest : public GraphTest {
 protected:
  // Y = 5 is row 47, and with both spacings 0 there are no ticks, so apart from the y axis that
  // row shows just how far the plot came. The hook goes in last, after the setup is done.
  void SetUp() override {
    GraphTest::SetUp();
    set_range({"-10", "10", "0", "-10", "10", "0"});
    set_functions({"5"});
    select_functions({0});
    CoreHooks hooks;
    hooks.tick_check = break_at_tick;
    set_core_hooks(hooks);
    g_busy_ticks = 0;
  }
  // The hooks outlive the test object, so the default ones are put back for the tests that follow.
  void TearDown() override { set_core_hooks(CoreHooks{}); }

  struct PlotOrder {
    bool parametric, simultaneous;
  };
  static constexpr PlotOrder kPlotOrders[] = {
      {false, false}, {false, true}, {true, false}, {true, true}};
  // A fresh graph of two curves in the order given: y = 5 and y = 6, or the pairs (T, 5) and
  // (T, 6) over T = 0 to 6.
  void set_up_plot_order(const PlotOrder& c) {
    SetUp();
    put_flag(flags::kParam, c.parametric);
    put_flag(flags::kSimul, c.simultaneous);
    set_t_range("0", "6", "0.1");
    set_functions({"5", "6", "", "", "T", "5", "T", "6"});
    select_functions(c.parametric ? std::initializer_list<int>{4, 6}
                                  : std::initializer_list<int>{0, 1});
  }
};

TEST_F(BreakTest, ABreakStopsTheRedrawAfterTheCurrentPointAndLeavesItDirty) {
  g_ticks_before_break = 60;
  bool completed = true;
  // A break is not an error: the trap reports 0 and only the false result shows that the graph is
  // incomplete.
  ASSERT_EQ(error_of([&] { completed = graph_redraw(); }), 0);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  EXPECT_FALSE(flag(flags::kRedrawInProgress));
  EXPECT_TRUE(read_tag(var(tok::kXscl))) << "the range is tagged all the same";
  std::vector<int> drawn;
  for (int x : columns_in_row(picture_pixels(), 47))
    if (x != 48) drawn.push_back(x);  // the y axis
  ASSERT_FALSE(drawn.empty());
  int last = drawn.back();
  EXPECT_LT(last, 90);
  // Connected plotting in column order must leave no gap before the last point drawn.
  for (int x = 0; x <= last; ++x) EXPECT_TRUE(picture_pixel(x, 47)) << x;
  // X is the x of the last point: the last one drawn, or an undefined one after it when the
  // break came during its evaluation.
  int x_column = x_to_pixel(var(tok::kX));
  EXPECT_TRUE(x_column == last || x_column == last + 1) << x_column << " " << last;
  EXPECT_GT(g_busy_ticks, 0) << "the busy flag lets the shell turn ESC into a break";
  EXPECT_FALSE(flag(flags::kBusy));
  // Compares the busy corner as well, which has to be back to the picture's content.
  EXPECT_EQ(lcd_pixels(), picture_pixels()) << "no busy mark left";
}

// Run to its end, each plot order reports the graph finished and leaves it clean.
TEST_F(BreakTest, WithoutABreakEveryPlotOrderFinishes) {
  for (const PlotOrder& c : kPlotOrders) {
    SCOPED_TRACE(::testing::Message()
                 << "parametric " << c.parametric << ", simultaneous " << c.simultaneous);
    set_up_plot_order(c);
    set_flag(flags::kGraphDirty);
    g_ticks_before_break = -1;
    bool completed = false;
    ASSERT_EQ(error_of([&] { completed = graph_redraw(); }), 0);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(flag(flags::kGraphDirty));
  }
}

// Each plot order stops at the break and reports the graph unfinished: functions and
// parametric pairs, one after the other and column by column (or T value by T value).
TEST_F(BreakTest, ABreakStopsEveryPlotOrder) {
  for (const PlotOrder& c : kPlotOrders) {
    SCOPED_TRACE(::testing::Message()
                 << "parametric " << c.parametric << ", simultaneous " << c.simultaneous);
    set_up_plot_order(c);
    g_ticks_before_break = 60;
    bool completed = true;
    ASSERT_EQ(error_of([&] { completed = graph_redraw(); }), 0);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(flag(flags::kGraphDirty));
    EXPECT_FALSE(flag(flags::kRedrawInProgress));
    // The plot went no further than the point where the break came: far from the last column
    // (or T value) of the first curve plotted.
    EXPECT_LT(ram_word(ram::kPlotStep), 40);
    if (!c.parametric) {
      EXPECT_LT(columns_in_row(picture_pixels(), 47).size(), 45u) << "y = 5 (row 47) is cut short";
    }
  }
}

TEST_F(BreakTest, APendingBreakLeavesOnlyTheAxes) {
  g_ticks_before_break = -1;
  // The break is already waiting when the redraw starts. The axes are still drawn in full, but no
  // point of the function follows.
  set_flag(flags::kBreak);
  bool completed = true;
  ASSERT_EQ(error_of([&] { completed = graph_redraw(); }), 0);
  EXPECT_FALSE(completed);
  Pixels axes = row(32);
  axes |= column(48);
  EXPECT_EQ(picture_pixels(), axes);
  EXPECT_TRUE(flag(flags::kGraphDirty));
}

TEST_F(BreakTest, TheCallersBusyMarkStaysOn) {
  g_ticks_before_break = -1;
  // The redraw finds the mark already on and must leave it on, since it belongs to the caller.
  busy_on();
  ASSERT_EQ(redraw(), 0);
  EXPECT_TRUE(flag(flags::kBusy));
  EXPECT_GT(g_busy_ticks, 0);
}

}  // namespace
}  // namespace graphtest

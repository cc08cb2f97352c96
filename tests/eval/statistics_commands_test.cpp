// The statistics commands as statements: results copied and flagged valid, data changes that
// invalidate them, sorts that make a graph which read the data dirty.
#include <gtest/gtest.h>

#include "core/access/core_entry.h"
#include "eval_test_util.h"

using namespace evaltest;

namespace {

class StatisticsCommands : public EvalTest {
 protected:
  void SetUp() override {
    EvalTest::SetUp();
    install_core_modules();
    // (1, 2), (3, 6), (2, 4)
    set_var(ram::kDimX, "3");
    const char* xs[] = {"1", "3", "2"};
    const char* ys[] = {"2", "6", "4"};
    for (int i = 1; i <= 3; ++i) {
      set_var(ram::stat_point_x(i), xs[i - 1]);
      set_var(ram::stat_point_y(i), ys[i - 1]);
    }
  }
};

TEST_F(StatisticsCommands, ARegressionFillsTheResultsAChangedValueInvalidatesThem) {
  ASSERT_EQ(value_of("{LinReg}"), "no value");
  EXPECT_TRUE(flag(flags::kStatValid));
  EXPECT_EQ(value_of("{b}"), "2");
  EXPECT_EQ(value_of("{a}"), "0");
  // The same value stored again changes nothing.
  ASSERT_EQ(run("3{->}{x}(2)"), 0);
  EXPECT_TRUE(flag(flags::kStatValid));
  ASSERT_EQ(run("5{->}{y}(2)"), 0);
  EXPECT_FALSE(flag(flags::kStatValid));
  EXPECT_EQ(value_of("{b}"), error_text<err::kOutOfRange>);
}

// A matrix element is no statistics data: storing a new value into one leaves the results.
TEST_F(StatisticsCommands, AStoreIntoAMatrixElementLeavesTheResultsValid) {
  ASSERT_EQ(value_of("{LinReg}"), "no value");
  ASSERT_EQ(run("7{->}[A](1,1)"), 0);
  ASSERT_EQ(run("8{->}[B](1,1)"), 0);
  EXPECT_TRUE(flag(flags::kStatValid));
  EXPECT_EQ(value_of("{b}"), "2");
}

TEST_F(StatisticsCommands, SortingDataReadByTheGraphMarksItDirty) {
  clear_flag(flags::kGraphDirty);
  ASSERT_EQ(run("{xSort}"), 0);
  EXPECT_EQ(text_of(ram::stat_point_x(2)), "2");
  EXPECT_EQ(text_of(ram::stat_point_y(3)), "6");
  EXPECT_FALSE(flag(flags::kGraphDirty));
  g_ram[ram::stat_point_y(1) + real::kLastByte] |= ram::kTagGraphRead;
  ASSERT_EQ(run("{ySort}"), 0);
  EXPECT_TRUE(flag(flags::kGraphDirty));
}

}  // namespace

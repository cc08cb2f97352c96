// Commands at the start of a statement: mode settings, Fix, function selection, ClrStat.
#include "eval_test_util.h"

namespace evaltest {
namespace {

// Runs commands as token text and checks the settings they leave in RAM. Each FlagCase runs twice:
// from the opposite setting, where the graph must become dirty, and again with nothing to change,
// where it must not. The other tests build on their own earlier runs, so the order of the commands
// within a test matters. A command that completes leaves no value.
struct FlagCase {
  const char* text;
  Flag flag;
  bool on;
};

class FlagCommands : public EvalTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagCommands, SetTheSettingAndMarkTheGraphOnlyOnAChange) {
  const FlagCase& c = GetParam();
  // Starting from the opposite setting forces a real change, whatever the reset left in the flag.
  put_flag(c.flag, !c.on);
  clear_flag(flags::kGraphDirty);
  EXPECT_EQ(value_of(c.text), "no value") << c.text;
  EXPECT_EQ(flag(c.flag), c.on) << c.text;
  EXPECT_TRUE(flag(flags::kGraphDirty)) << c.text;
  clear_flag(flags::kGraphDirty);
  ASSERT_EQ(run(c.text), 0);
  EXPECT_FALSE(flag(flags::kGraphDirty)) << c.text << " again changes nothing";
}

// Opposite commands share one flag: Deg sets kDegree and Rad clears it.
INSTANTIATE_TEST_SUITE_P(Modes, FlagCommands,
                         ::testing::Values(FlagCase{"{Deg}", flags::kDegree, true},
                                           FlagCase{"{Rad}", flags::kDegree, false},
                                           FlagCase{"{Param}", flags::kParam, true},
                                           FlagCase{"{Function}", flags::kParam, false},
                                           FlagCase{"{Dot}", flags::kDot, true},
                                           FlagCase{"{Connected}", flags::kDot, false},
                                           FlagCase{"{Grid On}", flags::kGridOn, true},
                                           FlagCase{"{Polar}", flags::kPolar, true}));

TEST_F(EvalTest, NotationAndDecimalSettings) {
  EXPECT_EQ(value_of("{Sci}"), "no value");
  EXPECT_EQ(g_ram[ram::kNotation], numfmt::kSci);
  ASSERT_EQ(run("{Eng}"), 0);
  EXPECT_EQ(g_ram[ram::kNotation], numfmt::kEng);
  ASSERT_EQ(run("{Fix}7"), 0);
  EXPECT_EQ(g_ram[ram::kDecimals], 7);
  ASSERT_EQ(run("{Fix}0"), 0);
  EXPECT_EQ(g_ram[ram::kDecimals], 0);
  // Fix takes exactly one digit, so a missing digit, a second one, a letter or a point is a syntax
  // error; Sci and Eng take nothing after them.
  for (const char* bad : {"{Fix}", "{Fix}12", "{Fix}A", "{Fix}.", "{Sci}2", "{Eng}+1"}) {
    EXPECT_EQ(run(bad), err::kSyntax) << bad;
  }
  // The last valid command was Fix 0. Storing the first digit of Fix 12 before checking the rest
  // would leave 1 here.
  EXPECT_EQ(g_ram[ram::kDecimals], 0) << "a failed Fix changes nothing";
  EXPECT_EQ(g_ram[ram::kNotation], numfmt::kEng);
  ASSERT_EQ(run("{Float}"), 0);
  EXPECT_EQ(g_ram[ram::kDecimals], numfmt::kFloat);
}

TEST_F(EvalTest, CommandsStandAloneInTheirStatement) {
  EXPECT_EQ(run("1+{Deg}"), err::kSyntax);
  EXPECT_EQ(run("({Deg}"), err::kSyntax);
  // Neither failed statement may have switched the mode before its error was raised.
  EXPECT_FALSE(flag(flags::kDegree));
  EXPECT_EQ(value_of("2:{Deg}:3"), "3");
  EXPECT_TRUE(flag(flags::kDegree));
}

TEST_F(EvalTest, FunctionSelectionCommands) {
  clear_flag(flags::kGraphDirty);
  ASSERT_EQ(run("{All-On}"), 0);
  const uint8_t after_all_on[ram::kFunctionCount] = {1, 1, 1, 1, 1, 0, 1, 0, 1, 0};
  for (int f = 0; f < ram::kFunctionCount; ++f) EXPECT_EQ(g_ram[ram::kFunctionSelected + f], after_all_on[f]) << f;
  EXPECT_TRUE(flag(flags::kGraphDirty));
  clear_flag(flags::kGraphDirty);
  ASSERT_EQ(run("{Y2-Off}"), 0);
  // Y2 is slot 1 of the selection bytes, counted from 0.
  EXPECT_EQ(g_ram[ram::kFunctionSelected + 1], 0);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  clear_flag(flags::kGraphDirty);
  ASSERT_EQ(run("{Y2-Off}"), 0);
  EXPECT_FALSE(flag(flags::kGraphDirty));
  ASSERT_EQ(run("{All-Off}:{X2t-On}:{Y2-On}"), 0);
  // All-Off clears the ten slots, then X2t-On sets slot 6 and Y2-On sets slot 1.
  const uint8_t after[ram::kFunctionCount] = {0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
  for (int f = 0; f < ram::kFunctionCount; ++f) EXPECT_EQ(g_ram[ram::kFunctionSelected + f], after[f]) << f;
}

TEST_F(EvalTest, ClrStatEmptiesTheDataAndInvalidatesTheResults) {
  set_var(ram::kDimX, "3");
  set_flag(flags::kStatValid);
  clear_flag(flags::kGraphDirty);
  EXPECT_EQ(value_of("{ClrStat}"), "no value");
  EXPECT_EQ(text_of(ram::kDimX), "0");
  EXPECT_FALSE(flag(flags::kStatValid));
  EXPECT_FALSE(flag(flags::kGraphDirty)) << "nothing was read by a graph";
  // Data read by the last graph makes it dirty; so does a result it read.
  set_var(ram::kDimX, "2");
  // Point 2 lies within the DimX of 2, and the OR adds the tag without disturbing the number's
  // other bits.
  g_ram[ram::stat_point_y(2) + real::kLastByte] |= ram::kTagGraphRead;
  ASSERT_EQ(run("{ClrStat}"), 0);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  clear_flag(flags::kGraphDirty);
  // The previous ClrStat cleared kStatValid, so the results are made valid again before one is
  // tagged as read by a graph.
  set_flag(flags::kStatValid);
  g_ram[ram::stat_result(tok::kRegR) + real::kLastByte] |= ram::kTagGraphRead;
  ASSERT_EQ(run("{ClrStat}"), 0);
  EXPECT_TRUE(flag(flags::kGraphDirty));
}

}  // namespace
}  // namespace evaltest

// Raising errors, the trap word, nested traps and the evaluation that ignores math errors.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/eval/math_errors.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"

namespace {

using namespace vexa;

// Checks where a raised error ends up and what it leaves in RAM. While the trap word in g_ram is
// non-zero, the innermost with_error_trap handler takes the error; with a zero word it travels to
// the top as a CalcError and key loop flags are reset. eval_ignoring_math_errors sits between the
// two: it returns false for some codes and raises the others again. The tests sample the trap word
// before, inside and after a trap to see that arming and disarming pair up.
class Errors : public ::testing::Test {
 protected:
  // Zeroed memory means trap word 0, so no trap is armed, and a program pointer of 0.
  void SetUp() override { std::memset(g_ram, 0, sizeof g_ram); }
  uint16_t trap_word() { return ram_word(ram::kErrorTrapPos); }
  // Raises `code` with no trap armed and returns the exception that reaches the top.
  CalcError raise_untrapped(uint8_t code) {
    try {
      raise_error(code);
    } catch (const CalcError& e) {
      return e;
    }
    ADD_FAILURE() << "raise_error returned";
    return {};
  }
};

TEST_F(Errors, UntrappedErrorResetsStateAndDropsTheProgramOfferOutsidePrograms) {
  struct Case {
    uint8_t code;
    uint16_t program_pointer;
    uint8_t stored;
  };
  // The first five rows show the program bit depending on the pointer: kOverflow is 129, stored as
  // 1 when the pointer is 0 and as 129 when it lies in the program area. The last two codes are
  // expected back unchanged.
  const Case cases[] = {
      {err::kOverflow, 0, err::kOverflow & ~err::kProgramPositionBit},
      {err::kOverflow, ram::kProgramArea + 0xB9, err::kOverflow},
      {err::kSyntax, 0, err::kSyntax & ~err::kProgramPositionBit},
      {err::kBreak, ram::kProgramArea + 9, err::kBreak},
      {err::kBreak, 0, err::kBreak & ~err::kProgramPositionBit},
      {err::kBadRange, ram::kProgramArea + 9, err::kBadRange},
      {err::kStatNoRoom, 0, err::kStatNoRoom},
      {err::kNoValue, 0x2000, err::kNoValue},
  };
  for (const Case& c : cases) {
    // The previous case cleared bits in both flag bytes, so they are refilled each time; all ones
    // show the cleared bits as well as the kept ones.
    set_flag_byte(0, 0xFF);
    set_flag_byte(3, 0xFF);
    set_ram_word(ram::kParsePtr, c.program_pointer);
    CalcError e = raise_untrapped(c.code);
    EXPECT_FALSE(e.trapped);
    EXPECT_EQ(e.code, c.stored) << int(c.code);
    EXPECT_EQ(ram_byte(ram::kLastError), c.stored) << int(c.code);
    EXPECT_EQ(flag_byte(3), 0xFF & ~0x1A) << "flags 3.1, 3.3 and 3.4 cleared, the others kept";
    EXPECT_EQ(flag_byte(0), 0xFF & ~0x20) << "flag 0.5 cleared, the others kept";
    EXPECT_EQ(error_number(e.code), c.code & err::kNumberMask);
  }
}

TEST_F(Errors, TrappedErrorReachesTheTrapWithItsFullCodeAndRestoresTheTrapWord) {
  set_flag_byte(3, 0xFF);
  EXPECT_EQ(trap_word(), 0);
  // Both start values are wrong on purpose: a lambda that never runs fails the checks below.
  uint16_t inside = 0, in_handler = 0xFFFF;
  // The return types are written out because a body that only raises would be deduced as void.
  int got = with_error_trap(
      [&]() -> int {
        inside = trap_word();
        raise_error(err::kDomain);
      },
      [&](uint8_t code) -> int {
        in_handler = trap_word();
        return code;
      });
  EXPECT_NE(inside, 0) << "an armed trap has a non-zero trap word";
  EXPECT_EQ(got, err::kDomain) << "bit 7 stays when a trap takes the error";
  EXPECT_EQ(ram_byte(ram::kLastError), err::kDomain);
  EXPECT_EQ(in_handler, 0) << "the previous trap word is back when the handler runs";
  EXPECT_EQ(flag_byte(3), 0xFF) << "a trapped error does not reset the key loop's state";
  EXPECT_EQ(trap_word(), 0);
  // A body that completes disarms too.
  EXPECT_EQ(with_error_trap([] { return 5; }, [](uint8_t) { return 6; }), 5);
  EXPECT_EQ(trap_word(), 0);
}

TEST_F(Errors, NestedTrapsUnwindInnermostFirst) {
  std::vector<std::string> order;
  uint16_t outer_word = 0, inner_word = 0, word_in_inner_handler = 0;
  with_error_trap(
      [&] {
        outer_word = trap_word();
        with_error_trap(
            [&] {
              inner_word = trap_word();
              raise_error(err::kOverflow);
            },
            [&](uint8_t code) {
              order.push_back("inner " + std::to_string(code));
              word_in_inner_handler = trap_word();
              raise_error(code);  // restore own state, then pass the error on
            });
        // The raise in the inner handler leaves the inner with_error_trap call, so control goes
        // straight to the outer handler.
        order.push_back("not reached");
      },
      [&](uint8_t code) { order.push_back("outer " + std::to_string(code)); });
  // 129 in both entries shows that the second raise kept bit 7, since the outer trap was armed
  // again by then.
  EXPECT_EQ(order, (std::vector<std::string>{"inner 129", "outer 129"}));
  EXPECT_NE(outer_word, 0);
  EXPECT_NE(inner_word, 0);
  EXPECT_NE(inner_word, outer_word);
  EXPECT_EQ(word_in_inner_handler, outer_word);
  EXPECT_EQ(trap_word(), 0);
}

TEST_F(Errors, ZeroedTrapWordMakesTheErrorGoToTheTop) {
  // A context switch zeroes the trap word; an error after it is not the trap's any more.
  bool handler_ran = false;
  set_ram_word(ram::kParsePtr, 0);
  try {
    with_error_trap(
        [&] {
          // The with_error_trap call is still on the C++ stack here, but the word in RAM decides
          // who gets the error.
          set_ram_word(ram::kErrorTrapPos, 0);
          raise_error(err::kSyntax);
        },
        [&](uint8_t) { handler_ran = true; });
    ADD_FAILURE() << "the error was swallowed";
  } catch (const CalcError& e) {
    EXPECT_FALSE(e.trapped);
    EXPECT_EQ(e.code, err::kSyntax & ~err::kProgramPositionBit);
  }
  EXPECT_FALSE(handler_ran);
}

TEST_F(Errors, IgnoringMathErrorsSwallowsOnlyMathAndBreak) {
  struct Case {
    uint8_t code;
    bool swallowed;
  };
  // Math codes are swallowed with or without the program bit, kBreak only in its full form.
  const Case cases[] = {
      {err::kOverflow, true},
      {err::kDivideByZero, true},
      {err::kNegativeRoot, true},
      {err::kDomain, true},
      {err::kDimMismatch, true},
      {err::kOverflow & ~err::kProgramPositionBit, true},
      {err::kDimMismatch & ~err::kProgramPositionBit, true},
      {err::kBreak, true},
      {err::kSyntax, false},
      {err::kStackOverflow, false},
      {err::kOutOfRange, false},
      {err::kSyntax & ~err::kProgramPositionBit, false},
      {err::kBadRange, false},
      {err::kZoom, false},
      {err::kLabelNotFound, false},
      {err::kNoValue, false},
      {err::kBreak & ~err::kProgramPositionBit, false},
  };
  for (const Case& c : cases) {
    // A non-zero pointer and a set value flag make it visible that swallowing an error clears
    // both.
    set_ram_word(ram::kParsePtr, ram::kProgramArea + 0xB9);
    set_flag(flags::kValuePending);
    int outer = 0;
    // When the error is passed on, the assignment to completed is never reached and it stays true;
    // a swallowed error has to turn it false.
    bool completed = true;
    with_error_trap(
        [&] { completed = eval_ignoring_math_errors([&] { raise_error(c.code); }); },
        [&](uint8_t code) { outer = code; });
    if (c.swallowed) {
      EXPECT_FALSE(completed) << int(c.code);
      EXPECT_EQ(outer, 0) << int(c.code);
      EXPECT_EQ(ram_word(ram::kParsePtr), 0) << "program pointer cleared";
      EXPECT_FALSE(flag(flags::kValuePending)) << "the result is absent";
    } else {
      EXPECT_EQ(outer, c.code) << "raised again to the next trap";
      EXPECT_TRUE(flag(flags::kValuePending)) << int(c.code);
    }
    EXPECT_EQ(trap_word(), 0);
  }
  set_flag(flags::kValuePending);
  EXPECT_TRUE(eval_ignoring_math_errors([] {}));
  EXPECT_TRUE(flag(flags::kValuePending)) << "a completed evaluation keeps its value";
}

TEST_F(Errors, GraphingSkipsUndefinedPointsAndStopsOnSyntax) {
  // Points 3 and 5 overflow, point 7 has a syntax error: the points before 7 are plotted
  // except 3 and 5, and the syntax error reaches the top.
  std::vector<int> plotted;
  int top = 0;
  try {
    // At x = 3 the inner handler raises the overflow again, the surrounding evaluation returns
    // false and the loop goes on with 4. At x = 7 neither level keeps the syntax error, so it ends
    // the loop and 8 and 9 are never tried.
    for (int x = 0; x < 10; ++x) {
      bool ok = eval_ignoring_math_errors([&] {
        // A derivative inside the function restores its state and passes the error on.
        with_error_trap(
            [&] {
              if (x == 3 || x == 5) raise_error(err::kOverflow);
              if (x == 7) raise_error(err::kSyntax);
            },
            [&](uint8_t code) { raise_error(code); });
      });
      if (ok) plotted.push_back(x);
    }
  } catch (const CalcError& e) {
    top = e.code;
  }
  EXPECT_EQ(plotted, (std::vector<int>{0, 1, 2, 4, 6}));
  EXPECT_EQ(top, err::kSyntax & ~err::kProgramPositionBit) << "shown without the program offer";
  EXPECT_EQ(trap_word(), 0);
}

TEST_F(Errors, ShutdownPassesThroughTrapsAndDisarmsThem) {
  bool handler_ran = false;
  EXPECT_THROW(with_error_trap(
                   [] {
                     // The request is thrown directly instead of through raise_error; unwinding
                     // still has to put back the trap words of both levels.
                     eval_ignoring_math_errors([] { throw ShutdownRequest{0}; });
                   },
                   [&](uint8_t) { handler_ran = true; }),
               ShutdownRequest);
  EXPECT_FALSE(handler_ran);
  EXPECT_EQ(trap_word(), 0);
}

TEST_F(Errors, ManualArmAndDisarmNest) {
  // arm_error_trap returns the word it replaces and disarm_error_trap puts it back, so disarming
  // runs in reverse order: p1 restores w1, then p0 restores 0.
  uint16_t p0 = arm_error_trap();
  uint16_t w1 = trap_word();
  uint16_t p1 = arm_error_trap();
  EXPECT_EQ(p0, 0);
  EXPECT_EQ(p1, w1);
  EXPECT_NE(trap_word(), w1);
  disarm_error_trap(p1);
  EXPECT_EQ(trap_word(), w1);
  disarm_error_trap(p0);
  EXPECT_EQ(trap_word(), 0);
}

}  // namespace

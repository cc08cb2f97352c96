// An Input answer that fails: the error menu shows while the program still waits; go-to puts
// the answer back after the prompt, the corrected answer is the Input's and the program goes
// on. QUIT abandons the program; an error inside a Y= function the answer uses ends it.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "program_keys.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
using vexa::ram::kLastError;
constexpr uint8_t kHome = 0, kFunctionEditor = 3;

const std::string kGoto = "1", kQuitChoice = "2";
const std::string kInputB = write_program("1", "[Input]B|2*B>C|[Disp]C") + run_program("1");

// A stored real from its exponent byte and first mantissa bytes.
RamBytes letter_b(std::initializer_list<uint8_t> bytes) {
  Bytes b(bytes);
  b.resize(8, 0);
  return {letter('B'), b};
}

class FailedInputAnswer : public ::testing::TestWithParam<Case> {};

TEST_P(FailedInputAnswer, IsCorrectedInTheSameProgram) { check_case(GetParam()); }

const Case kCases[] = {
    // 1/0 fails on its 0; go-to shows ?1/ with the cursor there and 2 makes 1/2.
    {"TheCorrectedAnswerIsTaken", kInputB + "1/0=" + kGoto + "2=",
     {{0, "?1/2"}, {1, right("1")}, {2, right("Done")}, {3, "█"}},
     {{kContext, {kHome}}, letter_b({0x7F, 0x50})}},
    {"TheHomeScreenGoesOnAfterIt", kInputB + "1/0=" + kGoto + "2=1+1=",
     {{3, "1+1"}, {4, right("2")}},
     {{kContext, {kHome}}, letter_b({0x7F, 0x50})}},
    // Each failure leaves its pending values and operators behind unless they are dropped: a
    // third failure of six pending values would overflow the value stack.
    {"AnAnswerThatFailsAgainAndAgain",
     kInputB + "1+(2+(3+(4+(5+(6/0=" + kGoto + "0=" + kGoto + "0=" + kGoto + "0=" + kGoto + "1=",
     {{0, "?1+(2+(3+(4+(5+("}, {1, "6/1"}, {2, right("42")}},
     {{kContext, {kHome}}, letter_b({0x81, 0x21})}},
    // CLEAR in the input after go-to starts a new prompt for the same Input.
    {"AClearedPromptTakesANewAnswer", kInputB + "1/0=" + kGoto + "{key CLEAR}3=",
     {{0, "?3"}, {1, right("6")}},
     {{kContext, {kHome}}, letter_b({0x80, 0x30})}},
    // QUIT in the error menu abandons the program: B stays 0, the home screen is ready.
    {"QuitInTheErrorMenuEndsTheProgram", kInputB + "1/0=" + kQuitChoice + "1+1=",
     {{2, "1+1"}, {3, right("2")}},
     {{kContext, {kHome}}, letter_b({0x80})}},
    {"ClearInTheErrorMenuEndsTheProgram", kInputB + "1/0={key CLEAR}1+1=",
     {{2, "1+1"}, {3, right("2")}},
     {{kContext, {kHome}}, letter_b({0x80})}},
};
INSTANTIATE_TEST_SUITE_P(Programs, FailedInputAnswer, ::testing::ValuesIn(kCases),
                         vexa::test::kCaseName);

// An answer that uses Y1 = 1/0 fails inside Y1: the program ends and go-to opens the Y= editor
// on Y1's failing token, as for a home entry.
TEST(FailedInputAnswerInAFunction, EndsTheProgramAndGoToOpensTheFunction) {
  Case c{
      "",
      "\"1/0\"{key STO}{F6}{key VARS}1=" + kInputB + "{F6}{key VARS}1=" + kGoto,
      {},
      {{kContext, {kFunctionEditor}}, {kLastError, {vexa::err::kDivideByZero}}, letter_b({0x80})},
      {{0, ":Y1=1/█"}}};
  check_case(c);
}

}  // namespace

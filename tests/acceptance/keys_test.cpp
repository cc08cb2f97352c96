// PC keys and mouse clicks as a user gives them: the shift rules, the key highlight, the
// display view's keys, the arrow cluster and the auto-repeat of a held arrow.
#include <gtest/gtest.h>

#include <algorithm>

#include "case_table.h"
#include "core/memory/ram_map.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

// RAM image offsets and values of the calculator's memory.
constexpr int kShiftFlags = vexa::ram::kFlags + 1;  // 0x08 2nd, 0x10 ALPHA, 0x20 ALPHA-lock
using vexa::ram::kContext;
using vexa::ram::kMenuId;
constexpr int kEntry = vexa::ram::kEntryLine;
using vexa::ram::kEditCursor;
constexpr int kAns = vexa::ram::kAnsReal;
constexpr uint8_t kMenuContext = 11;
constexpr uint8_t kTokA = 0x59, kTokB = 0x5A, kTokC = 0x5B, kTokO = 0x67, kTokT = 0x6C, kTokX = 0x70;
constexpr uint8_t kTok4 = 0x14, kTok7 = 0x17, kTok8 = 0x18, kTokPoint = 0x1A;

class Keys : public ::testing::TestWithParam<Case> {};

TEST_P(Keys, GiveTheseKeysToTheCalculator) { check_case(GetParam()); }

const Case kShiftCases[] = {
    {"SecondThenAlphaLocksAlpha",
     "{F6}{F7}{key MATH}{key MATRX}{key PRGM}",
     {{0, "ABCⒶ"}},
     {{kEntry, {kTokA, kTokB, kTokC}}, {kShiftFlags, {0x30}}}},
    {"DigitUnderAlphaLockIsTheDigitAndEndsTheLock",
     "{F6}{F7}{key MATH}7{key PRGM}",
     {},
     {{kEntry, {kTokA, kTok7}}, {kShiftFlags, {0}}, {kContext, {kMenuContext}}, {kMenuId, {10}}}},
    {"AlphaAgainEndsTheLock",
     "{F6}{F7}{key MATH}{F7}{key MATH}",
     {},
     {{kEntry, {kTokA}}, {kShiftFlags, {0}}, {kContext, {kMenuContext}}, {kMenuId, {3}}}},
    {"LetterAfterSecondIsTheLetter",
     "{F6}x",
     {{0, "X█"}},
     {{kEntry, {kTokX, 0}}, {kShiftFlags, {0}}}},
    {"LetterUnderAlphaLockLeavesAlphaOff",
     "{F6}{F7}x{key MATH}",
     {},
     {{kEntry, {kTokX}}, {kShiftFlags, {0}}, {kContext, {kMenuContext}}}},
    {"UpperAndLowerCaseLettersAreTheSame", "xX", {{0, "XX█"}}, {{kEntry, {kTokX, kTokX}}}},
    {"AlphaTypesOneLetter", "{F7}{key 7}{key 7}", {{0, "O7█"}}, {{kEntry, {kTokO, kTok7}}}},
    {"SecondTwiceCancels",
     "{F6}{key 2nd}{key MATH}",
     {},
     {{kContext, {kMenuContext}}, {kMenuId, {3}}}},
    {"SecondIsPendingUntilTheNextKey", "7{F6}", {}, {{kShiftFlags, {0x08}}, {kEntry, {kTok7, 0}}}},
    {"SecondAfterAlphaIsSecond",
     "{F7}{F6}{key MATH}",
     {},
     {{kContext, {kMenuContext}}, {kMenuId, {4}}, {kShiftFlags, {0}}}},
    {"SecondUnderAlphaLockEndsTheLock",
     "{F6}{F7}{F6}{key MATH}",
     {},
     {{kMenuId, {4}}, {kShiftFlags, {0}}}},
    {"AlphaThreeTimesIsAlpha",
     "{F7}{F7}{F7}{key MATH}",
     {},
     {{kEntry, {kTokA, 0}}, {kShiftFlags, {0}}}},
    {"AlphaWithOnIsOn", "{F7}{Esc}7", {}, {{kEntry, {kTok7, 0}}, {kShiftFlags, {0}}}},
    {"PlainKeyDropsThePendingSecond",
     "{F6}7{key MATH}",
     {},
     {{kEntry, {kTok7, 0}}, {kMenuId, {3}}}},
    {"ShiftedArrowUsesThePendingSecond",
     "{F6}{S-Left}{key MATH}",
     {},
     {{kMenuId, {3}}, {kShiftFlags, {0}}}},
    // F6 puts the highlight on 2nd: Enter presses 2nd again, which cancels it.
    {"EnterOnTheSecondKeyCancelsIt",
     "{F6}{Enter}{key MATH}",
     {},
     {{kMenuId, {3}}, {kShiftFlags, {0}}}},
    {"XTKeyIsXInFunctionMode", "{key X|T}", {}, {{kEntry, {kTokX}}}},
    // MODE: Function, then down to Param and ENTER.
    {"XTKeyIsTInParametricMode",
     "{key MODE}{S-Down}{S-Down}{S-Down}{S-Right}={key CLEAR}{key X|T}x",
     {},
     {{kEntry, {kTokT, kTokX, 0}}, {vexa::ram::kFlags + 2, {0x01}}}},
};
INSTANTIATE_TEST_SUITE_P(Shift, Keys, ::testing::ValuesIn(kShiftCases), vexa::test::kCaseName);

// The highlight starts on ON (45); Enter presses the key it is on.
const Case kHighlightCases[] = {
    // 45 down wraps to 0, then right to 2, then up wraps to 47 (the decimal point).
    {"UpFromTwoGoesToThePoint", "{Down}{Right}{Right}{Up}{Enter}", {}, {{kEntry, {kTokPoint, 0}}}},
    // 2 down through 7, 12 (between the arrows), 17, 22, 27 to 32 (8).
    {"DownFromTwoWalksTheColumn", "{Down}{Right}{Right}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}",
     {}, {{kEntry, {kTok8, 0}}}},
    // Typing moves the highlight; ON puts it back on 45, left wraps to 49 (ENTER).
    {"LeftFromTheRowStartWrapsToItsEnd", "12{Esc}{Left}{Enter}", {{1, right("12")}}, {}},
    // 35 (LN) left to 39, right back to 35, right to 36 (4).
    {"RightFromTheRowEndWrapsToItsStart", "{Up}{Up}{Left}{Right}{Right}{Enter}", {}, {{kEntry, {kTok4, 0}}}},
    {"ClickMovesTheHighlight", "{key 8}{Left}{Enter}", {{0, "87█"}}, {}},
    {"FaceKeyUnderTheHighlightRepeats", "{key 8}{Enter}{Enter}", {{0, "888█"}}, {}},
    // From 4 right to DISPLAY: Enter switches to the display view, where CALC is shown.
    {"RightFromFourGoesToDisplay", "{Down}{Right}{Right}{Right}{Right}{Right}{Enter}{key CALC}7", {{0, "7█"}}, {}},
};
INSTANTIATE_TEST_SUITE_P(Highlight, Keys, ::testing::ValuesIn(kHighlightCases),
                         vexa::test::kCaseName);

// The display view knows only the arrows (with Shift), "=", Enter and its three buttons.
const Case kDisplayViewCases[] = {
    {"DigitsAreIgnored", "12{F8}34{F8}=", {{0, "12"}, {1, right("12")}}, {}},
    {"EqualsIsEnter", "12{F8}={F8}", {{0, "12"}, {1, right("12")}}, {{kAns, {0x81, 0x12}}}},
    {"EscIsIgnored", "{F6}{F8}{Esc}{F8}{key MATH}", {}, {{kContext, {kMenuContext}}, {kMenuId, {4}}}},
    {"ShiftedArrowsMoveTheCursor", "123{F8}{S-Left}{S-Left}{F8}{Del}=", {{1, right("13")}}, {}},
    {"UpFromCalcIsEnter", "12{F8}{Up}{Enter}", {{1, right("12")}}, {}},
    {"HighlightCyclesFromExitToLeft", "12{F8}{Down}{Down}{Down}{Enter}{F8}3=", {{1, right("13")}}, {}},
    {"ClickOnEnter", "6*7{F8}{key ENTER}", {{1, right("42")}}, {}},
    {"ViewSwitchDuringEntryGivesTheCalculatorNothing", "1{F8}{F8}{F8}{F8}2=", {{0, "12"}, {1, right("12")}}, {}},
};
INSTANTIATE_TEST_SUITE_P(DisplayView, Keys, ::testing::ValuesIn(kDisplayViewCases),
                         vexa::test::kCaseName);

// The arrow cluster: ◄ x 176-200, ► x 240-264 for y 25-43; ▲ y 15-25 and ▼ y 43-53 for x 200-240.
const Case kClusterCases[] = {
    {"ClickBetweenTheArrowsGivesNothing", "123{click 220 34}4=", {{0, "1234"}}, {}},
    {"ClickJustRightOfLeftGivesNothing", "123{click 201 34}4=", {{0, "1234"}}, {}},
    {"ClickOnLeftsEdge", "123{click 200 34}4=", {{0, "124"}}, {}},
    {"ClickOnUpsLowerEdge", "123{click 220 25}4=", {{0, "423"}}, {}},
    {"ClickJustBelowUpGivesNothing", "123{click 220 26}4=", {{0, "1234"}}, {}},
    {"ClickBetweenTwoKeysGivesNothing", "1{click 50 80}2=", {{0, "12"}}, {}},
};
// The pointer stays inside the view's limits (calculator view x 10-595, y 3-179; display view
// x 90-595, y 3-28): a click beyond them lands on the limit.
const Case kPointerLimitCases[] = {
    {"DisplayViewClickOnTheLcdIsDown", "123{S-Left}{S-Left}{F8}{click 140 100}{F8}4=", {{0, "1234"}}, {}},
    {"DisplayViewClickBetweenUpAndDown", "123{S-Left}{S-Left}{F8}{click 140 18}{F8}4=", {{0, "143"}}, {}},
    {"DisplayViewClickLeftOfTheScreenIsLeft", "123{F8}{click 2 16}{F8}4=", {{0, "124"}}, {}},
    {"CalculatorViewClickLeftOfTheFace", "2{click 2 80}=", {{0, "2⁻¹"}, {1, right(".5")}}, {}},
};
INSTANTIATE_TEST_SUITE_P(PointerLimits, Keys, ::testing::ValuesIn(kPointerLimitCases),
                         vexa::test::kCaseName);

INSTANTIATE_TEST_SUITE_P(ArrowCluster, Keys, ::testing::ValuesIn(kClusterCases),
                         vexa::test::kCaseName);

// Holding the left button on ◄: one step at the press, one 16 ticks later, then one every 2
// ticks while the button stays down.
TEST(AutoRepeat, HeldLeftArrowStepsOnceThenAfterSixteenTicksThenEveryTwo) {
  const struct {
    std::string hold;
    int steps;
  } cases[] = {
      {"{wait 1}", 1},  {"{wait 15}", 1}, {"{wait 16}", 2}, {"{wait 17}", 2},
      {"{wait 18}", 3}, {"{wait 20}", 4}, {"{wait 30}", 9},
      {"{move 100 100}{wait 20}", 4},  // wherever the pointer goes
      {"{wait 20}{release}{wait 20}", 4},
      // Any PC key, a click on another place and ON stop the repeat though the button stays down.
      {"{wait 5}{Right}{wait 30}", 1},
      {"{wait 5}{click 50 80}{wait 30}", 1},
      {"{wait 20}{Esc}{wait 30}", 4},
      {"{wait 5}7{wait 30}", 0},  // one step back, then 7 typed over the last digit
  };
  const std::string digits(30, '5');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hold);
    RunDir dir;
    RunResult r = dir.run(std::string(kStart) + digits + "{press 188 34}" + c.hold + "{release}{ram end.ram}");
    ASSERT_EQ(r.status, 0);
    Bytes ram = dir.read("end.ram");
    ASSERT_EQ(ram.size(), 7728u);
    int cursor = ram[kEditCursor] | ram[kEditCursor + 1] << 8;
    EXPECT_EQ(kEntry + 30 - cursor, c.steps);
  }
}

// The same with ▼ held in the MATH menu: the highlighted item (RAM ram::kMenuItem) moves down.
TEST(AutoRepeat, HeldDownArrowWalksTheMenu) {
  const struct {
    int ticks;
    int item;
  } cases[] = {{1, 1}, {15, 1}, {16, 2}, {18, 3}, {20, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    RunDir dir;
    RunResult r = dir.run(std::string(kStart) + "{key MATH}{press 220 48}{wait " + std::to_string(c.ticks) +
                        "}{release}{ram end.ram}");
    ASSERT_EQ(r.status, 0);
    Bytes ram = dir.read("end.ram");
    ASSERT_EQ(ram.size(), 7728u);
    EXPECT_EQ(ram[vexa::ram::kMenuItem], c.item);
    EXPECT_EQ(ram[kContext], kMenuContext);
  }
}

// OFF (2nd then ON) ends the run with the memory saved; the {text} after it is never reached.
TEST(Off, EndsTheRunFromEitherView) {
  const struct {
    const char* keys;
    bool ends;
  } cases[] = {
      {"{key 2nd}{key ON}", true},
      {"{F6}{F8}{rclick 300 10}", true},   // the right button is ON in the display view too
      {"{F6}{F8}{Esc}", false},            // ESC is not ON there
      {"{F8}{F6}", false},                 // nor is F6 2nd
      {"{F6}{F9}{Esc}{Esc}", true},        // 2nd stays pending across the utility screen
      {"{F6}{key 7}{Esc}", false},         // 2nd was used by 7
      {"{F6}{click 20 195}", true},        // below the face: the pointer stops at y 179, on ON
      {"{click 630 8}", true},             // right of EXIT: the pointer stops at x 595, on EXIT
      {"{Down}{Left}{Enter}", true},       // Enter with the highlight on EXIT
      {"{F8}{Right}{Right}{Enter}", true}, // the same in the display view
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    RunDir dir;
    RunResult r = dir.run(std::string(kStart) + c.keys + "{text}{F10}");
    EXPECT_EQ(r.status, 0);
    // Start and exit print 9 lines; {text} adds 8.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), c.ends ? 9 : 17);
    EXPECT_EQ(dir.read("VEXA.MEM").size(), 8192u);
  }
}

}  // namespace

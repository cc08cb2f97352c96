// Programs typed in the program editor and run from the home screen: the control commands,
// calls ten deep, the errors they raise and the screen a program leaves.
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
constexpr int kNesting = vexa::ram::kProgramNesting;
constexpr uint8_t kHome = 0, kGraph = 1, kErrorMenu = 9;

Case ran(const char* name, const std::string& keys, std::vector<std::pair<int, std::string>> lcd,
         std::vector<RamBytes> ram = {}) {
  return Case{name, keys, std::move(lcd), std::move(ram)};
}

class Program : public ::testing::TestWithParam<Case> {};

TEST_P(Program, RunsAsWritten) { check_case(GetParam()); }

// IS>(A,5) and DS<(A,5) after A was set on the home screen, then 1->B unless it was skipped.
std::string step_and_mark(const std::string& command, int a) {
  return std::to_string(a) + "{key STO}A=" + write_program("1", "0>B|[" + command + "]A,5|1>B") + run_program("1");
}

const Case kControl[] = {
    ran("IsGreaterAtTheBoundSkips", step_and_mark("IS>(", 5), {},
        {{letter('A'), stored_integer(6)}, {letter('B'), stored_integer(0)}}),
    ran("IsGreaterBelowTheBoundRuns", step_and_mark("IS>(", 4), {},
        {{letter('A'), stored_integer(5)}, {letter('B'), stored_integer(1)}}),
    ran("DecrementBelowTheBoundSkips", step_and_mark("DS<(", 5), {},
        {{letter('A'), stored_integer(4)}, {letter('B'), stored_integer(0)}}),
    ran("DecrementAtTheBoundRuns", step_and_mark("DS<(", 6), {},
        {{letter('A'), stored_integer(5)}, {letter('B'), stored_integer(1)}}),
    // The bound is an expression, closed by ) or by the end of the line.
    ran("BoundIsAnExpression",
        "3{key STO}A=" + write_program("1", "0>B|[IS>(]A,2*2)|1>B") + run_program("1"), {},
        {{letter('A'), stored_integer(4)}, {letter('B'), stored_integer(1)}}),
    // A counting loop: K steps to 4, the Goto is skipped once K passes 3.
    ran("CountingLoop",
        write_program("1", "0>K|[Lbl]A|[IS>(]K,3|[Goto]A|[Disp]K") + run_program("1"),
        {{0, "Prgm1"}, {1, right("4")}, {2, right("Done")}}, {{letter('K'), stored_integer(4)}}),
    // If: a zero condition skips the next line only.
    ran("IfFalseSkipsOneLine", write_program("1", "0>A|0>B|[If]A[=]1|1>A|2>B") + run_program("1"),
        {}, {{letter('A'), stored_integer(0)}, {letter('B'), stored_integer(2)}}),
    ran("IfTrueRunsTheNextLine", write_program("1", "1>A|0>B|[If]A[=]1|5>B") + run_program("1"), {},
        {{letter('B'), stored_integer(5)}}),
    ran("IfAsTheLastLineIsASyntaxError", write_program("1", "[If]1") + run_program("1"),
        {{0, "ERR:06 SYNTAX"}}, {{kContext, {kErrorMenu}}, {kLastError, {vexa::err::kSyntax}}}),
    // Goto finds the line that is exactly Lbl C, also as the program's last line.
    ran("GotoForwardToTheLastLine", write_program("1", "1>A|[Goto]C|2>A|[Lbl]C") + run_program("1"),
        {}, {{letter('A'), stored_integer(1)}}),
    ran("GotoToALabelInsideALineIsNotFound",
        write_program("1", "[Goto]C|5[Lbl]C") + run_program("1"),
        {{0, "ERR:14 PROGRAM"}, {1, "1:Goto"}, {2, "2:Quit"}},
        {{kContext, {kErrorMenu}}, {kLastError, {vexa::err::kLabelNotFound}}}),
    ran("LabelWithoutAnIdentifierIsASyntaxError", write_program("1", "[Lbl]+") + run_program("1"),
        {{0, "ERR:06 SYNTAX"}}),
    ran("EndWithMoreIsASyntaxError", write_program("1", "[End]5") + run_program("1"),
        {{0, "ERR:06 SYNTAX"}}),
    ran("CommandInsideALineIsASyntaxError", write_program("1", "5[Pause]") + run_program("1"),
        {{0, "ERR:06 SYNTAX"}}),
    ran("LabelThatIsNotAStatementAloneIsNotFound",
        write_program("1", "[Goto]C|[Lbl]CD") + run_program("1"), {},
        {{kLastError, {vexa::err::kLabelNotFound}}}),
    // End ends this program, its caller goes on; Stop ends them all.
    ran("EndReturnsToTheCaller",
        write_program("2", "1>A|[End]|2>A") + write_program("1", "[Prgm2]|A+10>A") +
            run_program("1"),
        {}, {{letter('A'), stored_integer(11)}}),
    ran("StopEndsEveryProgram",
        write_program("2", "1>A|[Stop]|2>A") + write_program("1", "[Prgm2]|A+10>A") +
            run_program("1"),
        {{1, right("Done")}}, {{letter('A'), stored_integer(1)}, {kNesting, {0}}}),
    // A statement's value is Ans, the program's call shows the completion message.
    ran("StatementValuesGoToAns", write_program("1", "6*7") + run_program("1") + "{F6}{key (-)}=",
        {{0, "Prgm1"}, {1, right("Done")}, {2, "Ans"}, {3, right("42")}}),
    // A Y= function is evaluated where no program can take the screen: "Prgm1"->Y1, then Y1.
    ran("ProgramCallInAFunctionIsNotAllowed",
        write_program("1", "1>A") + "\"{key PRGM}1\"{key STO}{F6}{key VARS}1={F6}{key VARS}1=",
        {{0, "ERR:17 INVALID"}},
        {{kLastError, {vexa::err::kNotAllowed}}, {letter('A'), stored_integer(0)}}),
};
INSTANTIATE_TEST_SUITE_P(Control, Program, ::testing::ValuesIn(kControl), vexa::test::kCaseName);

// N counts the levels: program 1 steps N and calls itself until N passes the bound.
std::string self_calls(int bound) {
  return "0{key STO}N=" + write_program("1", "[IS>(]N," + std::to_string(bound) + "|[Prgm1]") + run_program("1");
}

const Case kNesting10[] = {
    ran("TenLevelsDeepRun", self_calls(9), {{2, "Prgm1"}, {3, right("Done")}},
        {{letter('N'), stored_integer(10)}, {kContext, {kHome}}, {kNesting, {0}}}),
    ran("TheEleventhCallFails", self_calls(10), {{0, "ERR:15 PROGRAM"}, {1, "1:Goto"}},
        {{letter('N'), stored_integer(10)},
         {kLastError, {vexa::err::kNestingTooDeep}},
         {kNesting, {0}}}),
};
INSTANTIATE_TEST_SUITE_P(Nesting, Program, ::testing::ValuesIn(kNesting10), vexa::test::kCaseName);

// Disp shows a text on its own row and a value right-aligned; it takes one operand.
const Case kDisplay[] = {
    ran("DispTextAndValue",
        "7{key STO}A=" + write_program("1", "[Disp]\"HI\"|[Disp]A|[Disp]\"A+1\"") +
            run_program("1"),
        {{2, "Prgm1"}, {3, "HI"}, {4, right("7")}, {5, "A+1"}, {6, right("Done")}}),
    ran("DispOfASumIsASyntaxError",
        "7{key STO}A=" + write_program("1", "[Disp]A+1") + run_program("1"), {{0, "ERR:06 SYNTAX"}},
        {{kLastError, {vexa::err::kSyntax}}}),
    ran("DispOfANumberIsASyntaxError", write_program("1", "[Disp]5") + run_program("1"),
        {{0, "ERR:06 SYNTAX"}}),
    ran("DispOfAnUnclosedTextIsASyntaxError", write_program("1", "[Disp]\"AB") + run_program("1"),
        {{0, "ERR:06 SYNTAX"}}),
    // [A] is 6 by 6 after a reset: six rows, and the completion message scrolls the call away.
    ran("DispOfAMatrix", write_program("1", "[Disp]{F6}{key 1}") + run_program("1"),
        {{0, "[ 0 0 0 0 0 0]"}, {5, "[ 0 0 0 0 0 0]"}, {6, right("Done")}}),
};
INSTANTIATE_TEST_SUITE_P(Display, Program, ::testing::ValuesIn(kDisplay), vexa::test::kCaseName);

// Input and Pause wait for keys: the answer is typed after the prompt and stored; Pause takes
// only ENTER; ON breaks both.
const Case kKeys[] = {
    ran("InputStoresTheAnswer", write_program("1", "[Input]A|[Disp]A") + run_program("1") + "21=",
        {{0, "Prgm1"}, {1, "?21"}, {2, right("21")}, {3, right("Done")}},
        {{letter('A'), stored_integer(21)}}),
    ran("InputAnswerIsAnExpression",
        write_program("1", "[Input]B|[Disp]B") + run_program("1") + "6*7=",
        {{1, "?6*7"}, {2, right("42")}, {3, right("Done")}}, {{letter('B'), stored_integer(42)}}),
    ran("ClearStartsANewPrompt",
        write_program("1", "[Input]B") + run_program("1") + "99{key CLEAR}3=", {{0, "?3"}},
        {{letter('B'), stored_integer(3)}}),
    // QUIT: the home screen takes over, the next entry starts on the next row.
    ran("QuitAbandonsTheProgram",
        write_program("1", "0>B|[Input]A|1>B") + run_program("1") + "5" + kQuit + "2+3=",
        {{1, "?5"}, {2, "2+3"}, {3, right("5")}},
        {{letter('B'), stored_integer(0)},
         {letter('A'), stored_integer(0)},
         {kContext, {kHome}},
         {kNesting, {0}}}),
    // Input without a variable waits on the graph for ENTER; other keys are ignored.
    ran("InputWithoutAVariableWaitsForEnter",
        write_program("1", "1>A|[Input]|2>A") + run_program("1") + "57=", {},
        {{letter('A'), stored_integer(2)}}),
    // The graph shown for Input gives way to the text again for Disp.
    ran("DispAfterTheGraphShowsTheText",
        write_program("1", "[Disp]\"A\"|[Input]|[Disp]\"B\"") + run_program("1") + "=",
        {{0, "Prgm1"}, {1, "A"}, {2, "B"}, {3, right("Done")}}, {{kContext, {kHome}}}),
    // A program that ends with the graph on the LCD leaves the graph screen current.
    ran("EndingOnTheGraphKeepsTheGraphScreen",
        write_program("1", "[Input]") + run_program("1") + "=", {}, {{kContext, {kGraph}}}),
    ran("OnAtAnInputWithoutAVariableBreaks",
        write_program("1", "1>A|[Input]|2>A") + run_program("1") + "{Esc}", {{0, "ERR:13 BREAK"}},
        {{letter('A'), stored_integer(1)}}),
    ran("OnAnswersInputWithABreak", write_program("1", "[Input]A") + run_program("1") + "5{Esc}",
        {{0, "ERR:13 BREAK"}},
        {{letter('A'), stored_integer(0)}, {kLastError, {vexa::err::kBreak}}}),
    ran("PauseWaitsForEnterOnly",
        write_program("1", "1>A|[Pause]|2>A") + run_program("1") + "57{key CLEAR}=", {},
        {{letter('A'), stored_integer(2)}}),
    ran("OnAtAPauseBreaks", write_program("1", "1>A|[Pause]|2>A") + run_program("1") + "{Esc}",
        {{0, "ERR:13 BREAK"}},
        {{letter('A'), stored_integer(1)}, {kLastError, {vexa::err::kBreak}}}),
};
INSTANTIATE_TEST_SUITE_P(Keys, Program, ::testing::ValuesIn(kKeys), vexa::test::kCaseName);

}  // namespace

// Errors inside a running program: the error menu offers go-to, which opens the program editor
// on the failing token (or, for an Input answer, puts the answer back after the prompt); ESC
// stops any loop.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "program_keys.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
using vexa::ram::kEditItem;
using vexa::ram::kLastError;
constexpr uint8_t kProgramEditor = 2, kProgramInput = 10;

const std::string kChooseGoto = "1";

Case goes_to(const char* name, const std::string& keys, uint8_t context, std::vector<std::pair<int, std::string>> shadow,
             std::vector<RamBytes> ram = {}) {
  ram.push_back({kContext, {context}});
  return Case{name, keys + kChooseGoto, {}, std::move(ram), std::move(shadow)};
}

class GotoInProgram : public ::testing::TestWithParam<Case> {};

TEST_P(GotoInProgram, OpensAtTheFailingToken) { check_case(GetParam()); }

const Case kCases[] = {
    // The cursor block covers the token that failed.
    goes_to("SyntaxErrorOnItsToken", write_program("1", "1+2|3+)*2") + run_program("1"),
            kProgramEditor, {{1, ":1+2"}, {2, ":3+█*2"}}, {{kEditItem, {1}}}),
    // The failing ) is on the ninth row of the document: the screen scrolls by one row to
    // show it on the last, with the rest of its line after the cursor.
    Case{"ScrollsToAnErrorBelowTheScreen",
         write_program("1", "1|2|3|4|5|6|7|8+)*2") + run_program("1") + kChooseGoto,
         {{0, ":1"}, {6, ":7"}, {7, ":8+█*2"}},
         {{kContext, {kProgramEditor}}, {kEditItem, {1}}},
         {{0, ":1"}, {6, ":7"}, {7, ":8+█*2"}}},
    goes_to("MissingLabelOnItsGoto", write_program("1", "1>A|[Goto]C|[Lbl]D") + run_program("1"),
            kProgramEditor, {{2, ":█oto C"}}),
    // The eleventh call fails on the Prgm of the tenth level.
    goes_to("TooDeepOnTheCall", write_program("1", "[Prgm1]") + run_program("1"), kProgramEditor,
            {{1, ":█rgm1"}}, {{kLastError, {vexa::err::kNestingTooDeep}}}),
    // The error is in program 2, called from program 1: program 2 opens.
    goes_to("TheCalledProgramOpens",
            write_program("2", "1/0") + write_program("1", "5|[Prgm2]") + run_program("1"),
            kProgramEditor, {{0, "Prgm2:"}, {1, ":1/█"}}, {{kEditItem, {2}}}),
    // An answer that fails to evaluate comes back after the input prompt.
    goes_to("FailedInputAnswerComesBack",
            write_program("1", "[Input]A") + run_program("1") + "1+)=", kProgramInput,
            {{0, "?1+█"}}, {{kLastError, {vexa::err::kSyntax}}}),
};
INSTANTIATE_TEST_SUITE_P(Errors, GotoInProgram, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

// 0->B, Lbl A, B+1->B, Goto A never ends; ESC (ON) breaks it with err::kBreak, and go-to opens
// the program with the cursor on a token of the loop: from Lbl A (offset 4) on.
TEST(BreakInProgram, EscStopsALoopAndGotoLandsInIt) {
  RunDir dir;
  std::string keys = write_program("1", "0>B|[Lbl]A|B+1>B|[Goto]A") + "{key PRGM}1{break}={ram err.ram}" + kChooseGoto;
  RunResult r = dir.run(kStart + keys + "{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes err = dir.read("err.ram"), end = dir.read("end.ram");
  ASSERT_EQ(end.size(), 7728u);
  EXPECT_EQ(err[kLastError], vexa::err::kBreak);
  EXPECT_EQ(lcd_row(err, 0), "ERR:13 BREAK");
  EXPECT_EQ(lcd_row(err, 1), "1:Goto");
  // B counted some rounds of the loop.
  EXPECT_NE(Bytes(err.begin() + letter('B'), err.begin() + letter('B') + 8), stored_integer(0));
  EXPECT_EQ(end[kContext], kProgramEditor);
  int start = end[vexa::ram::kEditStart] | end[vexa::ram::kEditStart + 1] << 8,
      cursor = end[vexa::ram::kEditCursor] | end[vexa::ram::kEditCursor + 1] << 8;
  EXPECT_EQ(start, kProgramArea);
  EXPECT_GE(cursor - start, 4);
  EXPECT_LT(cursor - start, 15);  // the program is 15 tokens long
}

}  // namespace

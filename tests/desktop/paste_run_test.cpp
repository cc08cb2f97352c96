// Copy and paste in a whole run of the program: pasted text typed as keys, the result copied
// back, a break that stops a paste.
#include <gtest/gtest.h>

#include <string>

#include "../support/lcd_reading.h"
#include "../support/run_vexa.h"

using namespace vexa::test;

namespace {

std::string repeat(const std::string& s, int n, const std::string& between) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? between : "") + s;
  return out;
}

}  // namespace

TEST(PasteRun, PastedLinesAreTypedAndEntered) {
  ScriptResult r = run_keys("{paste 2+3\\n}");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(lcd_row(r.ram, 0), "2+3");
  EXPECT_EQ(lcd_row(r.ram, 1), "               5");

  // Several lines, each entered; the names as program texts write them.
  r = run_keys("{paste 2->A\\nsqrt (A*8)\\n~Ans\\n}");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(lcd_row(r.ram, 3), "               4");
  EXPECT_EQ(shadow_row(r.ram, 5), "              -4");
}

TEST(PasteRun, AProgramPastedIntoTheEditorRuns) {
  // PRGM's edit list, program 1, past its name; the text pasted; QUIT; then run from PRGM.
  ScriptResult r = run_keys("{key PRGM}{key RIGHT}1{key DOWN}{paste 7->A\\nDisp A\\nA*6->B\\nDisp B}"
                            "{F6}{key CLEAR}{key PRGM}1=");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(lcd_row(r.ram, 0), "Prgm1");
  EXPECT_EQ(lcd_row(r.ram, 1), "               7");
  EXPECT_EQ(lcd_row(r.ram, 2), "              42");
}

TEST(PasteRun, CtrlCCopiesWhatTheHomeScreenShows) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "{paste 1/8\\n}{Ctrl-C}{clipboard}{F10}");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kColdStartText) + ".125\n" + kExitText);
}

TEST(PasteRun, CtrlCCopiesAMatrixResultRowByRow) {
  // [A] entered in the matrix editor (2 by 2, then the elements row by row), QUIT, then [A]
  // pasted and entered.
  const std::string edit_a = "{key MATRX}{S-Right}12{S-Right}2{S-Down}1{S-Down}{key (-)}2.5{S-Down}"
                             "10{S-Down}0{S-Down}{key 2nd}{key CLEAR}";
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + edit_a + "{paste [A]\\n}{Ctrl-C}{clipboard}{F10}");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kColdStartText) + "[ 1  -2.5]\n[ 10 0   ]\n" + kExitText);
}

TEST(PasteRun, ABreakDuringAPastedLineStopsThePaste) {
  // The first line computes long enough for the break to reach it; the second is never typed.
  const std::string ones = repeat("1", 60, "+");
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "{break}{paste " + ones + "\\n2+3\\n}{ram r.ram}{F10}");
  ASSERT_EQ(r.status, 0);
  const Bytes ram = dir.read("r.ram");
  EXPECT_EQ(lcd_row(ram, 0).rfind("ERR:13 BREAK", 0), 0u) << lcd_row(ram, 0);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(shadow_row(ram, row).find("2+3"), std::string::npos);

  // Without the break both lines run.
  ScriptResult whole = run_keys("{paste " + ones + "\\n2+3\\n}");
  EXPECT_EQ(lcd_row(whole.ram, 5), "2+3");
  EXPECT_EQ(lcd_row(whole.ram, 6), "               5");
}

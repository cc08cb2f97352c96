// A wide matrix result scrolls on the home screen after another screen had the LCD: the graph
// (whose points share the bytes of the matrix display state), the editors, TRACE. Each case's
// rows after the scroll keys are those of the same scroll with nothing in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_scripts.h"
#include "support/case_name.h"

using namespace matstat_keys;
using vexa::test::Bytes;
using vexa::test::RunDir;
using vexa::test::RunResult;

namespace {

const std::string kRight = "{S-Right}", kLeft = "{S-Left}";
// Y1 = X, then [A] = [[1, 2, 3], [4, 5, 6], [7, 8, 10]] and its inverse as the result: three
// rows of elements too wide for the screen.
const std::string kWideResult = "{F1}X" + kQuit + "{key CLEAR}" +
                                enter_matrix('A', {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}}) + mat('A') +
                                "{key X^-1}=";

// The four text rows of the LCD after the keys that follow the result.
std::vector<std::string> rows_after(const std::string& keys) {
  RunDir dir;
  RunResult r = dir.run(std::string(vexa::test::kStart) + kWideResult + keys + "{ram end.ram}");
  EXPECT_EQ(r.status, 0) << r.err;
  Bytes ram = dir.read("end.ram");
  std::vector<std::string> rows;
  if (ram.size() != 7728u) return rows;
  for (int row = 0; row < 4; ++row) rows.push_back(vexa::test::lcd_row(ram, row));
  return rows;
}

struct Interlude {
  const char* name;
  std::string keys;  // from the home screen back to it
};

const Interlude kInterludes[] = {
    {"GraphOfAFunction", "{F5}{wait 40}" + kQuit},
    {"Trace", "{F4}{wait 5}" + kQuit},
    {"YEqualsEditor", "{F1}" + kQuit},
    {"ProgramEditor", "{key PRGM}{S-Right}1" + kQuit},
    {"RangeEditor", "{F2}" + kDown + kQuit},
    {"MatrixEditor", "{key MATRX}{S-Right}2" + kDown + kDown + kQuit},
};

class WideMatrixScrolls : public ::testing::TestWithParam<Interlude> {};

TEST_P(WideMatrixScrolls, AfterAnotherScreen) {
  const std::string& away = GetParam().keys;
  std::vector<std::string> unscrolled = rows_after("");
  // Right, right and back left; and two steps taken before leaving, one after.
  const std::string scrolls[] = {kRight, kRight + kRight + kLeft};
  for (const std::string& scroll : scrolls) {
    std::vector<std::string> expected = rows_after(scroll);
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_NE(expected, unscrolled) << "the scroll keys must move the rows";
    EXPECT_EQ(rows_after(away + scroll), expected) << scroll;
  }
  EXPECT_EQ(rows_after(kRight + kRight + away + kRight), rows_after(kRight + kRight + kRight));
  EXPECT_EQ(rows_after(kRight + kRight + away + kLeft), rows_after(kRight));
  // Scrolled to the end of the rows, where RIGHT does nothing more, and back one step.
  std::string to_the_end;
  for (int i = 0; i < 40; ++i) to_the_end += kRight;
  EXPECT_EQ(rows_after(to_the_end + away + kLeft), rows_after(to_the_end + kLeft));
  EXPECT_NE(rows_after(to_the_end + kLeft), rows_after(to_the_end));
}

INSTANTIATE_TEST_SUITE_P(Screens, WideMatrixScrolls, ::testing::ValuesIn(kInterludes),
                         vexa::test::kCaseName);

// Rows that no longer show Ans (a number typed and cleared below it does not count; CLEAR does)
// are not scrolled.
TEST(WideMatrixScrolls, NotWhenTheScreenNoLongerShowsIt) {
  std::vector<std::string> cleared = rows_after("{key CLEAR}" + kRight);
  EXPECT_EQ(cleared[0], "█");
  EXPECT_EQ(rows_after("{F5}{wait 40}" + kQuit + "{key CLEAR}" + kRight), cleared);
  // A program whose last value is the wide matrix ends with Done: Ans is that matrix on a new
  // line, but the rows above show Done, and neither RIGHT nor LEFT touches them.
  const std::string run = "{key PRGM}{S-Right}1{S-Down}" + mat('A') + "{key X^-1}" + kQuit + "{key CLEAR}{key PRGM}1=";
  std::vector<std::string> done = rows_after(run);
  ASSERT_EQ(done.size(), 4u);
  EXPECT_EQ(done[1], "            Done");
  EXPECT_EQ(rows_after(run + kRight), done);
  EXPECT_EQ(rows_after(run + kLeft), done);
}

}  // namespace

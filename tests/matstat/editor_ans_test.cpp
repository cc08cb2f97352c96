// Ans across the editors that show one value per row (RANGE, zoom factors, statistics data,
// matrices): moving through their fields, leaving them and storing a changed field all leave
// Ans as the home screen left it, a number or a matrix.
#include <gtest/gtest.h>

#include <string>

#include "core/memory/ram_map.h"
#include "key_scripts.h"
#include "support/case_name.h"

using namespace matstat_keys;
using vexa::test::Bytes;
using vexa::test::RunDir;
using vexa::test::RunResult;

namespace {

constexpr int kAns = vexa::ram::kAns, kAnsSize = 2 + 36 * 8;
constexpr int kXmin = vexa::ram::kXmin, kXFact = vexa::ram::kXFact;
using vexa::ram::kMatrixB;

struct EditorCase {
  const char* name;
  std::string editor;  // keys that open the editor, move through it and leave it
};

// The field moves and the ways out of each editor: ENTER, DOWN, UP, QUIT; and a key of
// another screen (Y=, GRAPH) that leaves it.
const EditorCase kEditors[] = {
    {"Range", "{F2}" + kEnter + kDown + kDown + kUp + kQuit},
    {"RangeLeftByYEquals", "{F2}" + kDown + "{F1}" + kQuit},
    {"ZoomFactors", "{F3}4" + kEnter + kUp + kDown + kQuit},
    {"DataEditor", enter_data({{"1", "2"}, {"3", "4"}}) + kEditData + kDown + kDown + kUp + kQuit},
    {"MatrixEditor", "{key MATRX}{S-Right}2" + kDown + kDown + kDown + kUp + kQuit},
    {"MatrixDimensions", "{key MATRX}{S-Right}2{S-Right}" + kEnter + kQuit},
};

class EditorsKeepAns : public ::testing::TestWithParam<EditorCase> {};

// A number result and a matrix result, then the editor: Ans byte for byte as before.
TEST_P(EditorsKeepAns, AfterANumberAndAMatrix) {
  const std::string results[] = {"12345=", enter_matrix('A', {{"1", "22222", "3"}, {"4", "5", "66666"}}) + mat('A') + "="};
  for (const std::string& result : results) {
    RunDir dir;
    RunResult r = dir.run(std::string(vexa::test::kStart) + result + "{ram before.ram}" + GetParam().editor +
                          "{ram after.ram}");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes before = dir.read("before.ram"), after = dir.read("after.ram");
    ASSERT_EQ(after.size(), 7728u);
    EXPECT_EQ(Bytes(after.begin() + kAns, after.begin() + kAns + kAnsSize),
              Bytes(before.begin() + kAns, before.begin() + kAns + kAnsSize))
        << result;
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorsKeepAns, ::testing::ValuesIn(kEditors),
                         vexa::test::kCaseName);

// A changed field stores its value into its variable and nowhere else.
TEST(EditorsKeepAns, AChangedFieldGoesToItsVariableOnly) {
  struct Changed {
    const char* name;
    std::string keys;
    int variable;
    Bytes value;
  };
  const Changed cases[] = {
      {"Xmin", "{F2}" + number("-2.5") + kEnter + kQuit, kXmin, {0x80, 0x25, 0, 0, 0, 0, 0, 0x08}},
      {"XmaxLeftOpen", "{F2}" + kDown + number("7") + kQuit, kXmin + 8, {0x80, 0x70}},
      {"XFact", "{F3}4" + number("3") + kDown + kQuit, kXFact, {0x80, 0x30}},
      {"MatrixElement", "{key MATRX}{S-Right}2" + kDown + number("8") + kDown + kQuit, kMatrixB + 2, {0x80, 0x80}},
  };
  for (const Changed& c : cases) {
    RunDir dir;
    RunResult r = dir.run(std::string(vexa::test::kStart) + "12345={ram before.ram}" + c.keys + "{ram after.ram}");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes before = dir.read("before.ram"), after = dir.read("after.ram");
    ASSERT_EQ(after.size(), 7728u);
    Bytes value = c.value;
    value.resize(8, 0);
    EXPECT_EQ(Bytes(after.begin() + c.variable, after.begin() + c.variable + 8), value) << c.name;
    EXPECT_EQ(Bytes(after.begin() + kAns, after.begin() + kAns + kAnsSize),
              Bytes(before.begin() + kAns, before.begin() + kAns + kAnsSize))
        << c.name;
  }
}

// The sequence on the home screen: after a matrix result, [B]'s editor stepped through
// and left, Ans+[A] still adds the matrix.
TEST(EditorsKeepAns, AMatrixResultStillAddsAfterTheMatrixEditor) {
  RunDir dir;
  RunResult r = dir.run(std::string(vexa::test::kStart) + enter_matrix('A', {{"1", "2"}, {"3", "4"}}) + mat('A') +
                        "={key MATRX}{S-Right}2" + kDown + kDown + kDown + kQuit + "{key CLEAR}{key 2nd}{key (-)}+" +
                        mat('A') + "={ram after.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes after = dir.read("after.ram");
  ASSERT_EQ(after.size(), 7728u);
  EXPECT_EQ(after[vexa::ram::kLastError] & 0x1F, 0);  // no error
  EXPECT_EQ(after[kAns], 2);
  EXPECT_EQ(after[kAns + 1], 2);
  // Element (2, 2): 4 + 4.
  EXPECT_EQ(after[kAns + 2 + 48 + 8], 0x80);
  EXPECT_EQ(after[kAns + 2 + 48 + 8 + 1], 0x80);
}

}  // namespace

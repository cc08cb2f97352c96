// The whole program: matrices entered in the matrix editor, computed on the home screen and
// checked digit for digit in Ans and on the LCD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/ram_map.h"
#include "key_scripts.h"
#include "support/case_name.h"

using namespace matstat_keys;
using vexa::test::lcd_row;

namespace {

struct Determinant {
  const char* name;
  Grid a;
  const char* det;    // the value in Ans
  const char* shown;  // the result row
};

class Determinants : public ::testing::TestWithParam<Determinant> {};

TEST_P(Determinants, AsTheFactorisationRoundsThem) {
  const Determinant& d = GetParam();
  Bytes ram = ram_after(enter_matrix('A', d.a) + kDet + mat('A') + kEnter);
  EXPECT_EQ(at(ram, kAns + 2), stored(d.det));
  EXPECT_EQ(ram[kAnsRows], 0) << "Ans is a number";
  EXPECT_EQ(lcd_row(ram, 1), right(d.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Listed, Determinants,
    ::testing::Values(Determinant{"TwoByTwo", {{"1", "2"}, {"3", "4"}}, "-2.000000000001", "⁻2"},
                      Determinant{"ThreeByThree",
                                  {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}},
                                  "-3.000000000001",
                                  "⁻3"},
                      Determinant{
                          "Exact", {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "2"}}, "6", "6"},
                      Determinant{"ZeroFirstColumn", {{"0", "1"}, {"0", "2"}}, "0", "0"}),
    vexa::test::kCaseName);

void expect_ans(const Bytes& ram, const Grid& expected) {
  ASSERT_EQ(ram[kAnsRows], expected.size());
  ASSERT_EQ(ram[kAnsRows + 1], expected[0].size());
  for (size_t r = 0; r < expected.size(); ++r)
    for (size_t c = 0; c < expected[r].size(); ++c)
      EXPECT_EQ(at(ram, element(kAns, static_cast<int>(r + 1), static_cast<int>(c + 1))), stored(expected[r][c]))
          << "element " << r + 1 << "," << c + 1 << " should be " << expected[r][c];
}

struct Inverse {
  const char* name;
  Grid a;
  Grid inverse;
};

class Inverses : public ::testing::TestWithParam<Inverse> {};

TEST_P(Inverses, AsTheFactorisationRoundsThem) {
  Bytes ram = ram_after(enter_matrix('A', GetParam().a) + mat('A') + "{key X^-1}" + kEnter);
  expect_ans(ram, GetParam().inverse);
}

INSTANTIATE_TEST_SUITE_P(
    Listed, Inverses,
    ::testing::Values(Inverse{"TwoByTwo",
                              {{"1", "2"}, {"3", "4"}},
                              {{"-1.999999999998", ".9999999999994"},
                               {"1.499999999999", "-.4999999999997"}}},
                      Inverse{"Exact", {{"4", "7"}, {"2", "6"}}, {{".6", "-.7"}, {"-.2", ".4"}}},
                      Inverse{"ThreeByThree",
                              {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "10"}},
                              {{"-.6666666666633", "-1.333333333336", "1.000000000001"},
                               {"-.66666666667", "3.666666666668", "-2"},
                               {"1.000000000001", "-2", ".9999999999996"}}}),
    vexa::test::kCaseName);

// VARS, the fourth list: Arow, Acol, Brow, Bcol, Crow, Ccol, Dim{x}.
const std::string kDimensions = "{key VARS}{S-Right}{S-Right}{S-Right}";

struct Failure {
  const char* name;
  std::string keys;
  uint8_t error;
};

class MatrixErrors : public ::testing::TestWithParam<Failure> {};

// Each error leaves [A], [B] and [C] as entered.
TEST_P(MatrixErrors, OpenTheErrorMenuAndChangeNoMatrix) {
  std::string setup = enter_matrix('A', {{"0", "0"}, {"0", "1"}}) + enter_matrix('B', {{"1", "2"}, {"2", "4"}}) +
                      enter_matrix('C', {{"1", "2", "3"}, {"4", "5", "6"}});
  Bytes before = ram_after(setup);
  Bytes ram = ram_after(setup + GetParam().keys + kEnter);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], GetParam().error);
  for (int off = kMatrixA; off < kMatrixA + 3 * 290; ++off) ASSERT_EQ(ram[off], before[off]) << std::hex << off;
}

INSTANTIATE_TEST_SUITE_P(
    Bad, MatrixErrors,
    ::testing::Values(
        Failure{"ZeroPivotColumn", mat('A') + "{key X^-1}", vexa::err::kDimMismatch},
        Failure{"ZeroDiagonal", mat('B') + "{key X^-1}", vexa::err::kDivideByZero},
        Failure{"DetNotSquare", kDet + mat('C'), vexa::err::kDimMismatch},
        Failure{"InverseNotSquare", mat('C') + "{key X^-1}", vexa::err::kDimMismatch},
        Failure{"SumOfDifferentSizes", mat('A') + "+" + mat('C'), vexa::err::kDimMismatch},
        Failure{"MatrixPlusNumber", mat('A') + "+1", vexa::err::kSyntax},
        Failure{"MatrixTimesNumber", mat('A') + "*2", vexa::err::kSyntax},
        Failure{"BadRowNumber", kRowSwap + mat('A') + ",1,3)", vexa::err::kDimMismatch},
        Failure{"NoRows", "0{key STO}" + kDimensions + "1", vexa::err::kInvalidValue},
        Failure{"SevenColumns", "7{key STO}" + kDimensions + "2", vexa::err::kInvalidValue}),
    vexa::test::kCaseName);

TEST(MatrixKeys, TheProductIsSummedFromTheLastTerm) {
  Bytes ram = ram_after(enter_matrix('A', {{"1e13", "1", "-1e13"}}) + enter_matrix('B', {{"1"}, {"1"}, {"1"}}) +
                        mat('A') + mat('B') + kEnter);
  expect_ans(ram, {{"1"}});
  EXPECT_EQ(lcd_row(ram, 1), "[ 1]");
}

TEST(MatrixKeys, TransposeAndMismatchedProduct) {
  std::string a = enter_matrix('A', {{"1", "2", "3"}, {"4", "5", "6"}});
  Bytes ram = ram_after(a + mat('A') + kTranspose + kEnter);
  expect_ans(ram, {{"1", "4"}, {"2", "5"}, {"3", "6"}});
  EXPECT_EQ(lcd_row(ram, 1), "[ 1 4]");
  EXPECT_EQ(lcd_row(ram, 3), "[ 3 6]");
  ram = ram_after(a + enter_matrix('B', {{"1", "2"}, {"3", "4"}}) + enter_matrix('C', {{"1", "2"}}) + mat('B') +
                  mat('C') + kEnter);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], vexa::err::kDimMismatch);
}

// Results that wait on the value stack or in the argument list while the next product is
// formed keep their elements.
TEST(MatrixKeys, WaitingResultsKeepTheirElements) {
  std::string abc = enter_matrix('A', {{"1", "2"}, {"3", "4"}}) + enter_matrix('B', {{"5", "6"}, {"7", "8"}}) +
                    enter_matrix('C', {{"1", "0"}, {"0", "2"}});
  Bytes ram = ram_after(abc + mat('A') + mat('B') + "+" + mat('A') + mat('C') + kEnter);
  expect_ans(ram, {{"20", "26"}, {"46", "58"}});
  EXPECT_EQ(lcd_row(ram, 1), "[ 20 26]");
  EXPECT_EQ(lcd_row(ram, 2), "[ 46 58]");
  ram = ram_after(abc + kRowSwap + mat('A') + mat('B') + ",1,2)" + kEnter);
  expect_ans(ram, {{"43", "50"}, {"19", "22"}});
  ram = ram_after(abc + "{key MATH}{S-Right}1" + mat('A') + mat('B') + ",2)" + kEnter);
  expect_ans(ram, {{"19", "22"}, {"43", "50"}});
}

// Widths 1 + 1 for five columns and 1 + 6 for the last: 17 columns, three more than fit.
TEST(MatrixKeys, AWideResultScrollsSideways) {
  std::string keys = enter_matrix('A', {{"1", "2", "3", "4", "5", "123456"}}) + mat('A') + kEnter;
  Bytes ram = ram_after(keys);
  EXPECT_EQ(lcd_row(ram, 1), "[ 1 2 3 4 5 123…");
  ram = ram_after(keys + "{S-Right}");
  EXPECT_EQ(lcd_row(ram, 1), "…1 2 3 4 5 1234…");
  ram = ram_after(keys + "{S-Right}{S-Right}{S-Right}");
  EXPECT_EQ(lcd_row(ram, 1), "…2 3 4 5 123456]");
  ram = ram_after(keys + "{S-Right}{S-Right}{S-Right}{S-Right}");
  EXPECT_EQ(lcd_row(ram, 1), "…2 3 4 5 123456]") << "no further than the end";
  ram = ram_after(keys + "{S-Right}{S-Right}{S-Left}{S-Left}{S-Left}");
  EXPECT_EQ(lcd_row(ram, 1), "[ 1 2 3 4 5 123…");
  // A key typed after the result starts a new entry; the arrows then move the cursor.
  ram = ram_after(keys + "7{S-Left}{S-Right}");
  EXPECT_EQ(lcd_row(ram, 1), "[ 1 2 3 4 5 123…");
}

// ---- The editor ----

const std::string kEditA = "{key MATRX}{S-Right}1";

TEST(MatrixEditor, ShowsTheNameTheDimensionsAndTheFirstSevenElements) {
  Bytes ram = ram_after(kEditA);
  // The cursor stands on the row count; the element map's pixels match no glyph.
  EXPECT_EQ(lcd_row(ram, 0), "[A] █×6  ??");
  EXPECT_EQ(lcd_row(ram, 1), "1,1=0");
  EXPECT_EQ(lcd_row(ram, 6), "1,6=0");
  EXPECT_EQ(lcd_row(ram, 7), "2,1↓0") << "more elements follow";
  // Down to the eighth element: the list scrolls one row, the first element is hidden.
  ram = ram_after(kEditA + kDown + kDown + kDown + kDown + kDown + kDown + kDown + kDown + "5");
  EXPECT_EQ(lcd_row(ram, 1), "1,2↑0");
  EXPECT_EQ(lcd_row(ram, 7), "2,2↓5█");
}

TEST(MatrixEditor, DimensionDigitsOneToSix) {
  std::string two = enter_matrix('A', {{"1", "2"}, {"3", "4"}});
  // Three rows keep the four elements and add a row of zeros.
  Bytes ram = ram_after(two + kEditA + "3" + kQuit);
  EXPECT_EQ(ram[kMatrixA], 3);
  EXPECT_EQ(ram[kMatrixA + 1], 2);
  EXPECT_EQ(at(ram, element(kMatrixA, 2, 2)), stored("4"));
  EXPECT_EQ(at(ram, element(kMatrixA, 3, 1)), stored("0"));
  EXPECT_EQ(at(ram, element(kMatrixA, 3, 2)), stored("0"));
  // 7, 0 and 9 are ignored on both counts.
  ram = ram_after(two + kEditA + "7{S-Right}0{S-Left}9");
  EXPECT_EQ(ram[kMatrixA], 2);
  EXPECT_EQ(ram[kMatrixA + 1], 2);
  EXPECT_EQ(lcd_row(ram, 0), "[A] █×2  ?");
  EXPECT_EQ(lcd_row(ram, 5), "");
  // ENTER on the row count goes to the column count, ENTER there to the first element.
  ram = ram_after(two + kEditA + kEnter + "5" + kEnter + "8" + kQuit);
  EXPECT_EQ(ram[kMatrixA + 1], 5);
  EXPECT_EQ(at(ram, element(kMatrixA, 1, 1)), stored("8"));
  EXPECT_EQ(at(ram, element(kMatrixA, 1, 3)), stored("0"));
}

// The element map: one pixel per element at column 56 + c of LCD row r - 1, the current
// element's pixel clear.
TEST(MatrixEditor, TheMapShowsTheDimensionsAndTheCurrentElement) {
  Bytes ram = ram_after(enter_matrix('A', {{"1", "2", "3"}, {"4", "5", "6"}}) + kEditA + kDown + kDown + kDown + kDown);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) {
      bool expected = r <= 2 && c <= 3 && !(r == 2 && c == 1);
      EXPECT_EQ(dark(ram, 56 + c, r - 1), expected) << r << "," << c;
    }
  }
}

TEST(MatrixEditor, ElementsAreStoredByEnterUpAndLeaving) {
  // UP from (1, 1) goes back to the dimensions; QUIT stores the open element.
  Bytes ram = ram_after(kEditA + "2{S-Right}2" + kDown + "7" + kUp + "3" + kQuit);
  EXPECT_EQ(ram[kMatrixA], 3) << "the digit after UP set the row count";
  EXPECT_EQ(at(ram, element(kMatrixA, 1, 1)), stored("7"));
  ram = ram_after(kEditA + "1{S-Right}2" + kDown + "4" + kDown + number("-2.5e3") + kQuit);
  EXPECT_EQ(at(ram, element(kMatrixA, 1, 2)), stored("-2500"));
  // The last element stays: ENTER there stores and keeps the cursor on it.
  ram = ram_after(kEditA + "1{S-Right}1" + kDown + "4" + kDown + "5" + kDown);
  EXPECT_EQ(at(ram, element(kMatrixA, 1, 1)), stored("5"));
  EXPECT_EQ(lcd_row(ram, 1), "1,1=█");
}

TEST(MatrixEditor, ABadValueGoesToTheErrorMenuAndBackIntoTheField) {
  // "1E" alone is a syntax error; go-to returns to the element with the text still there.
  std::string keys = kEditA + "1{S-Right}1" + kDown + "1{key EE}" + kDown;
  Bytes ram = ram_after(keys);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError] & 0x7F, vexa::err::kSyntax & ~vexa::err::kProgramPositionBit);
  // Go to the error (item 1): the next keys are typed into the element again.
  ram = ram_after(keys + "1" + "3" + kDown + kQuit);
  EXPECT_EQ(at(ram, element(kMatrixA, 1, 1)), stored("3"));
}

}  // namespace

namespace {

// A run that ends inside an editor saves the memory there; the next start closes the editor,
// which stores the value typed into its open field.
TEST(EditorsAtExit, TheOpenValueIsStoredByTheNextStart) {
  vexa::test::ScriptResult r = vexa::test::run_keys_twice(kEditA + "2{S-Right}2" + kDown + "9", "");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.ram[kContext], 0);
  EXPECT_EQ(at(r.ram, element(kMatrixA, 1, 1)), stored("9"));
  r = vexa::test::run_keys_twice(kEditData + "5", "");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(at(r.ram, kDimX), stored("1"));
  EXPECT_EQ(at(r.ram, point_x(1)), stored("5"));
}

// Editor state bytes that name no matrix, no element or no point are left alone.
TEST(EditorsAtExit, StateFromADamagedFileChangesNothing) {
  struct Damage {
    uint8_t context;
    uint8_t item, row, col;
  };
  for (const Damage& d :
       {Damage{vexa::ctx::kMatrixEditor, 0x55, 9, 200},
        Damage{vexa::ctx::kMatrixEditor, vexa::tok::kMatB, 3, 7},
        Damage{vexa::ctx::kStatEditor, 200, 0, 0}, Damage{vexa::ctx::kStatEditor, 0, 1, 1}}) {
    vexa::test::RunDir dir;
    // [A] 2 x 2 and two points; the run ends in the data editor with 4 typed into x1.
    std::string setup = "{Enter}{Space}" + enter_data({{"1", "2"}, {"3", "4"}}) + kEditA + "2{S-Right}2" + kDown +
                        "8" + kQuit + kEditData + "4";
    ASSERT_EQ(dir.run(setup).status, 0);
    Bytes mem = dir.read("VEXA.MEM");
    ASSERT_EQ(mem.size(), 8192u);
    constexpr int kImage = 464, kEditItem = vexa::ram::kEditItem,
                  kMatEditRow = vexa::ram::kMatEditRow;
    mem[kImage + kContext] = d.context;
    mem[kImage + kEditItem] = d.item;
    mem[kImage + kMatEditRow] = d.row;
    mem[kImage + kMatEditRow + 1] = d.col;
    Bytes before(mem.begin() + kImage, mem.end());
    dir.write("VEXA.MEM", mem);
    vexa::test::RunResult run = dir.run("{ram end.ram}");
    ASSERT_EQ(run.status, 0) << run.err;
    Bytes ram = dir.read("end.ram");
    EXPECT_EQ(ram[kContext], 0);
    for (int off = kMatrixA; off < kMatrixA + 3 * 290; ++off) ASSERT_EQ(ram[off], before[off]) << std::hex << off;
    for (int off = point_x(2); off < point_x(0); ++off) ASSERT_EQ(ram[off], before[off]) << std::hex << off;
    EXPECT_EQ(at(ram, kDimX), stored("2"));
  }
}

}  // namespace

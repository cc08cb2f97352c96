// The whole program: data entered in the statistics data editor, the STAT commands run from
// the home screen, the results checked digit for digit in the saved RAM and on the LCD.
#include <gtest/gtest.h>

#include <string>

#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "key_scripts.h"
#include "support/case_name.h"

using namespace matstat_keys;
using vexa::test::lcd_row;

namespace {

// err::kMemoryFull raised with no text position to go to: bit 7 (go-to offered) is cleared.
constexpr uint8_t kMemoryFullWithoutPosition =
    vexa::err::kMemoryFull & ~vexa::err::kProgramPositionBit;

// The pairs lie on y = 2x, so every sum and coefficient is a whole number that can be compared
// exactly: Σx = 6, Σx² = 14, Σxy = 28, Σy = 12, Σy² = 56.
const Points kLine = {{"1", "2"}, {"2", "4"}, {"3", "6"}};

// Tells current results from stale ones: the result variables keep their old values when a
// computation fails, so their digits alone prove nothing.
bool results_valid(const Bytes& ram) { return ram[kFlagByte1] & kStatValidBit; }

TEST(StatisticsKeys, LinRegOnALineIsExact) {
  Bytes ram = ram_after(enter_data(kLine) + kLinReg + kEnter);
  EXPECT_EQ(lcd_row(ram, 0), "LinReg");
  EXPECT_EQ(lcd_row(ram, 1), " a=0");
  EXPECT_EQ(lcd_row(ram, 2), " b=2");
  EXPECT_EQ(lcd_row(ram, 3), " r=1");
  EXPECT_TRUE(results_valid(ram));
  // b = (3 x 28 - 6 x 12) / (3 x 14 - 36) = 12 / 6 = 2 and a = 4 - 2 x 2 = 0. The standard
  // deviations are not in this table.
  const std::pair<Result, const char*> exact[] = {{kSumX, "6"}, {kSumXSq, "14"}, {kSumXY, "28"}, {kSumY, "12"},
                                                  {kSumYSq, "56"}, {kN, "3"},     {kXBar, "2"},   {kYBar, "4"},
                                                  {kB, "2"},       {kA, "0"},     {kR, "1"}};
  for (const auto& [r, v] : exact) EXPECT_EQ(at(ram, result(r)), stored(v)) << "result " << r;
}

TEST(StatisticsKeys, ExpRegOnDoublingsIsExact) {
  // The pairs satisfy y = 1 x 2^x, so a = 1 and b = 2. The fit goes through logarithms, and the
  // stored digits must still come out exact, not just the rounded ones on the LCD.
  Bytes ram = ram_after(enter_data({{"0", "1"}, {"1", "2"}, {"2", "4"}}) + kExpReg + kEnter);
  EXPECT_EQ(at(ram, result(kA)), stored("1"));
  EXPECT_EQ(at(ram, result(kB)), stored("2"));
  EXPECT_EQ(at(ram, result(kR)), stored("1"));
  EXPECT_EQ(lcd_row(ram, 1), " a=1");
  EXPECT_EQ(lcd_row(ram, 2), " b=2");
  EXPECT_EQ(lcd_row(ram, 3), " r=1");
}

// One pair: the sums, the count, the mean and sigma x are formed, then Sx fails; the result
// variables keep the earlier regression's values but are no longer valid.
TEST(StatisticsKeys, OnePairStopsAtSx) {
  // The regression on kLine comes first so that old values exist. ClrStat then removes its pairs,
  // which leaves (5, 7) as the single pair for the second LinReg.
  Bytes ram = ram_after(enter_data(kLine) + kLinReg + kEnter + kClrStat + kEnter + enter_data({{"5", "7"}}) +
                        kLinReg + kEnter);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], vexa::err::kStatData);
  EXPECT_FALSE(results_valid(ram));
  EXPECT_EQ(at(ram, result(kB)), stored("2")) << "results as the last computation left them";
  EXPECT_EQ(at(ram, work_copy(kN)), stored("1"));
  EXPECT_EQ(at(ram, work_copy(kXBar)), stored("5"));
  EXPECT_EQ(at(ram, work_copy(kSigmaX)), stored("0"));
  // For kLine, Sx = sqrt(6 / (3 x 2)) = 1. With n = 1 the divisor n (n - 1) is 0, so the new
  // computation ends before it can replace that value.
  EXPECT_EQ(at(ram, work_copy(kSx)), stored("1")) << "the earlier regression's Sx: this one stopped before it";
}

// The frequency becomes the y value of the second pair, since 1-Var takes y as the number of times
// x is counted.
struct FrequencyCase {
  const char* name;
  const char* frequency;
};

class BadFrequencies : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(BadFrequencies, StopOneVarAndLeaveTheData) {
  std::string data = enter_data({{"1", "2"}, {"2", GetParam().frequency}});
  // The same keys without the command give the reference image, so a difference in the data bytes
  // can come only from 1-Var.
  Bytes before = ram_after(data);
  Bytes ram = ram_after(data + kOneVar + kEnter);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], vexa::err::kStatData);
  EXPECT_FALSE(results_valid(ram));
  // Points are stored downwards, a higher index at a lower address. The range from point_x(2) up
  // to point_x(0) therefore covers both pairs, point 2 first and then point 1.
  for (int off = point_x(2); off < point_x(0); ++off) ASSERT_EQ(ram[off], before[off]);
}

INSTANTIATE_TEST_SUITE_P(OneVar, BadFrequencies,
                         ::testing::Values(FrequencyCase{"Fraction", "2.5"},
                                           FrequencyCase{"Negative", "-1"}),
                         vexa::test::kCaseName);

// (1, 0), (2, 1), (4, 1): N = 2, Sumx = 6, Sumx^2 = 20, Dx = 2 x 20 - 36 = 4, sigma x = 1,
// Sx = sqrt 2.
TEST(StatisticsKeys, AZeroFrequencyCountsNothing) {
  Bytes ram = ram_after(enter_data({{"1", "0"}, {"2", "1"}, {"4", "1"}}) + kOneVar + kEnter);
  EXPECT_EQ(lcd_row(ram, 0), "1-Var");
  // The mean is 6 / 2 = 3. Had the pair with frequency 0 been counted once, Σx would be 7 and n
  // would be 3.
  EXPECT_EQ(lcd_row(ram, 1), " x̄=3");
  EXPECT_EQ(lcd_row(ram, 2), " Σx=6");
  EXPECT_EQ(lcd_row(ram, 3), " Σx²=20");
  EXPECT_EQ(lcd_row(ram, 4), " Sx=1.414213562");
  EXPECT_EQ(lcd_row(ram, 5), " σx=1");
  EXPECT_EQ(lcd_row(ram, 6), " n=2");
  EXPECT_EQ(at(ram, result(kN)), stored("2"));
  EXPECT_TRUE(results_valid(ram));
}

// The parameter is the command script itself. It has no name member, so the suite below passes no
// name generator and GoogleTest numbers the cases.
class EmptyData : public ::testing::TestWithParam<std::string> {};

TEST_P(EmptyData, IsAStatisticsError) {
  // The command runs with no data entered before it, so both the computations and the sorts meet
  // an empty list.
  Bytes ram = ram_after(GetParam() + kEnter);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], vexa::err::kStatData);
  EXPECT_FALSE(results_valid(ram));
}

INSTANTIATE_TEST_SUITE_P(Commands, EmptyData, ::testing::Values(kOneVar, kLinReg, kLnReg, kXSort, kYSort));

// Turns stored pairs back into decimal texts by comparing them with the values listed here. A
// value outside the list gives an empty string, so new test data must use listed values or extend
// the list.
Points points_of(const Bytes& ram, int n) {
  Points p;
  for (int i = 1; i <= n; ++i) {
    std::string x, y;
    for (const char* v : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "10", "20", "30"}) {
      if (at(ram, point_x(i)) == stored(v)) x = v;
      if (at(ram, point_y(i)) == stored(v)) y = v;
    }
    p.push_back({x, y});
  }
  return p;
}

// by_y selects ySort instead of xSort. In the cases with equal keys the other coordinate differs,
// so a swap of two equal keys shows up in the comparison.
struct SortCase {
  const char* name;
  Points data;
  bool by_y;
  Points sorted;
};

class Sorts : public ::testing::TestWithParam<SortCase> {};

TEST_P(Sorts, MoveWholePairsAndKeepEqualKeysInOrder) {
  const SortCase& c = GetParam();
  Bytes ram = ram_after(enter_data(c.data) + (c.by_y ? kYSort : kXSort) + kEnter);
  EXPECT_EQ(points_of(ram, static_cast<int>(c.data.size())), c.sorted);
  // Done stands at the right end of the 16 columns, on the row below the command.
  EXPECT_EQ(lcd_row(ram, 1), "            Done");
}

INSTANTIATE_TEST_SUITE_P(
    Data, Sorts,
    ::testing::Values(SortCase{"ByX",
                               {{"3", "30"}, {"1", "10"}, {"2", "20"}},
                               false,
                               {{"1", "10"}, {"2", "20"}, {"3", "30"}}},
                      SortCase{"EqualXKeepTheirOrder",
                               {{"2", "1"}, {"1", "5"}, {"2", "2"}, {"1", "6"}},
                               false,
                               {{"1", "5"}, {"1", "6"}, {"2", "1"}, {"2", "2"}}},
                      SortCase{"EqualYKeepTheirOrder",
                               {{"5", "2"}, {"6", "1"}, {"7", "2"}, {"8", "1"}},
                               true,
                               {{"6", "1"}, {"8", "1"}, {"5", "2"}, {"7", "2"}}}),
    vexa::test::kCaseName);

TEST(StatisticsKeys, ClrStatEmptiesTheData) {
  Bytes ram = ram_after(enter_data(kLine) + kLinReg + kEnter + kClrStat + kEnter);
  EXPECT_EQ(at(ram, kDimX), stored("0"));
  EXPECT_FALSE(results_valid(ram));
  // The regression fills rows 0 to 3, the ClrStat command is on row 4, and its Done follows on row
  // 5.
  EXPECT_EQ(lcd_row(ram, 5), "            Done");
}

// RegEQ from VARS (its third list) types the equation of the last regression.
TEST(StatisticsKeys, RegEqGoesIntoTheFunctionList) {
  const std::string kRegEq = "{key VARS}{S-Right}{S-Right}4";
  Bytes ram = ram_after(enter_data(kLine) + kLinReg + kEnter + "{key Y=}" + kRegEq + kQuit);
  const int kFunctionArea = vexa::ram::kFunctionArea,
            kY2Offset = vexa::ram::function_offset_word(1);
  // The equation takes four bytes, one per token, at the start of the function area, because Y1 is
  // the function being edited.
  EXPECT_EQ(Bytes(ram.begin() + kFunctionArea, ram.begin() + kFunctionArea + 4), (Bytes{0x10, 0x26, 0x12, 0x70}))
      << "0+2X";
  // The offset word is stored low byte first. Y2 must start just after the four bytes of Y1, which
  // shows that the insertion also moved the functions behind it.
  EXPECT_EQ(ram[kY2Offset] | ram[kY2Offset + 1] << 8, kFunctionArea + 4);
  // On the home screen it goes into the entry line, which then runs.
  ram = ram_after(enter_data(kLine) + kLinReg + kEnter + kRegEq + kEnter);
  EXPECT_EQ(lcd_row(ram, 4), "0+2X");
  // After 1-Var there is no equation.
  ram = ram_after(enter_data(kLine) + kOneVar + kEnter + kRegEq + "5" + kEnter);
  // RegEQ adds nothing to the entry line here, so the line is just 5 and Ans becomes 5.
  EXPECT_EQ(at(ram, kAns + 2), stored("5"));
}

// ---- The editor ----

TEST(DataEditor, ShowsThePointsAndAnEmptyOneToAppend) {
  Bytes ram = ram_after(kEditData + "5" + kDown);
  EXPECT_EQ(lcd_row(ram, 0), "DATA");
  EXPECT_EQ(lcd_row(ram, 1), "x1=5");
  EXPECT_EQ(lcd_row(ram, 2), "y1=█") << "the default y is under the cursor";
  EXPECT_EQ(lcd_row(ram, 3), "x2=");
  EXPECT_EQ(lcd_row(ram, 4), "y2=");
  EXPECT_EQ(at(ram, point_x(1)), stored("5"));
  // The cursor hides the default y on the LCD, so its value 1 is checked in RAM. Leaving the x
  // field was enough to store the whole pair.
  EXPECT_EQ(at(ram, point_y(1)), stored("1"));
  EXPECT_EQ(at(ram, kDimX), stored("1"));
  // Opened on stored data, the list starts at x1 with the cursor on its value.
  ram = ram_after(enter_data({{"1", "2"}, {"3", "4"}}) + kEditData);
  // Two stored points and the empty third take rows 1 to 6 below the title, so row 7 stays blank.
  const char* const opened[] = {"DATA", "x1=█", "y1=2", "x2=3", "y2=4", "x3=", "y3=", ""};
  for (int r = 0; r < 8; ++r) EXPECT_EQ(lcd_row(ram, r), opened[r]) << "row " << r;
  // A y typed on the empty point appends (0, y).
  ram = ram_after(kEditData + kDown + "7" + kDown);
  // The first DOWN passes the untouched x field without creating a point. The point appears when y
  // is entered, with 0 as its x.
  EXPECT_EQ(at(ram, point_x(1)), stored("0"));
  EXPECT_EQ(at(ram, point_y(1)), stored("7"));
}

TEST(DataEditor, ScrollsTwoRowsAtATime) {
  std::string keys = enter_data({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}) + kEditData;
  // Seven steps from x1 lead to y4, the eighth field, while only seven fit below the title.
  // Scrolling by two puts x2 on top and y4 on row 6, with x5 visible after it.
  for (int i = 0; i < 7; ++i) keys += kDown;  // y4
  Bytes ram = ram_after(keys);
  EXPECT_EQ(lcd_row(ram, 1), "x2=3");
  EXPECT_EQ(lcd_row(ram, 6), "y4=█");
  EXPECT_EQ(lcd_row(ram, 7), "x5=");
  // The steps up are added to the same script, so the list starts out scrolled and must scroll
  // back to show x1.
  for (int i = 0; i < 7; ++i) keys += kUp;  // x1
  ram = ram_after(keys);
  EXPECT_EQ(lcd_row(ram, 1), "x1=█");
  EXPECT_EQ(lcd_row(ram, 2), "y1=2");
}

// Indices of one, two and three digits: the equals sign and the value follow the index.
TEST(DataEditor, ShowsIndicesOfEveryWidth) {
  // Enters each index as its own x value and skips y, so point i is (i, 1) and a row shows at once
  // whether it belongs to the right point. The cursor ends on the x field of the empty point.
  auto editor_after = [](int points, const std::string& more) {
    std::string keys = kEditData;
    for (int i = 1; i <= points; ++i) keys += std::to_string(i) + kDown + kDown;
    return ram_after(keys + more);
  };
  // The two UP keys go from the empty point through y to x of the last point. Both fields are
  // already visible, so the rows stay in place and the cursor covers the first digit of the value.
  const struct {
    int points;
    std::string more;
    std::vector<std::string> rows;
  } cases[] = {
      {10, "", {"DATA", "x8=8", "y8=1", "x9=9", "y9=1", "x10=10", "y10=1", "x11=█"}},
      {100, "", {"DATA", "x98=98", "y98=1", "x99=99", "y99=1", "x100=100", "y100=1", "x101=█"}},
      // Back on the last point, its field opens just after the equals sign.
      {10, kUp + kUp, {"DATA", "x8=8", "y8=1", "x9=9", "y9=1", "x10=█0", "y10=1", "x11="}},
      {100,
       kUp + kUp,
       {"DATA", "x98=98", "y98=1", "x99=99", "y99=1", "x100=█00", "y100=1", "x101="}},
  };
  for (const auto& c : cases) {
    Bytes ram = editor_after(c.points, c.more);
    for (int r = 0; r < 8; ++r)
      EXPECT_EQ(lcd_row(ram, r), c.rows[r]) << c.points << " points, " << c.more << ", row " << r;
  }
}

TEST(DataEditor, InsAndDelAtTheStartOfTheField) {
  // Reopening the editor puts the cursor on x1, and two steps down reach x2 with nothing typed.
  // There INS and DEL act on the whole point, not on a token.
  std::string three = enter_data({{"1", "2"}, {"3", "5"}, {"6", "7"}}) + kEditData + kDown + kDown;  // x2
  Bytes ram = ram_after(three + "{Ins}" + kQuit);
  // The inserted point gets the defaults (0, 1), and the old points 2 and 3 become 3 and 4.
  EXPECT_EQ(points_of(ram, 4), (Points{{"1", "2"}, {"0", "1"}, {"3", "5"}, {"6", "7"}}));
  EXPECT_EQ(at(ram, kDimX), stored("4"));
  ram = ram_after(three + "{Del}" + kQuit);
  EXPECT_EQ(points_of(ram, 2), (Points{{"1", "2"}, {"6", "7"}}));
  EXPECT_EQ(at(ram, kDimX), stored("2"));
  // Inside the field DEL deletes a token: 12, back one, DEL leaves 1.
  ram = ram_after(three + "12{S-Left}{Del}" + kDown + kQuit);
  // The typed 12 replaces the old x, and S-Left puts the cursor on the 2 that DEL removes. The
  // count below stays 3 because no point was deleted.
  EXPECT_EQ(at(ram, point_x(2)), stored("1"));
  EXPECT_EQ(at(ram, kDimX), stored("3"));
}

// 149 points leave room for one more: it is appended, the next one is refused with err::kMemoryFull
// and the data stay; opening the editor again with no room is err::kStatNoRoom.
TEST(DataEditor, TheListStopsAtTheEndOfTheProgramArea) {
  std::string keys = kEditData;
  for (int i = 0; i < 149; ++i) keys += "2" + kDown + kDown;
  keys += "3" + kDown + kDown;  // point 150
  // This image with 150 points is the reference for the refused point: the whole program area must
  // stay byte for byte the same.
  Bytes full = ram_after(keys);
  EXPECT_EQ(at(full, kDimX), stored("150"));
  EXPECT_EQ(at(full, point_x(150)), stored("3"));
  Bytes ram = ram_after(keys + "4" + kDown);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], kMemoryFullWithoutPosition);
  for (int off = vexa::ram::kProgramArea; off < vexa::ram::kProgramAreaEnd; ++off)
    ASSERT_EQ(ram[off], full[off]) << std::hex << off;
  ram = ram_after(keys + kQuit + kEditData);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], vexa::err::kStatNoRoom);
}

// A program of 2352 bytes leaves room for three points; the editor never writes into it.
TEST(DataEditor, NeverOverwritesAProgram) {
  // Both runs share one directory, because the second must start from the memory file that the
  // first one saved and the test then changed.
  vexa::test::RunDir dir;
  ASSERT_EQ(dir.run(std::string("{Enter}{Space}") + enter_data({{"1", "2"}, {"3", "4"}})).status, 0);
  Bytes mem = dir.read("VEXA.MEM");
  ASSERT_EQ(mem.size(), 8192u);
  // The RAM image fills the file from byte 464 to its end: 464 + 7728 = 8192. A pair is two 8-byte
  // reals, so 2352 + 3 x 16 = 2400 bytes, the space of 150 points.
  constexpr int kImage = 464, kProgramArea = vexa::ram::kProgramArea, kProgramSize = 2352,
                kOffsets = vexa::ram::kProgramOffsets;
  for (int i = 0; i < kProgramSize; ++i) mem[kImage + kProgramArea + i] = 0x11;
  // Setting all the later offset words to the end of the filled bytes gives the whole block to the
  // first program and leaves the others empty. Each word is written low byte first.
  for (int w = 1; w <= 37; ++w) {
    mem[kImage + kOffsets + 2 * w] = (kProgramArea + kProgramSize) & 0xFF;
    mem[kImage + kOffsets + 2 * w + 1] = (kProgramArea + kProgramSize) >> 8;
  }
  dir.write("VEXA.MEM", mem);
  // The third point fits; the fourth does not, nor does an insert.
  vexa::test::RunResult r =
      dir.run(kEditData + kDown + kDown + kDown + kDown + "5" + kDown + kDown + "{Ins}" + "6" + kDown + "{ram end.ram}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes ram = dir.read("end.ram");
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], kMemoryFullWithoutPosition);
  EXPECT_EQ(at(ram, kDimX), stored("3"));
  // The third point has the default y of 1, as only its x was typed.
  EXPECT_EQ(points_of(ram, 3), (Points{{"1", "2"}, {"3", "4"}, {"5", "1"}}));
  for (int i = 0; i < kProgramSize; ++i) ASSERT_EQ(ram[kProgramArea + i], 0x11) << i;
}

// ---- The plots ----

// Xmin 0, Xmax 10, Xscl 3, Ymin 0, Ymax 5: x pixel = round(9.5 x), y pixel = round(12.6 y),
// LCD row 63 - y pixel. Bars [0,3) [3,6) [6,9) [9,12) of heights 1, 2, 3, 4; the last one is
// clipped at the right edge.
TEST(Plots, HistDrawsFourBarsTheLastClipped) {
  // Each x falls in a different bar and its y is the frequency, which gives the heights 1 to 4.
  std::string keys = set_range({"0", "10", "3", "0", "5", "1"}) +
                     enter_data({{"1", "1"}, {"4", "2"}, {"7", "3"}, {"10", "4"}}) + kHist + kEnter;
  Bytes ram = ram_after(keys);
  EXPECT_EQ(ram[kContext], 1) << "the graph screen";
  // A stretch of columns along the top edge of a bar, and its LCD row. Height 2 gives round(25.2)
  // = 25, so row 63 - 25 = 38.
  struct Top {
    int from, to, row;
  };
  // The columns leave out the sides of the bars. Column 29, for example, is the left side of the
  // second bar and is dark above the top of the first, so the check for a light pixel would fail
  // there.
  for (const Top& t : {Top{1, 28, 50}, Top{30, 56, 38}, Top{58, 85, 25}, Top{87, 95, 13}}) {
    for (int x = t.from; x <= t.to; ++x) {
      EXPECT_TRUE(dark(ram, x, t.row)) << x << "," << t.row;
      EXPECT_FALSE(dark(ram, x, t.row - 1)) << x << "," << t.row - 1;
    }
  }
  // The last bar starts at x = 9, which is pixel round(85.5) = 86.
  for (int row = 13; row < 63; ++row) EXPECT_TRUE(dark(ram, 86, row)) << "left side of the last bar, row " << row;
  EXPECT_FALSE(dark(ram, 86, 12));
  // Column 90, row 30 lies between the top and the base of the fourth bar, so a light pixel there
  // shows that bars are outlined, not filled.
  EXPECT_FALSE(dark(ram, 90, 30)) << "inside a bar";
}

// The range values are Xmin, Xmax and Xscl, in that order; they decide the number of bars.
struct HistError {
  const char* name;
  std::vector<std::string> range;
  Points data;
  uint8_t error;
};

class HistErrors : public ::testing::TestWithParam<HistError> {};

TEST_P(HistErrors, OpenTheErrorMenu) {
  const HistError& c = GetParam();
  Bytes ram = ram_after(set_range(c.range) + enter_data(c.data) + kHist + kEnter);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], c.error);
}

// (36.5 - 0) / 1 needs a 37th, partial bar, one above the limit. The range cases carry valid data
// and the data cases a valid range, so each error has a single cause.
INSTANTIATE_TEST_SUITE_P(
    Bad, HistErrors,
    ::testing::Values(
        HistError{"XsclZero", {"0", "10", "0"}, {{"1", "1"}}, vexa::err::kInvalidValue},
        HistError{"ThirtySevenBars", {"0", "36.5", "1"}, {{"1", "1"}}, vexa::err::kInvalidValue},
        HistError{"NoData", {"0", "10", "1"}, {}, vexa::err::kStatData},
        HistError{"FractionalFrequency",
                  {"0", "10", "1"},
                  {{"1", "1"}, {"2", "2.5"}},
                  vexa::err::kStatData}),
    vexa::test::kCaseName);

TEST(Plots, ThirtySixBarsAreDrawn) {
  // 36 / 1 = 36 bars is the largest accepted number, the other side of the limit tested by
  // ThirtySevenBars.
  Bytes ram = ram_after(set_range({"0", "36", "1"}) + enter_data({{"1", "1"}}) + kHist + kEnter);
  EXPECT_EQ(ram[kContext], 1);
}

// Xmin 0, Xmax 95, Ymin 0, Ymax 63: one pixel per unit. Points (10, 20), (20, 20), (20, 40).
TEST(Plots, ScatterSetsThePointsXyLineJoinsThem) {
  std::string setup = set_range({"0", "95", "10", "0", "63", "10"}) + enter_data({{"10", "20"}, {"20", "20"}, {"20", "40"}});
  Bytes ram = ram_after(setup + kScatter + kEnter);
  // With one pixel per unit the LCD row is 63 - y, so y = 20 is row 43 and y = 40 is row 23.
  EXPECT_TRUE(dark(ram, 10, 43));
  EXPECT_TRUE(dark(ram, 20, 43));
  EXPECT_TRUE(dark(ram, 20, 23));
  // These two pixels lie halfway between neighbouring points, where a joining line would pass.
  EXPECT_FALSE(dark(ram, 15, 43));
  EXPECT_FALSE(dark(ram, 20, 33));
  ram = ram_after(setup + kXyLine + kEnter);
  for (int x = 10; x <= 20; ++x) EXPECT_TRUE(dark(ram, x, 43)) << x;
  for (int row = 23; row <= 43; ++row) EXPECT_TRUE(dark(ram, 20, row)) << row;
  // A line closing the figure from (20, 40) to (10, 20) would pass through (15, 30), which is row
  // 33.
  EXPECT_FALSE(dark(ram, 15, 33)) << "the first and last points are not joined";
  // The same range without data must end in the statistics error, not in an empty graph.
  ram = ram_after(set_range({"0", "95", "10", "0", "63", "10"}) + kScatter + kEnter);
  EXPECT_EQ(ram[kContext], kErrorMenu);
  EXPECT_EQ(ram[kLastError], vexa::err::kStatData);
}

}  // namespace

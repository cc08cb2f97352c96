// A memory file made once by tests/fixtures/golden/make.txt and checked in beside it. Every
// run starts from a copy of it: the saved settings, variables, programs, functions and
// statistics must come back as the user left them, an exit without changes must write the
// same 8192 bytes again, and the fields sit at fixed file offsets (file offset 464 + RAM
// offset). The offsets are the program's names pinned to those places
// (support/memory_file_layout.h), so a field that moves in the map breaks the build of these
// tests instead of moving the file's layout with it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/case_name.h"
#include "support/lcd_reading.h"
#include "support/memory_file_layout.h"
#include "support/run_vexa.h"

using namespace vexa::test;
namespace fs = std::filesystem;

namespace {

using mem_file::kFileSize;
constexpr int kHeader = mem_file::kHeaderSize;  // the RAM image follows the header unchanged
constexpr int kLcdRowBytes = 12;

const fs::path kFixtures = fs::path(VEXA_SOURCE_DIR) / "tests" / "fixtures" / "golden";

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const Bytes& golden() {
  static const Bytes bytes = [] {
    std::string s = read_text(kFixtures / "VEXA.MEM");
    return Bytes(s.begin(), s.end());
  }();
  return bytes;
}

// A result right-aligned in the 16 cells of a row.
std::string right(const std::string& s) { return std::string(16 - s.size(), ' ') + s; }

// A run of `keys` on a copy of the golden file.
RunResult run_on_golden(const RunDir& dir, const std::string& keys) {
  dir.write("VEXA.MEM", golden());
  return dir.run(keys);
}

// The 8 text rows that one {text} at the end of `keys` printed, trailing blanks removed,
// after checking that the file was loaded (the warm start message, no new-file prompt).
std::vector<std::string> text_after(const std::string& keys) {
  RunDir dir;
  RunResult r = run_on_golden(dir, keys + "{text}");
  EXPECT_EQ(r.status, 0);
  const std::string start = kWarmStartText, end = kExitText;
  if (r.out.compare(0, start.size(), start) != 0 || r.out.size() < start.size() + end.size()) {
    ADD_FAILURE() << "the golden file was not loaded:\n" << r.out;
    return std::vector<std::string>(8);
  }
  std::istringstream lines(r.out.substr(start.size(), r.out.size() - start.size() - end.size()));
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line.erase(line.find_last_not_of(' ') + 1));
  rows.resize(8);
  return rows;
}

// The RAM image at the end of `keys` on the golden file.
Bytes ram_after(const std::string& keys) {
  RunDir dir;
  RunResult r = run_on_golden(dir, keys + "{ram end.ram}");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.compare(0, std::string(kWarmStartText).size(), kWarmStartText), 0) << r.out;
  Bytes ram = dir.read("end.ram");
  EXPECT_EQ(ram.size(), static_cast<size_t>(kFileSize - kHeader));
  ram.resize(kFileSize - kHeader);
  return ram;
}

// Keys that change the saved settings for one check: Norm and Float from the MODE screen
// (its block starts on Norm; Float is below it), or Function graphing (three rows down).
const std::string kNormFloat = "{key MODE}={key CLEAR}{key MODE}{S-Down}={key CLEAR}";
const std::string kFunctionMode = "{key MODE}{S-Down}{S-Down}{S-Down}={key CLEAR}";
const std::string kRand = "{key MATH}{key LEFT}1";               // MATH, last list, Rand
const std::string kRegEq = "{key VARS}{S-Right}{S-Right}4";       // VARS, a b r RegEQ
const std::string kStatB = "{key VARS}{S-Right}{S-Right}2";

struct TextCase {
  const char* name;
  std::string keys;
  std::vector<std::pair<int, std::string>> rows;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class GoldenText : public ::testing::TestWithParam<TextCase> {};

TEST_P(GoldenText, ShowsWhatWasSaved) {
  const TextCase& c = GetParam();
  std::vector<std::string> rows = text_after(c.keys);
  for (const auto& [row, text] : c.rows) EXPECT_EQ(rows[row], text) << "row " << row;
}

// What make.txt saved: Sci, Fix 3, Degree, Param, Dot, Simul, Grid On, Polar; A = 2.5;
// the data (0, 1), (1, 2), (2, 4) with ExpReg (a = 1, b = 2); [A] = [[1, 2], [3, 4]];
// program 1 "ONE" B+1->B and program 3 "SQ" A^2->B, Prgm1, Disp B; Y1 = X^2, X1t = T,
// Y1t = 50 (selected), X2t = T, Y2t = 40 (deselected); 7 STO Rand, then one Rand.
const TextCase kTextCases[] = {
    // Sci with Fix 3; a Float or Normal setting read from the wrong byte shows 2.5.
    {"LetterVariableInSciFix3", "A=", {{0, "A"}, {1, right("2.500E0")}}},
    // sin 30 in radians is -.988.
    {"DegreeAngle", "{key SIN}30=", {{0, "sin 30"}, {1, right("5.000E-1")}}},
    // 2.5^2 + 1: program 3 runs and calls program 1, whose table entry lies before it.
    {"ProgramCallsTheOtherProgram", "{key PRGM}3=", {{0, "Prgm3"}, {1, right("7.250E0")}, {2, right("Done")}}},
    // The model byte chooses the form: ExpReg gives a*b^X = 1*2^3 = 8 (LinReg's a+bX gives 7).
    {"RegressionEquationOfTheSavedModel", "3{key STO}X=" + kRegEq + "=",
     {{0, "3→X"}, {1, right("3.000E0")}, {2, "1*2^X"}, {3, right("8.000E0")}}},
    {"StatisticsResultsAreValid", "{key VARS}1=" + kStatB + "=",
     {{0, "n"}, {1, right("3.000E0")}, {2, "b"}, {3, right("2.000E0")}}},
    {"MatrixA", "{key MATRX}5{F6}{key 1}=", {{0, "det [A]"}, {1, right("-2.000E0")}}},
    // After 7 STO Rand the states were s1 = 40014 * 7 = 280098 and s2 = 7; the Rand of
    // make.txt stepped them to 470423557 and 284844, the states saved. Each draw steps both
    // (Schrage: s1 := 40014 (s1 mod 53668) - 12211 (s1 div 53668), s2 := 40692 (s2 mod 52774)
    // - 3791 (s2 div 52774), plus the modulus when not positive) and gives z = s1 - s2
    // (+ 2147483562 when below 1) times 4.656613059555E-10:
    // s1 = 834780103, s2 = 853455053, z = 2128808612, then
    // s1 = 931702540, s2 = 1838971447, z = 1240214655; shown to 10 digits in Float.
    {"RandomNumbersFromTheSavedSeeds", kNormFloat + kRand + "=" + kRand + "=",
     {{0, "Rand"}, {1, right(".9913037984")}, {2, "Rand"}, {3, right(".5775199759")}}},
    // The Y= list in parametric mode, the cursor moved to X3t; ⊜ marks a selected function.
    {"ParametricFunctionsAndTheirSelection", "{F1}{S-Down}{S-Down}{S-Down}{S-Down}",
     {{0, ":X1t⊜T"}, {1, ":Y1t⊜50"}, {2, ":X2t=T"}, {3, ":Y2t=40"}, {5, ":Y3t="}}},
    {"FunctionModeFunctions", kFunctionMode + "{F1}{S-Down}{S-Down}", {{0, ":Y1⊜X²"}, {1, ":Y2="}, {3, ":Y4="}}},
};
INSTANTIATE_TEST_SUITE_P(GoldenFile, GoldenText, ::testing::ValuesIn(kTextCases),
                         vexa::test::kCaseName);

// The inverted labels of an LCD text row, blocks of inverted blanks (the MODE cursor) left
// out, separated by "|".
std::string inverted_labels(const Bytes& ram, int row) {
  std::vector<std::string> runs(1);
  for (int col = 0; col < 16; ++col) {
    bool inverse = false;
    lcd_cell_code(ram.data(), row, col, &inverse);
    if (inverse) runs.back() += lcd_text(ram.data(), row, col, 1);
    else if (!runs.back().empty()) runs.emplace_back();
  }
  std::string labels;
  for (const std::string& r : runs) {
    if (r.find_first_not_of(' ') == std::string::npos) continue;
    labels += (labels.empty() ? "" : "|") + r;
  }
  return labels;
}

TEST(GoldenFile, ModeScreenMarksTheSavedSettings) {
  Bytes ram = ram_after("{key MODE}");
  const char* const selected[8] = {"Sci", "3", "Deg", "Param", "Dot", "Simul", "Grid On", "Polar"};
  for (int row = 0; row < 8; ++row) EXPECT_EQ(inverted_labels(ram, row), selected[row]) << "row " << row;
}

// The saved range is Xmin 0, Xmax 95, Ymin 0, Ymax 63, so that one unit is one pixel, with
// Xscl = Yscl = 10, and T from 0 to 92 in steps of 5. The picture: the x axis on pixel row 0
// and the y axis in column 0; x ticks on row 1 and y ticks in column 1 every 10; Grid On puts
// a dot at every (10i, 10j); Dot mode plots X1t = T, Y1t = 50 as single dots at (5k, 50);
// the deselected X2t, Y2t would put dots on row 40.
TEST(GoldenFile, GraphOfTheSelectedPairInDotModeWithTheGrid) {
  Bytes ram = ram_after("{F5}");
  std::string wrong;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 96; ++x) {
      bool axes = x == 0 || y == 0;
      bool ticks = (y == 1 && x % 10 == 0) || (x == 1 && y % 10 == 0);
      bool grid = x % 10 == 0 && y % 10 == 0;
      bool plot = y == 50 && x % 5 == 0 && x <= 90;
      bool expected = axes || ticks || grid || plot;
      int row = 63 - y;  // LCD rows count from the top
      bool dark = ram[row * kLcdRowBytes + x / 8] & (0x80 >> (x % 8));
      if (dark != expected) wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  EXPECT_EQ(wrong, "") << "pixels (x, y from the bottom) that differ";
}

// An exit that changes nothing writes the file again, byte for byte. The file's time is set
// back first, so that a save that did not happen cannot pass. The exit comes at the first
// key wait: no timer tick passes, so the cursor blink (its countdown, whether it is drawn)
// is saved as it was loaded.
TEST(GoldenFile, ExitWithoutChangesWritesTheSameBytes) {
  const std::pair<const char*, const char*> exits[] = {
      {"F10", "{F10}"}, {"the EXIT button", "{key EXIT}"}, {"the end of the script", ""}};
  for (const auto& [what, keys] : exits) {
    SCOPED_TRACE(what);
    RunDir dir;
    dir.write("VEXA.MEM", golden());
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(dir.path() / "VEXA.MEM", old_time);
    RunResult r = dir.run(keys);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(kWarmStartText) + kExitText);
    EXPECT_GT(fs::last_write_time(dir.path() / "VEXA.MEM"), old_time) << "the exit wrote nothing";
    EXPECT_TRUE(dir.read("VEXA.MEM") == golden()) << "the re-saved file differs";
    EXPECT_FALSE(dir.exists("VEXA.BK1"));
  }
}

// Fields at their file offsets (464 + the RAM offset of the memory map), with the values
// that make.txt's keys give them.
struct Field {
  const char* what;
  int ram;
  Bytes bytes;
  uint8_t mask = 0xFF;  // for a flag byte: the bits checked (in the single byte)
};

// A stored real: exponent byte 0x80 + the decimal exponent, then 13 BCD digits; positive.
Bytes real(std::initializer_list<uint8_t> head) {
  Bytes b(head);
  b.resize(8, 0);
  return b;
}

// Offset words, little-endian.
Bytes words(std::initializer_list<int> ws) {
  Bytes b;
  for (int w : ws) {
    b.push_back(static_cast<uint8_t>(w & 0xFF));
    b.push_back(static_cast<uint8_t>(w >> 8));
  }
  return b;
}

std::vector<Field> saved_fields() {
  const int kPrograms = mem_file::kProgramArea;
  // Program 1: B + 1 -> B (5 tokens); program 3: A ^2 -> B, line break, Prgm 1, line break,
  // Disp B (10 tokens).
  const Bytes body1 = {0x5A, 0x26, 0x11, 0x1C, 0x5A};
  const Bytes body3 = {0x59, 0x48, 0x1C, 0x5A, 0xEC, 0x07, 0x11, 0xEC, 0xB7, 0x5A};
  const int end1 = kPrograms + 5, end3 = end1 + 10;
  Bytes offsets = words({kPrograms, kPrograms, end1, end1});
  for (int slot = 4; slot <= 37; ++slot) offsets.push_back(end3 & 0xFF), offsets.push_back(end3 >> 8);
  Bytes area = body1;
  area.insert(area.end(), body3.begin(), body3.end());
  // Y1 = X ^2, X1t = T, Y1t = 50, X2t = T, Y2t = 40; the rest empty.
  const int f = mem_file::kFunctionArea;
  return {
      {"statistics model: ExpReg", mem_file::kStatModel, {1}},
      {"random seed 1: 470423557", mem_file::kRandSeed1,
       real({0x88, 0x47, 0x04, 0x23, 0x55, 0x70})},
      {"random seed 2: 284844", mem_file::kRandSeed2, real({0x85, 0x28, 0x48, 0x44})},
      {"notation: Sci", mem_file::kNotation, {1}},
      {"decimals: Fix 3", mem_file::kDecimals, {3}},
      {"flag 0.0: Degree", mem_file::kFlagByte0, {0x01}, 0x01},
      {"flags 1.7 and 1.6: two-variable results valid", mem_file::kFlagByte1, {0x80}, 0xC0},
      {"flags 2.0-2.4: Param, Dot, Simul, Grid On, Polar", mem_file::kFlagByte2, {0x1F}, 0x1F},
      {"A = 2.5", mem_file::kLetterA, real({0x80, 0x25})},
      {"Tmax = 92", mem_file::kTmax, real({0x81, 0x92})},
      {"Tstep = 5", mem_file::kTstep, real({0x80, 0x50})},
      {"Xmax = 95", mem_file::kXmax, real({0x81, 0x95})},
      {"Xscl = 10", mem_file::kXscl, real({0x81, 0x10})},
      {"Ymax = 63", mem_file::kYmax, real({0x81, 0x63})},
      {"Yscl = 10", mem_file::kYscl, real({0x81, 0x10})},
      {"[A] is 2 by 2", mem_file::kMatrixA, {2, 2}},
      {"[A](1,1) = 1", mem_file::kMatrixA11, real({0x80, 0x10})},
      {"[A](1,2) = 2", mem_file::kMatrixA12, real({0x80, 0x20})},
      {"[A](2,1) = 3", mem_file::kMatrixA21, real({0x80, 0x30})},
      {"[A](2,2) = 4", mem_file::kMatrixA22, real({0x80, 0x40})},
      {"b = 2", mem_file::kRegB, real({0x80, 0x20})},
      {"a = 1", mem_file::kRegA, real({0x80, 0x10})},
      {"r = 1", mem_file::kRegR, real({0x80, 0x10})},
      {"Dim{x} = 3", mem_file::kDimX, real({0x80, 0x30})},
      {"point 1 x = 0", mem_file::kStatPoint1X, real({0x80, 0x00})},
      {"point 1 y = 1", mem_file::kStatPoint1Y, real({0x80, 0x10})},
      {"point 3 x = 2", mem_file::kStatPoint3X, real({0x80, 0x20})},
      {"point 3 y = 4", mem_file::kStatPoint3Y, real({0x80, 0x40})},
      {"program 1 named ONE",
       mem_file::kProgramName1,
       {0x67, 0x66, 0x5D, 0x56, 0x56, 0x56, 0x56, 0x56}},
      {"program 3 named SQ",
       mem_file::kProgramName3,
       {0x6B, 0x69, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56}},
      {"program offset table", mem_file::kProgramOffsets, offsets},
      {"program bodies", kPrograms, area},
      {"function selection", mem_file::kFunctionSelected, {1, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
      {"function offset table", mem_file::kFunctionOffsets,
       words({f, f + 2, f + 2, f + 2, f + 2, f + 3, f + 5, f + 6, f + 8, f + 8, f + 8})},
      {"function bodies", f, {0x70, 0x48, 0x6C, 0x15, 0x10, 0x6C, 0x14, 0x10}},
  };
}

void expect_saved_fields(const Bytes& file) {
  ASSERT_EQ(file.size(), static_cast<size_t>(kFileSize));
  EXPECT_EQ(std::string(file.begin(), file.begin() + 10), std::string("**VEXA**\0\x0b", 10));
  for (int i = 10; i < kHeader; ++i) ASSERT_EQ(file[i], 0) << "reserved header byte " << i;
  for (const Field& fld : saved_fields()) {
    Bytes got(file.begin() + kHeader + fld.ram, file.begin() + kHeader + fld.ram + fld.bytes.size());
    if (fld.mask != 0xFF) got[0] &= fld.mask;
    EXPECT_EQ(got, fld.bytes) << fld.what << " at file offset " << kHeader + fld.ram;
  }
}

TEST(GoldenFile, CheckedInFileHoldsTheFieldsAtTheirOffsets) { expect_saved_fields(golden()); }

// make.txt typed again from a cold start: the program writes each field where the checked-in
// file has it.
TEST(GoldenFile, MakeScriptWritesTheFieldsAtTheirOffsets) {
  RunDir dir;
  RunResult r = dir.run(read_text(kFixtures / "make.txt"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string(kColdStartText) + kExitText);
  expect_saved_fields(dir.read("VEXA.MEM"));
}

}  // namespace

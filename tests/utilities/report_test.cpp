// The PRINT MEMORY CONTENTS reports through the vexa binary, line for line, from memory files
// that hold the data: variables in every display setting, ranges, statistics data and
// results, matrices, the mode settings, the Y= lists and programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "menu_support.h"
#include "support/format_table.h"

namespace vexa::test {
namespace {

// Runs the vexa binary on prepared memory files and compares the printed reports character for
// character. Each test fills a memory image through memory_file, and printed() saves it as
// VEXA.MEM, drives the menu to one item and returns VEXA.PRN as text. The expected text is built
// by hand from field(), line breaks and the ESC "2" sequence, which opens a report and also
// surrounds token text. The literal is in two pieces because a hex escape takes as many hex digits
// as follow, so "\x1b2" would be one character.
const std::string kEsc2 = "\x1b" "2";
const std::string kCrLf = "\r\n";

// What item `item` prints from the memory `mem` (keys after Enter answer its prompt).
std::string printed(const Bytes& mem, int item, const std::string& keys = "") {
  // A new directory for each call, so the VEXA.PRN read below can only come from this run.
  RunDir dir;
  dir.write("VEXA.MEM", mem);
  RunResult r = dir.run("{F9}" + to_item(item) + "{Enter}" + keys + "{Esc}{F10}");
  EXPECT_EQ(r.status, 0) << r.err;
  // Only the start of the output is compared. Without this check a rejected memory file could go
  // unnoticed in the tests that expect reset values, since a fresh start might print the same
  // report.
  EXPECT_EQ(r.out.compare(0, std::string(kWarmStartText).size(), kWarmStartText), 0)
      << "the memory file was not loaded:\n" << r.out;
  EXPECT_EQ(r.out.find("not found or is invalid"), std::string::npos) << r.out;
  return as_text(dir.read("VEXA.PRN"));
}

TEST(Reports, AllVariablesInEveryDisplaySetting) {
  // Notation 0 is Normal, 1 Scientific and 3 Engineering; decimals is the Fix digit count, with
  // 0xFF for Float, as the mode report test below spells out.
  struct Setting {
    uint8_t notation, decimals;
  };
  // The columns of the number display table.
  const Setting settings[formattable::kColumns] = {{0, 0xFF}, {1, 0xFF}, {3, 0xFF}, {0, 2},
                                                   {1, 3},    {3, 2},    {0, 0},    {0, 9}};
  constexpr int kValues = static_cast<int>(std::size(formattable::kTable));
  // There are 27 variables, A to Z and @. A longer table would make the loop below store past the
  // last of them.
  static_assert(kValues <= 27);
  for (int col = 0; col < formattable::kColumns; ++col) {
    Bytes mem = memory_file([&] {
      put_display_mode(settings[col].notation, settings[col].decimals);
      for (int k = 0; k < kValues; ++k) {
        std::string v = formattable::kTable[k].value;
        // The table writes this value as a fraction, but store_decimal_real is given decimal
        // digits.
        if (v == "2/3") v = "0.666666666666666667";
        // The variables are addressed by consecutive token codes from A, so table row k lands in
        // the k-th letter.
        store_decimal_real(ram::letter_var(tok::kA + k), v.c_str());
      }
    });
    std::string expected = "All Variables:" + kCrLf;
    // Runs over the 27 variables rather than the table rows, because the report also lists those
    // that were never stored.
    for (int k = 0; k < 27; ++k) {
      char letter = k == 26 ? '@' : static_cast<char>('A' + k);
      // Variables beyond the table borrow the text of row 0, so the first table row has to stay
      // the value zero.
      const char* shown = formattable::kTable[k < kValues ? k : 0].shown[col];  // the rest are 0
      expected += std::string(" ") + letter + "= " + field(shown) + kCrLf;
    }
    // The extra line break is the blank line that closes a report.
    EXPECT_EQ(printed(mem, 17), kEsc2 + expected + kCrLf) << "column " << col;
  }
}

TEST(Reports, OneVariableAsksForItsLetter) {
  Bytes mem = memory_file([] {
    put_display_mode(0, 2);
    store_decimal_real(ram::letter_var(tok::kTheta), "-2.5");
    store_decimal_real(ram::letter_var(tok::kQ), "1234567");
  });
  // The prompt takes @ for the variable stored under kTheta, and a lower-case letter works as well
  // as a capital.
  EXPECT_EQ(printed(mem, 16, "@{Enter}"), kEsc2 + " @= " + field("-2.50") + kCrLf + kCrLf);
  EXPECT_EQ(printed(mem, 16, "q{Enter}"), kEsc2 + " Q= " + field("1234567.00") + kCrLf + kCrLf);
  // Enter alone accepts A, which was not stored here and so prints as zero.
  EXPECT_EQ(printed(mem, 16, "{Enter}"), kEsc2 + " A= " + field("0.00") + kCrLf + kCrLf);
}

TEST(Reports, RangesInFix2) {
  // One memory serves both items, so it is the menu item that picks the function or the parametric
  // list. The display setting applies to ranges too: pi/30 is 0.1047 and prints as .10.
  Bytes mem = memory_file([] { put_display_mode(0, 2); });
  EXPECT_EQ(printed(mem, 2), kEsc2 + "Ranges:" + kCrLf + " Xmin =" + field("-10.00") + kCrLf + " Xmax =" +
                                 field("10.00") + kCrLf + " Xscl =" + field("1.00") + kCrLf + " Ymin =" +
                                 field("-10.00") + kCrLf + " Ymax =" + field("10.00") + kCrLf + " Yscl =" +
                                 field("1.00") + kCrLf + " Xres =" + field("1.00") + kCrLf + kCrLf);
  // Tstep is pi/30 after a reset and Tmax 60 steps, 2 pi; Xres is not listed.
  EXPECT_EQ(printed(mem, 4), kEsc2 + "Ranges:" + kCrLf + " Tmin =" + field("0.00") + kCrLf + " Tmax =" +
                                 field("6.28") + kCrLf + " Tstep=" + field(".10") + kCrLf + " Xmin =" +
                                 field("-10.00") + kCrLf + " Xmax =" + field("10.00") + kCrLf + " Xscl =" +
                                 field("1.00") + kCrLf + " Ymin =" + field("-10.00") + kCrLf + " Ymax =" +
                                 field("10.00") + kCrLf + " Yscl =" + field("1.00") + kCrLf + kCrLf);
}

TEST(Reports, StatisticsDataWithoutPoints) {
  // Nothing is stored, so each of the three items prints its own title and then the same notice.
  Bytes mem = memory_file();
  EXPECT_EQ(printed(mem, 7), kEsc2 + "Stat {X} Elements:\r\n No elements found\r\n\r\n");
  EXPECT_EQ(printed(mem, 8), kEsc2 + "Stat {Y} Elements:\r\n No elements found\r\n\r\n");
  EXPECT_EQ(printed(mem, 9), kEsc2 + "Stat {X,Y} Elements:\r\n No elements found\r\n\r\n");
}

TEST(Reports, StatisticsDataOfAFullArea) {
  // 150 points fill the program area: x = i, y = -i/4.
  std::vector<std::pair<std::string, std::string>> points;
  // std::to_string of a double gives six decimals, so the first y is stored from "-0.250000".
  // Quarters are exact in binary, so no rounding creeps in.
  for (int i = 1; i <= 150; ++i) points.push_back({std::to_string(i), std::to_string(-0.25 * i)});
  Bytes mem = memory_file([&] {
    put_display_mode(0, 2);
    put_stat_points(points);
  });
  // Works in whole hundredths to keep floating-point rounding out of the expected text. For
  // example -25 gives "-.25", with no zero before the point, and 10000 gives "100.00".
  auto two = [](int hundredths) {  // a Fix 2 text of hundredths/100
    std::string sign = hundredths < 0 ? "-" : "";
    // The sign is removed first because the remainder of a negative number is negative in C++,
    // which would put a second minus after the point.
    int a = hundredths < 0 ? -hundredths : hundredths;
    std::string frac = std::to_string(a % 100);
    // A remainder below 10 needs its leading zero: 100 leaves 0, which must become "00".
    if (frac.size() < 2) frac = "0" + frac;
    return sign + (a >= 100 ? std::to_string(a / 100) : "") + "." + frac;
  };
  std::string x = "Stat {X} Elements:" + kCrLf, y = "Stat {Y} Elements:" + kCrLf, xy = "Stat {X,Y} Elements:" + kCrLf;
  for (int i = 1; i <= 150; ++i) {
    std::string head = " " + std::to_string(i) + ") ";
    x += head + field(two(100 * i)) + kCrLf;
    y += head + field(two(-25 * i)) + kCrLf;
    xy += head + field(two(100 * i)) + ", " + field(two(-25 * i)) + kCrLf;
  }
  EXPECT_EQ(printed(mem, 7), kEsc2 + x + kCrLf);
  EXPECT_EQ(printed(mem, 8), kEsc2 + y + kCrLf);
  // The length checked below adds up as follows: the title line is 22 characters and the closing
  // break 2. The 150 lines hold 342 digits of point numbers, 450 characters around them, and 36
  // each for two 16-character fields, the comma and space, and the line break. That makes 22 + 2 +
  // 342 + 450 + 5400 = 6216.
  std::string all = printed(mem, 9);
  EXPECT_EQ(all, kEsc2 + xy + kCrLf);
  // The longest report there is: 6216 characters after ESC "2".
  EXPECT_EQ(all.size(), 2u + 6216u);
  // Point 100's line: a space, 100, ") ", then the two fields.
  EXPECT_NE(all.find("\r\n 100) " + std::string(10, ' ') + "100.00, " + std::string(10, ' ') + "-25.00\r\n"),
            std::string::npos);
}

TEST(Reports, StatisticsResultsValidOrNot) {
  Bytes none = memory_file();
  // The valid flag is clear in this memory, so the report gives a notice instead of numbers.
  EXPECT_EQ(printed(none, 10), kEsc2 + "Stat Results:\r\n Results are not valid\r\n\r\n");

  // Result tok::kSumX + k holds k + 1.5.
  auto results = [](bool one_variable) {
    return memory_file([one_variable] {
      put_display_mode(0, 2);
      // Each result gets a different value, so a line that prints the wrong result cannot match by
      // chance.
      for (int k = 0; k < 15; ++k)
        store_decimal_real(ram::stat_result(tok::kSumX + k), (std::to_string(k + 1) + ".5").c_str());
      // The stored numbers alone are not enough: the report lists them only when this flag is set.
      set_flag(flags::kStatValid);
      // With this flag set, the y results, the xy sum and the regression values a, b and r are
      // left out.
      put_flag(flags::kStatOneVar, one_variable);
    });
  };
  // k is the offset from code 0x89. Xmean has code 0x8F, so k is 6 and the line shows 7.50.
  auto line = [](const char* label, int k) { return std::string(label) + field(std::to_string(k + 1) + ".50") + "\r\n"; };
  // k of each result: Sum x 0, Sum x2 1, Sum xy 2, Sum y 3, Sum y2 4, n 5, x mean 6, sigma x 7,
  // Sx 8, y mean 9, sigma y 10, Sy 11, b 12, a 13, r 14.
  EXPECT_EQ(printed(results(true), 10), kEsc2 + "Stat Results:\r\n" + line(" Xmean   =", 6) + line(" Sum X   =", 0) +
                                            line(" Sum X^2 =", 1) + line(" Sx      =", 8) +
                                            line(" Sigma X =", 7) + line(" N       =", 5) + kCrLf);
  // The printed order is not the order of the codes: Sx (k = 8) comes before Sigma X (7), and a
  // (13) before b (12).
  EXPECT_EQ(printed(results(false), 10),
            kEsc2 + "Stat Results:\r\n" + line(" Xmean   =", 6) + line(" Ymean   =", 9) + line(" Sum X   =", 0) +
                line(" Sum X^2 =", 1) + line(" Sum Y   =", 3) + line(" Sum Y^2 =", 4) + line(" Sum XY  =", 2) +
                line(" Sx      =", 8) + line(" Sigma X =", 7) + line(" Sy      =", 11) + line(" Sigma Y =", 10) +
                line(" N       =", 5) + line(" a       =", 13) + line(" b       =", 12) + line(" r       =", 14) +
                kCrLf);
}

TEST(Reports, MatricesAndTheirDimensions) {
  Bytes reset = memory_file();
  EXPECT_EQ(printed(reset, 15), kEsc2 + "Matrix Dimensions:\r\n [A]  6 by 6\r\n [B]  6 by 6\r\n [C]  6 by 6\r\n\r\n");
  std::string zeros = "Matrix [A] Elements:" + kCrLf;
  for (int r = 0; r < 6; ++r) {
    // Matrix elements use fields 12 wide, not the default width, each with a space in front.
    for (int c = 0; c < 6; ++c) zeros += " " + field("0", 12);
    zeros += kCrLf;
  }
  EXPECT_EQ(printed(reset, 11), kEsc2 + zeros + kCrLf);

  Bytes mem = memory_file([] {
    put_display_mode(0, 2);
    // Rows and columns count from 1 and the value spells its own position: row 2, column 3 holds
    // -23. A transposed or shifted matrix would therefore show up.
    put_matrix(0, 6, 6, [](int r, int c) { return std::to_string(-10 * r - c); });
    put_matrix(1, 1, 1, [](int, int) { return std::string("3.14159"); });
    // Row r, column c holds r times 10 to the power c, so row 2, column 3 is "2e3" and prints as
    // 2000.00.
    put_matrix(2, 2, 3, [](int r, int c) { return std::to_string(r) + "e" + std::to_string(c); });
  });
  std::string a = "Matrix [A] Elements:" + kCrLf;
  for (int r = 1; r <= 6; ++r) {
    std::string row;
    for (int c = 1; c <= 6; ++c) row += " " + field(std::to_string(-10 * r - c) + ".00", 12);
    // Six columns of one space and 12 characters make 78, the widest row a matrix can give here.
    EXPECT_EQ(row.size(), 78u);
    a += row + kCrLf;
  }
  const std::string b = "Matrix [B] Elements:" + kCrLf + " " + field("3.14", 12) + kCrLf;
  const std::string c = "Matrix [C] Elements:" + kCrLf + " " + field("10.00", 12) + " " + field("100.00", 12) + " " +
                        field("1000.00", 12) + kCrLf + " " + field("20.00", 12) + " " + field("200.00", 12) + " " +
                        field("2000.00", 12) + kCrLf;
  EXPECT_EQ(printed(mem, 11), kEsc2 + a + kCrLf);
  EXPECT_EQ(printed(mem, 12), kEsc2 + b + kCrLf);
  EXPECT_EQ(printed(mem, 13), kEsc2 + c + kCrLf);
  // The combined item prints the three single reports in a row, each with its closing blank line,
  // but ESC "2" only once at the start.
  EXPECT_EQ(printed(mem, 14), kEsc2 + a + kCrLf + b + kCrLf + c + kCrLf);
  EXPECT_EQ(printed(mem, 15), kEsc2 + "Matrix Dimensions:\r\n [A]  6 by 6\r\n [B]  1 by 1\r\n [C]  2 by 3\r\n\r\n");
}

TEST(Reports, ModeSettings) {
  // set drives six flags together, so each case shows either the first or the second choice of all
  // six settings.
  struct Case {
    uint8_t notation, decimals;
    bool set;
    std::string lines;
  };
  // Zero decimals is a real setting, Fix 0, which is why Float needs the separate value 0xFF.
  const Case cases[] = {
      {0, 0xFF, false, " Normal\r\n Float\r\n Radian\r\n Function\r\n Connected\r\n Sequential\r\n Grid Off\r\n Rectangular\r\n"},
      {1, 2, true, " Scientific\r\n Fix 2\r\n Degrees\r\n Parametric\r\n Dot\r\n Simultaneous\r\n Grid On\r\n Polar\r\n"},
      {3, 9, false, " Engineering\r\n Fix 9\r\n Radian\r\n Function\r\n Connected\r\n Sequential\r\n Grid Off\r\n Rectangular\r\n"},
      {0, 0, true, " Normal\r\n Fix 0\r\n Degrees\r\n Parametric\r\n Dot\r\n Simultaneous\r\n Grid On\r\n Polar\r\n"},
  };
  for (const Case& c : cases) {
    Bytes mem = memory_file([&] {
      put_display_mode(c.notation, c.decimals);
      // Each flag is written in both directions, so the expected lines do not depend on what the
      // memory held before.
      for (Flag f : {flags::kDegree, flags::kParam, flags::kDot, flags::kSimul, flags::kGridOn, flags::kPolar})
        put_flag(f, c.set);
    });
    EXPECT_EQ(printed(mem, 18), kEsc2 + "Mode Settings:\r\n" + c.lines + kCrLf) << c.lines;
  }
}

TEST(Reports, FunctionListsPrintTheirTokens) {
  // Y1 = sin X, Y2 empty, Y3 = 2X+1, Y4 = X^2; X1t = cos T, Y1t = T nPr 2, the rest empty.
  Bytes mem = memory_file([] {
    // The first four entries are Y1 to Y4 and the next ones alternate X1t, Y1t and so on. Only six
    // are given, and the report must still list the remaining parametric functions as empty.
    put_functions({{0x38, 0x70}, {}, {0x12, 0x70, 0x26, 0x11}, {0x70, 0x48}, {0x3A, 0x6C}, {0x6C, 0x2B, 0x12}});
  });
  // ESC "2" is printed before the tokens and again after them. An empty function such as Y2 gets
  // only one.
  EXPECT_EQ(printed(mem, 1), kEsc2 + "Y = :\r\n Y1 = " + kEsc2 + "sin X" + kEsc2 + "\r\n Y2 = " + kEsc2 +
                                 "\r\n Y3 = " + kEsc2 + "2X+1" + kEsc2 + "\r\n Y4 = " + kEsc2 + "X^2" + kEsc2 +
                                 "\r\n\r\n");
  EXPECT_EQ(printed(mem, 3), kEsc2 + "Y = :\r\n X1T =" + kEsc2 + "cos T" + kEsc2 + "\r\n Y1T =" + kEsc2 +
                                 "T nPr 2" + kEsc2 + "\r\n X2T =" + kEsc2 + "\r\n Y2T =" + kEsc2 + "\r\n X3T =" +
                                 kEsc2 + "\r\n Y3T =" + kEsc2 + "\r\n\r\n");
}

// The AREA program: its name and "Disp A", "Stop" with a last line break.
const Tokens kAreaBody = {0xB7, 0x59, 0xEC, 0xBB, 0xEC};

TEST(Reports, OneProgram) {
  // Slots 0 to 9 carry digits, 10 to 35 the letters and 36 is @, so these two are programs A and
  // @.
  Bytes mem = memory_file([] { put_programs({{10, "AREA", kAreaBody}, {36, "T", {0x38, 0x70}}}); });
  // The name is printed at its full 8 characters, blanks included. The body's final 0xEC opens one
  // more line, which holds only the colon.
  EXPECT_EQ(printed(mem, 5, "a{Enter}"), kEsc2 + "PrgmA: " + kEsc2 + "AREA    " + kEsc2 + "\r\n :" + kEsc2 +
                                             "Disp A\r\n :Stop\r\n :" + kEsc2 + "\r\n\r\n");
  EXPECT_EQ(printed(mem, 5, "@{Enter}"), kEsc2 + "Prgm@: " + kEsc2 + "T       " + kEsc2 + "\r\n :" + kEsc2 +
                                             "sin X" + kEsc2 + "\r\n\r\n");
  // An empty slot prints only the two line breaks.
  EXPECT_EQ(printed(mem, 5, "{Enter}"), kEsc2 + "\r\n\r\n");
}

TEST(Reports, TokensSharingANamePrintAlike) {
  // Negation and subtraction both print "-", the exponent mark "E" like the letter E, a
  // function name carries its space, and a last line break opens a line of " :" alone.
  Bytes mem = memory_file([] {
    // Both minus tokens, 0x30 and 0x27, and both E tokens, 0x1B and 0x5D, are in the first line.
    // The text export keeps each pair apart as "~" and "-", "e" and "E", but the printed report
    // does not.
    put_programs({{0, "N", {0x30, 0x11, 0x27, 0x12, 0x1B, 0x13, 0x5D, 0xEC, 0x38, 0x70, 0xEC}}});
  });
  EXPECT_EQ(printed(mem, 5, "0{Enter}"), kEsc2 + "Prgm0: " + kEsc2 + "N       " + kEsc2 + "\r\n :" + kEsc2 +
                                             "-1-2E3E\r\n :sin X\r\n :" + kEsc2 + "\r\n\r\n");
}

TEST(Reports, AllPrograms) {
  Bytes two = memory_file([] { put_programs({{2, "TWO", {0x12}}, {11, "B2", {0xB7, 0x5A, 0xEC, 0xBA}}}); });
  // Only the occupied slots appear, in slot order, each closed by a blank line.
  EXPECT_EQ(printed(two, 6), kEsc2 + "All Programs:\r\nPrgm2: " + kEsc2 + "TWO     " + kEsc2 + "\r\n :" + kEsc2 +
                                 "2" + kEsc2 + "\r\n\r\nPrgmB: " + kEsc2 + "B2      " + kEsc2 + "\r\n :" + kEsc2 +
                                 "Disp B\r\n :End" + kEsc2 + "\r\n\r\n");
  // With no programs the title is followed by the same two bare line breaks that an empty slot
  // prints on its own.
  EXPECT_EQ(printed(memory_file(), 6), kEsc2 + "All Programs:\r\n\r\n\r\n");
}

// The 37 slots and nothing after them: the word after the last program offset is the start
// of the program area, here Disp 5 (0xB7 0x15), which read as a 38th offset would frame a
// program of the free memory.
TEST(Reports, AllProgramsEndsWithTheLastSlot) {
  Bytes mem = memory_file([] { put_programs({{0, "P", {0xB7, 0x15}}}); });
  EXPECT_EQ(printed(mem, 6), kEsc2 + "All Programs:\r\nPrgm0: " + kEsc2 + "P       " + kEsc2 +
                                 "\r\n :" + kEsc2 + "Disp 5" + kEsc2 + "\r\n\r\n");
}

}  // namespace
}  // namespace vexa::test

// The utilities on data the calculator itself made from keys: statistics entered in the data
// editor and computed by LinReg, a matrix from the matrix editor, a program typed in the
// program editor, exported, turned into text and back, imported and run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "menu_support.h"
#include "support/editor_keys.h"
#include "support/lcd_reading.h"
#include "utilities_support.h"

namespace vexa::test {
namespace {

const std::string kEsc2 = "\x1b" "2";
const std::string kCrLf = "\r\n";
const std::string kQuit = "{F6}{key CLEAR}";

// Runs `keys` after a cold start, then F9 and item `item` with `answer`; what was printed.
std::string printed_after(RunDir& dir, const std::string& keys, int item, const std::string& answer = "") {
  RunResult r = dir.run(std::string(kStart) + keys + "{F9}" + to_item(item) + "{Enter}" + answer + "{Esc}{F10}");
  EXPECT_EQ(r.status, 0) << r.err;
  return as_text(dir.read("VEXA.PRN"));
}

TEST(ReportsFromKeys, StatisticsEnteredAndComputed) {
  // (3,6), (1,2), (2,4) in the data editor, then LinReg on the home screen: y = 0 + 2x.
  const std::string keys = enter_data({{"3", "6"}, {"1", "2"}, {"2", "4"}}) + "{F6}{key MATRX}2=";
  RunDir points;
  EXPECT_EQ(printed_after(points, keys, 9),
            kEsc2 + "Stat {X,Y} Elements:\r\n 1) " + field("3") + ", " + field("6") + "\r\n 2) " + field("1") + ", " +
                field("2") + "\r\n 3) " + field("2") + ", " + field("4") + "\r\n\r\n");
  RunDir results;
  // Sums 6, 14, 28, 12, 56; means 2 and 4; Sx = 1, Sy = 2; sigma x = sqrt(2/3), sigma y twice it.
  EXPECT_EQ(printed_after(results, keys, 10),
            kEsc2 + "Stat Results:\r\n" + " Xmean   =" + field("2") + kCrLf + " Ymean   =" + field("4") + kCrLf +
                " Sum X   =" + field("6") + kCrLf + " Sum X^2 =" + field("14") + kCrLf + " Sum Y   =" + field("12") +
                kCrLf + " Sum Y^2 =" + field("56") + kCrLf + " Sum XY  =" + field("28") + kCrLf + " Sx      =" +
                field("1") + kCrLf + " Sigma X =" + field(".8164965809") + kCrLf + " Sy      =" + field("2") + kCrLf +
                " Sigma Y =" + field("1.632993162") + kCrLf + " N       =" + field("3") + kCrLf + " a       =" +
                field("0") + kCrLf + " b       =" + field("2") + kCrLf + " r       =" + field("1") + kCrLf + kCrLf);
}

TEST(ReportsFromKeys, AMatrixFromTheEditor) {
  const std::string keys = enter_matrix_a(2, 3, "214305");
  RunDir elements;
  EXPECT_EQ(printed_after(elements, keys, 11),
            kEsc2 + "Matrix [A] Elements:\r\n " + field("2", 12) + " " + field("1", 12) + " " + field("4", 12) + "\r\n " +
                field("3", 12) + " " + field("0", 12) + " " + field("5", 12) + "\r\n\r\n");
  RunDir dimensions;
  EXPECT_EQ(printed_after(dimensions, keys, 15),
            kEsc2 + "Matrix Dimensions:\r\n [A]  2 by 3\r\n [B]  6 by 6\r\n [C]  6 by 6\r\n\r\n");
}

TEST(ReportsFromKeys, AProgramTypedExportedAsTextImportedAndRun) {
  // Program A, named AREA: "Disp A", a new line, "Stop".
  const std::string typed = "{key PRGM}{key RIGHT}AAREA{key DOWN}{key PRGM}{key RIGHT}1A={key PRGM}8" + kQuit;
  RunDir dir;
  EXPECT_EQ(printed_after(dir, typed, 5, "a{Enter}"),
            kEsc2 + "PrgmA: " + kEsc2 + "AREA    " + kEsc2 + "\r\n :" + kEsc2 + "Disp A\r\n :Stop" + kEsc2 + "\r\n\r\n");
  // Exported, it is the program file of that name and body.
  ASSERT_EQ(dir.run("{F9}" + to_item(20) + "{Enter}a{Enter}{Esc}{F10}").status, 0);
  Bytes file = dir.read("VEXA_A.PRG");
  const Bytes expected_body = {0xB7, 0x59, 0xEC, 0xBB};
  ASSERT_EQ(file.size(), 22u + expected_body.size());
  EXPECT_EQ(Bytes(file.begin() + 12, file.begin() + 20), (Bytes{0x59, 0x6A, 0x5D, 0x59, 0x56, 0x56, 0x56, 0x56}));
  EXPECT_EQ(Bytes(file.begin() + 20, file.end() - 2), expected_body);

  // As text; edited into a program that shows 7*6 (stored into A first); back to a file for
  // slot B.
  int status = 0;
  const std::string vexa = VEXA_BINARY;
  EXPECT_EQ(command_output(vexa + " prg2txt " + (dir.path() / "VEXA_A.PRG").string(), &status), "AREA\nDisp A\nStop\n");
  EXPECT_EQ(status, 0);
  const std::string six = "SIX\n7*6->A\nDisp A\n";
  dir.write("SIX.TXT", Bytes(six.begin(), six.end()));
  command_output(vexa + " txt2prg " + (dir.path() / "SIX.TXT").string() + " " + (dir.path() / "VEXA_B.PRG").string(),
                 &status);
  ASSERT_EQ(status, 0);
  // Imported into slot B and run from the home screen: it shows 42.
  ASSERT_EQ(dir.run("{F9}" + to_item(19) + "{Enter}b{Enter}{Esc}{F10}").status, 0);
  RunResult run = dir.run("{key PRGM}B={ram r.ram}{F10}");
  ASSERT_EQ(run.status, 0);
  Bytes ram = dir.read("r.ram");
  ASSERT_EQ(ram.size(), 7728u);
  bool shown = false;
  for (int row = 0; row < 8; ++row) shown = shown || lcd_row(ram, row).find("42") != std::string::npos;
  EXPECT_TRUE(shown) << lcd_row(ram, 0) << "\n" << lcd_row(ram, 1) << "\n" << lcd_row(ram, 2);
}

TEST(ReportsFromKeys, TheProgramEditorKeepsItsProgramsFromTheUtilities) {
  RunDir dir;
  dir.write("VEXA_1.PRG", {'*', '*', 'V', 'E', 'X', 'A', '*', '*', 0, 0x6E, 0, 0, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56, 0x56,
                           0x56, 0xB0, 0x02});
  // Program A open in the editor: all programs, one program, export and import are refused.
  RunResult r = dir.run(std::string(kStart) + "{key PRGM}{key RIGHT}A{ram before.ram}{F9}" + to_item(6) +
                        "{Enter}{textscreen}{Enter}{Up}{Enter}a{Enter}{textscreen}{Enter}" + to_item(15) +
                        "{Enter}{Enter}{textscreen}{Enter}{Down}{Enter}{Enter}{textscreen}{Enter}{Esc}{ram after.ram}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  auto screens = text_screens(r.out, kColdStartText);
  ASSERT_EQ(screens.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    std::vector<std::string> area = message_area(screens[static_cast<size_t>(i)]);
    EXPECT_EQ(area[0], i < 2 ? "WARNING.  You cannot print any" : "WARNING.  You cannot access any") << i;
    EXPECT_EQ(area[1], " Program while you are currently") << i;
  }
  EXPECT_FALSE(dir.exists("VEXA.PRN"));
  EXPECT_EQ(dir.read("after.ram"), dir.read("before.ram"));
}

}  // namespace
}  // namespace vexa::test

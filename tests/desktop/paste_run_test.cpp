// Copy and paste in a whole run of the program: pasted text typed as keys, the result copied
// back, a break that stops a paste.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/lcd_reading.h"
#include "support/run_vexa.h"

using namespace vexa::test;

namespace {

std::string repeat(const std::string& s, int n, const std::string& between) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? between : "") + s;
  return out;
}

// The lines of standard output after the start's console text, up to the exit's.
std::vector<std::string> printed_lines(const std::string& out) {
  std::string body = out.substr(std::string(kColdStartText).size());
  body = body.substr(0, body.size() - std::string(kExitText).size());
  std::vector<std::string> lines;
  std::istringstream in(body);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The numbers of a copied text, a real or a matrix's elements, in order.
std::vector<double> numbers(const std::string& text) {
  std::vector<double> out;
  std::string t = text;
  for (char& c : t)
    if (c == '[' || c == ']') c = ' ';
  std::istringstream in(t);
  for (std::string w; in >> w;) out.push_back(std::strtod(w.c_str(), nullptr));
  return out;
}

// The display settings, as the commands that choose them.
constexpr const char* kModes[] = {"Norm\\nFloat", "Sci\\nFloat", "Eng\\nFloat", "Norm\\nFix 2",
                                  "Sci\\nFix 4",  "Eng\\nFix 0", "Norm\\nFix 0"};
constexpr const char* kNormal = "{paste Norm\\nFloat\\n}";

}  // namespace

// Each copied text pasted back gives the number the text shows: copied in every display
// setting, pasted, stored, and shown again in the normal one, which shows all its digits.
TEST(PasteRun, EveryCopiedRealPastesBackAsTheNumberItShows) {
  const char* values[] = {"2^70",      "~5",          "1/3",          "~1.5e~3",
                          "123456.789", "9.99e99",     "~2/3e~20",     "12345678901",
                          "0",          "1/7e50",      "~10^~7*4",     "Pi*1000"};
  for (const char* mode : kModes) {
    std::string script = kStart;
    for (const char* v : values)
      script += std::string("{paste ") + mode + "\\n" + v + "\\n}{Ctrl-C}{clipboard}{key CLEAR}" +
                "{Ctrl-V}{key STO}V=" + kNormal + "{paste V\\n}{Ctrl-C}{clipboard}{key CLEAR}";
    RunDir dir;
    RunResult r = dir.run(script + "{F10}");
    ASSERT_EQ(r.status, 0) << mode << r.err;
    const std::vector<std::string> lines = printed_lines(r.out);
    ASSERT_EQ(lines.size(), 2 * std::size(values)) << mode << r.out;
    for (size_t i = 0; i < std::size(values); ++i) {
      const std::string& copied = lines[2 * i];
      const std::string& pasted = lines[2 * i + 1];
      EXPECT_EQ(numbers(pasted), numbers(copied))
          << values[i] << " in " << mode << ": copied " << copied << ", pasted back " << pasted;
    }
  }
}

// A copied matrix pasted into the matrix editor of another matrix gives that matrix the
// elements the text shows, in every display setting.
TEST(PasteRun, EveryCopiedMatrixPastesBackIntoTheEditor) {
  const std::string edit_a = "{key MATRX}{S-Right}12{S-Right}3{S-Down}1{S-Down}{key (-)}2.5{S-Down}"
                             "7{S-Down}10{S-Down}0{S-Down}{key (-)}4{S-Down}{key 2nd}{key CLEAR}";
  const char* results[] = {"(1/3)*[A]", "1e12*[A]", "~1/7e15*[A]", "Pi*[A]"};
  for (const char* mode : kModes) {
    std::string script = std::string(kStart) + edit_a;
    for (const char* m : results)
      script += std::string("{paste ") + mode + "\\n" + m + "\\n}{Ctrl-C}{clipboard}" +
                "{key MATRX}{S-Right}2{Ctrl-V}{key 2nd}{key CLEAR}" + kNormal +
                "{paste [B]\\n}{Ctrl-C}{clipboard}{key CLEAR}";
    RunDir dir;
    RunResult r = dir.run(script + "{F10}");
    ASSERT_EQ(r.status, 0) << mode << r.err;
    std::vector<std::string> lines = printed_lines(r.out);
    // Each copied matrix is two lines, its rows.
    ASSERT_EQ(lines.size(), 4 * std::size(results)) << mode << r.out;
    for (size_t i = 0; i < std::size(results); ++i) {
      const std::string copied = lines[4 * i] + "\n" + lines[4 * i + 1];
      const std::string pasted = lines[4 * i + 2] + "\n" + lines[4 * i + 3];
      EXPECT_EQ(numbers(copied).size(), 6u) << copied;
      EXPECT_EQ(numbers(pasted), numbers(copied))
          << results[i] << " in " << mode << ": copied\n" << copied << "\npasted back\n" << pasted;
    }
  }
}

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

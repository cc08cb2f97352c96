// The utility screen never loses calculator memory: reports, errors, cancelled prompts and a
// run that ends (a closed window) while a box waits leave the RAM image as it was and the
// memory file saved. Also the editor that keeps its list from the reports, and the view the
// screen returns to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "menu_support.h"
#include "support/memory_file_layout.h"

namespace vexa::test {
namespace {

Bytes rich_memory() {
  return memory_file([] {
    put_display_mode(3, 2);
    store_decimal_real(ram::letter_var(tok::kA), "1.25");
    store_decimal_real(ram::letter_var(tok::kTheta), "-7e12");
    put_programs({{0, "ZERO", {0x10}}, {36, "T", {0xB7, 0x73, 0xEC}}});
    put_functions({{0x38, 0x70}, {}, {}, {}, {0x3A, 0x6C}});
    put_matrix(1, 2, 2, [](int r, int c) { return std::to_string(r - c); });
    put_stat_points({{"1", "2"}, {"3", "5"}});
  });
}

TEST(MenuMemory, EveryReportLeavesTheRamImageAsItWas) {
  {
    RunDir dir;
    dir.write("VEXA.MEM", rich_memory());
    std::string keys = "{ram before.ram}{F9}";
    for (int item = 1; item <= 18; ++item) keys += "{Enter}" + std::string(item == 5 || item == 16 ? "@{Enter}" : "") + "{Down}";
    RunResult r = dir.run(keys + "{Esc}{ram after.ram}{F10}");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("after.ram"), dir.read("before.ram"));
    EXPECT_GT(dir.read("VEXA.PRN").size(), 2000u);
  }
  {
    // A printer error given up, a prompt cancelled.
    RunDir dir;
    dir.write("VEXA.MEM", rich_memory());
    RunResult r = dir.run("{ram before.ram}{F9}" + to_item(18) + "{Enter}{Esc}{Up}{Up}{Enter}{Esc}{Esc}{ram after.ram}{F10}",
                          {"--printer-fault", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("after.ram"), dir.read("before.ram"));
    EXPECT_EQ(dir.read("VEXA.PRN").size(), 2u);
  }
}

TEST(MenuMemory, ARunThatEndsWhileABoxWaitsSavesTheMemory) {
  struct Case {
    const char* what;
    std::string keys;  // after F9; the script ends in the box
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"not-ready box", to_item(17) + "{Enter}", {"--printer-status", "B0"}},
      {"printer-error box", to_item(6) + "{Enter}", {"--printer-fault", "5"}},
      {"identifier prompt", to_item(20) + "{Enter}b", {}},
      {"variable prompt", to_item(16) + "{Enter}", {}},
      {"disk-error box", to_item(20) + "{Enter}{Enter}", {"--disk-fault", "create:1:2"}},
      {"replace prompt", to_item(19) + "{Enter}0{Enter}", {}},
      {"rejection box", to_item(19) + "{Enter}z{Enter}", {}},
  };
  for (const Case& c : cases) {
    RunDir dir;
    Bytes mem = rich_memory();
    dir.write("VEXA.MEM", mem);
    // An empty program named A, for slot 0, which holds a program.
    dir.write("VEXA_0.PRG", {'*', '*', 'V', 'E', 'X', 'A', '*', '*', 0, 0x6E, 0, 0, 0x59, 0x56, 0x56, 0x56, 0x56, 0x56,
                             0x56, 0x56, 0xB3, 0x02});
    RunResult r = dir.run("{ram before.ram}{F9}" + c.keys + "{textscreen}", c.args);
    ASSERT_EQ(r.status, 0) << c.what << r.err;
    auto screens = text_screens(r.out, kWarmStartText);
    ASSERT_EQ(screens.size(), 1u) << c.what;
    EXPECT_NE(message_area(screens[0])[0], "Use the ↑ and ↓ keys to position") << c.what;
    Bytes saved = dir.read("VEXA.MEM");
    ASSERT_EQ(saved.size(), static_cast<size_t>(mem_file::kFileSize)) << c.what;
    EXPECT_EQ(Bytes(saved.begin() + mem_file::kHeaderSize, saved.end()), dir.read("before.ram"))
        << c.what;
    EXPECT_FALSE(dir.exists("VEXA_B.PRG")) << c.what;
  }
}

TEST(MenuMemory, TheYEditorKeepsItsListFromTheReports) {
  RunDir dir;
  dir.write("VEXA.MEM", rich_memory());
  // Y= (F1) opens the function editor; the two Y= reports are refused, the ranges print.
  RunResult r = dir.run("{F1}{F9}{Enter}{textscreen}{Enter}{Down}{Enter}{Down}{Enter}{textscreen}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  auto screens = text_screens(r.out, kWarmStartText);
  ASSERT_EQ(screens.size(), 2u);
  const std::vector<std::string> warning = {"WARNING.  You cannot print the", " Y= list while you are currently",
                                            " editing the list.", "", "", "Please press any key to continue."};
  EXPECT_EQ(message_area(screens[0]), warning);
  EXPECT_EQ(message_area(screens[1]), warning);
  EXPECT_EQ(as_text(dir.read("VEXA.PRN")).substr(0, 9), "\x1b" "2Ranges:");
}

TEST(MenuMemory, TheScreenReturnsToTheViewItCameFrom) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + "{F8}{screen a.png}{F9}{Esc}{screen b.png}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  Bytes a = screen_pixels(dir.read("a.png")), b = screen_pixels(dir.read("b.png"));
  ASSERT_EQ(a.size(), 640u * 200u);
  ASSERT_EQ(b.size(), a.size());
  // The display view, its highlight moved from CALC to UTILS: most of the picture is the same.
  int same = 0;
  for (size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
  EXPECT_GT(same, 640 * 200 - 6000);
}

}  // namespace
}  // namespace vexa::test

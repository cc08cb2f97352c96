// The utility screen over a program that runs (waiting at Input) or that stopped at an error
// whose go-to leads back into it: the programs print and export, an import is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../acceptance/program_keys.h"
#include "menu_support.h"

namespace vexa::test {
namespace {

constexpr int kPrintOneItem = 5, kPrintAllItem = 6, kImportItem = 19, kExportItem = 20;
const std::string kHelpFirstLine = "Use the ↑ and ↓ keys to position";
const std::vector<std::string> kAccessWarning = {
    "WARNING.  You cannot access any", " Program while you are currently", " editing a program.", "", "",
    "Please press any key to continue."};

struct UtilityRun {
  std::vector<std::string> box;  // the message area after the item's keys
  std::string printed;
  bool exported = false;
  Bytes after;  // the RAM image once the calculator has the keys after the screen
};

enum class Ends { kInTheMenu, kInABox };

// After `calculator` keys (a cold start first): F9, the item with `item_keys`, a text screen,
// a key for the box the item ends in, ESC back to the calculator, then `after` keys.
UtilityRun utility_over(const std::string& calculator, int item, const std::string& item_keys, Ends ends,
                        const std::string& after = "") {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + calculator + "{F9}" + to_item(item) + "{Enter}" + item_keys +
                        "{textscreen}" + (ends == Ends::kInABox ? "{Space}" : "") + "{Esc}" + after +
                        "{ram after.ram}{F10}");
  EXPECT_EQ(r.status, 0) << r.err;
  UtilityRun u;
  auto screens = text_screens(r.out, kColdStartText);
  EXPECT_EQ(screens.size(), 1u);
  if (!screens.empty()) u.box = message_area(screens[0]);
  u.printed = as_text(dir.read("VEXA.PRN"));
  u.exported = dir.exists("VEXA_1.PRG");
  u.after = dir.read("after.ram");
  return u;
}

const std::string kWaitingAtInput = write_program("1", "[Input]A|[Disp]A") + run_program("1");

TEST(RunningProgram, AProgramWaitingAtInputPrintsAndExports) {
  UtilityRun one = utility_over(kWaitingAtInput, kPrintOneItem, "1{Enter}", Ends::kInTheMenu);
  EXPECT_EQ(one.box[0], kHelpFirstLine);
  EXPECT_NE(one.printed.find("Input A"), std::string::npos) << one.printed;
  UtilityRun all = utility_over(kWaitingAtInput, kPrintAllItem, "", Ends::kInTheMenu);
  EXPECT_EQ(all.box[0], kHelpFirstLine);
  EXPECT_NE(all.printed.find("All Programs:"), std::string::npos) << all.printed;
  EXPECT_NE(all.printed.find("Input A"), std::string::npos) << all.printed;
  UtilityRun out = utility_over(kWaitingAtInput, kExportItem, "1{Enter}", Ends::kInTheMenu);
  EXPECT_TRUE(out.exported);
  // The program still waits and takes its answer.
  UtilityRun answered = utility_over(kWaitingAtInput, kPrintOneItem, "1{Enter}", Ends::kInTheMenu, "7=");
  EXPECT_EQ(Bytes(answered.after.begin() + letter('A'), answered.after.begin() + letter('A') + 8),
            stored_integer(7));
}

TEST(RunningProgram, AnImportIsRefusedWhileAProgramRunsOrItsErrorCanBeGoneTo) {
  // Waiting at Input, and at the error menu of an error inside program 1.
  for (const std::string& calculator : {kWaitingAtInput, write_program("1", "1/0") + run_program("1")}) {
    UtilityRun in = utility_over(calculator, kImportItem, "1{Enter}", Ends::kInABox);
    EXPECT_EQ(in.box, kAccessWarning);
    // The printout of the program is allowed there too.
    UtilityRun printed = utility_over(calculator, kPrintOneItem, "1{Enter}", Ends::kInTheMenu);
    EXPECT_EQ(printed.box[0], kHelpFirstLine);
    EXPECT_FALSE(printed.printed.empty());
  }
  // Go-to still finds the failing token of the same program.
  UtilityRun back = utility_over(write_program("1", "5|1/0", "ONE") + run_program("1"), kImportItem, "1{Enter}", Ends::kInABox, "1");
  EXPECT_EQ(lcd_row(back.after, 0), "Prgm1:ONE");
  EXPECT_EQ(lcd_row(back.after, 2), ":1/█");
  // An error menu with no program to go to lets the import go on (to the missing file).
  UtilityRun home = utility_over("1/0=", kImportItem, "1{Enter}", Ends::kInABox);
  EXPECT_EQ(home.box[1], " This file does not exist.");
}

}  // namespace
}  // namespace vexa::test

// The printer through the vexa binary: the status bits of the ready test, the not-ready and
// printer-error boxes with their answers, write errors at any byte, and where the bytes go.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu_support.h"

namespace vexa::test {
namespace {

const std::string kEsc2 = "\x1b" "2";
// The MODE Settings report after a reset.
const std::string kModeReport =
    "Mode Settings:\r\n Normal\r\n Float\r\n Radian\r\n Function\r\n Connected\r\n Sequential\r\n"
    " Grid Off\r\n Rectangular\r\n\r\n";
constexpr int kModeItem = 18;

const std::vector<std::string> kNotReadyBox = {
    "ERROR.  Printer is not ready.", "", " Press the ESC key to cancel or", " any other key when the printer",
    " is ready.", ""};
const std::vector<std::string> kPrinterErrorBox = {
    "PRINTER ERROR.", "", " Press the ESC key to cancel or", " any other key to retry the", " operation.", ""};

struct PrintRun {
  RunResult result;
  std::vector<std::vector<std::string>> screens;
  std::string printed;
};

// Item `item` chosen after a cold start, then `keys`; ESC leaves the screen.
PrintRun print_item(int item, const std::string& keys, const std::vector<std::string>& args = {}) {
  RunDir dir;
  PrintRun r;
  r.result = dir.run(std::string(kStart) + "{F9}" + to_item(item) + "{Enter}" + keys + "{Esc}{F10}", args);
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.screens = text_screens(r.result.out, kColdStartText);
  r.printed = as_text(dir.read("VEXA.PRN"));
  return r;
}

TEST(Printer, TheReadyTestLooksAtSelectedAndTheErrorBitsOnly) {
  struct Case {
    const char* status;
    bool ready;
  };
  const Case cases[] = {
      {"90", true},  {"10", true},  {"D0", true},  {"50", true},  // busy and acknowledge ignored
      {"B0", false}, {"30", false}, {"18", false}, {"11", false},  // out of paper, I/O error, time-out
      {"00", false}, {"80", false}, {"08", false},                 // not selected
  };
  for (const Case& c : cases) {
    PrintRun r = print_item(kModeItem, "{textscreen}", {"--printer-status", c.status});
    ASSERT_EQ(r.screens.size(), 1u) << c.status;
    if (c.ready) {
      EXPECT_EQ(r.printed, kEsc2 + kModeReport) << c.status;
      EXPECT_EQ(message_area(r.screens[0])[0], "Use the ↑ and ↓ keys to position") << c.status;
    } else {
      // ESC in the not-ready box: nothing is sent at all.
      EXPECT_EQ(r.printed, "") << c.status;
      EXPECT_EQ(message_area(r.screens[0]), kNotReadyBox) << c.status;
    }
  }
}

TEST(Printer, AKeyInTheNotReadyBoxTestsAgainAndPrintsOnceReady) {
  // Paper out: a key tests again and finds it still out; then the printer becomes ready.
  PrintRun r = print_item(kModeItem, "{textscreen}{Enter}{textscreen}{printer 90}{Enter}{textscreen}",
                          {"--printer-status", "B0"});
  ASSERT_EQ(r.screens.size(), 3u);
  EXPECT_EQ(message_area(r.screens[0]), kNotReadyBox);
  EXPECT_EQ(message_area(r.screens[1]), kNotReadyBox);
  EXPECT_EQ(message_area(r.screens[2])[0], "Use the ↑ and ↓ keys to position");
  EXPECT_EQ(r.printed, kEsc2 + kModeReport);
  // The right button cancels as ESC does.
  r = print_item(kModeItem, "{rclick 300 100}{textscreen}", {"--printer-status", "10"});
  EXPECT_EQ(r.printed, kEsc2 + kModeReport);
  r = print_item(kModeItem, "{rclick 300 100}", {"--printer-status", "00"});
  EXPECT_EQ(r.printed, "");
}

TEST(Printer, EmptyTokenSequencesSendNothingNotEvenTheLineSpacing) {
  // The Y= list after a reset: four labels and four empty functions.
  PrintRun r = print_item(1, "");
  EXPECT_EQ(r.printed, kEsc2 + "Y = :\r\n Y1 = " + kEsc2 + "\r\n Y2 = " + kEsc2 + "\r\n Y3 = " + kEsc2 +
                           "\r\n Y4 = " + kEsc2 + "\r\n\r\n");
}

TEST(Printer, AWriteErrorStopsTheOutputAndTheBoxOffersToPrintAgain) {
  // Byte 3 is the report's first character: ESC "2" went out, then the printer failed.
  PrintRun r = print_item(kModeItem, "{textscreen}", {"--printer-fault", "3"});
  ASSERT_EQ(r.screens.size(), 1u);
  EXPECT_EQ(message_area(r.screens[0]), kPrinterErrorBox);
  EXPECT_EQ(r.printed, kEsc2);
  // Another key prints the whole report again from its heading.
  r = print_item(kModeItem, "{Enter}{textscreen}", {"--printer-fault", "3"});
  EXPECT_EQ(r.printed, kEsc2 + kEsc2 + kModeReport);
  EXPECT_EQ(message_area(r.screens[0])[0], "Use the ↑ and ↓ keys to position");
  // A failure in the middle, and again in the retry.
  r = print_item(kModeItem, "{Space}{Space}", {"--printer-fault", "20", "--printer-fault", "60"});
  const std::string all = kEsc2 + kModeReport;
  EXPECT_EQ(r.printed, all.substr(0, 19) + all.substr(0, 59 - 20) + all);
}

TEST(Printer, AWriteErrorAtAnyByte) {
  const std::string all = kEsc2 + kModeReport;
  const int n = static_cast<int>(all.size());
  for (int k : {1, 2, 3, 4, 10, n - 1, n}) {
    PrintRun r = print_item(kModeItem, "{textscreen}", {"--printer-fault", std::to_string(k)});
    ASSERT_EQ(r.screens.size(), 1u) << k;
    // The ESC byte (k = 1) fails like any other.
    EXPECT_EQ(r.printed, all.substr(0, static_cast<size_t>(k - 1))) << k;
    EXPECT_EQ(message_area(r.screens[0]), kPrinterErrorBox) << k;
  }
}

TEST(Printer, AWriteErrorOnAnEscByteStopsTheReportAndRetryPrintsItWhole) {
  // The Y= list after a reset sends ESC "2" before each of its five lines.
  const std::string all = kEsc2 + "Y = :\r\n Y1 = " + kEsc2 + "\r\n Y2 = " + kEsc2 + "\r\n Y3 = " + kEsc2 +
                          "\r\n Y4 = " + kEsc2 + "\r\n\r\n";
  int escapes = 0;
  for (size_t at = all.find('\x1b'); at != std::string::npos; at = all.find('\x1b', at + 1), ++escapes) {
    const std::string fault = std::to_string(at + 1);
    PrintRun r = print_item(1, "{textscreen}", {"--printer-fault", fault});
    ASSERT_EQ(r.screens.size(), 1u) << fault;
    EXPECT_EQ(message_area(r.screens[0]), kPrinterErrorBox) << fault;
    EXPECT_EQ(r.printed, all.substr(0, at)) << fault;
    r = print_item(1, "{Enter}", {"--printer-fault", fault});
    EXPECT_EQ(r.printed, all.substr(0, at) + all) << fault;
  }
  EXPECT_EQ(escapes, 5);
}

TEST(Printer, BytesAreAppendedToThePrinterFile) {
  RunDir dir;
  const std::string keys = std::string("{F9}") + to_item(kModeItem) + "{Enter}{Esc}{F10}";
  ASSERT_EQ(dir.run(std::string(kStart) + keys, {"--printer", "out/LPT1.TXT"}).status, 0);
  EXPECT_FALSE(dir.exists("VEXA.PRN"));
  EXPECT_EQ(as_text(dir.read("out/LPT1.TXT")), "");  // no such folder: a printer error
  std::filesystem::create_directory(dir.path() / "out");
  ASSERT_EQ(dir.run("{Enter}{Esc}" + keys, {"--printer", "out/LPT1.TXT"}).status, 0);
  ASSERT_EQ(dir.run("{Enter}{Esc}" + keys, {"--printer", "out/LPT1.TXT"}).status, 0);
  EXPECT_EQ(as_text(dir.read("out/LPT1.TXT")), kEsc2 + kModeReport + kEsc2 + kModeReport);
  // Without --printer the bytes go to VEXA.PRN, also appended.
  ASSERT_EQ(dir.run("{Enter}{Esc}" + keys).status, 0);
  ASSERT_EQ(dir.run("{Enter}{Esc}" + keys).status, 0);
  EXPECT_EQ(as_text(dir.read("VEXA.PRN")), kEsc2 + kModeReport + kEsc2 + kModeReport);
}

TEST(Printer, APrinterFileThatCannotBeWrittenIsAPrinterError) {
  RunDir dir;
  std::filesystem::create_directory(dir.path() / "VEXA.PRN");
  RunResult r = dir.run(std::string(kStart) + "{F9}" + to_item(kModeItem) + "{Enter}{textscreen}{Esc}{Esc}{F10}");
  ASSERT_EQ(r.status, 0) << r.err;
  auto screens = text_screens(r.out, kColdStartText);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(message_area(screens[0]), kPrinterErrorBox);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "VEXA.PRN"));
}

TEST(Printer, StatusOptionsAndCommandsAreChecked) {
  RunDir dir;
  for (const char* bad : {"9", "900", "G0", ""}) {
    RunResult r = dir.run("{F10}", {"--printer-status", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("--printer-status needs two hexadecimal digits"), std::string::npos) << r.err;
  }
  RunResult r = dir.run("{F10}", {"--printer-fault", "0"});
  EXPECT_EQ(r.status, 2);
  r = dir.run("{Enter}{printer 1}{F10}");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script line 1, column 8: {printer} needs a status byte of two hexadecimal digits"),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace vexa::test

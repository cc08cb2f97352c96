// The printer before a line of tokens (a function of the Y= list, a program's text): the
// line spacing ESC "2" goes first, and a write error on either of its bytes or on the tokens'
// characters stops the printing with the printer error box like an error on any other byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_support.h"

namespace vexa::test {
namespace {

const std::string kEsc2 =
    "\x1b"
    "2";
const std::string kQuitKey = "{key 2nd}{key CLEAR}";
const std::vector<std::string> kPrinterErrorBox = {
    "PRINTER ERROR.", "", " Press the ESC key to cancel or", " any other key to retry the",
    " operation.",    ""};

struct Printout {
  const char* what;
  std::string before;  // calculator keys after the start
  int item;
  std::string answer;  // keys at the item's prompt
  std::string tokens;  // the token line as printed
};

struct PrintRun {
  std::string printed;
  std::vector<std::string> message;
};

PrintRun print(const Printout& p, const std::vector<std::string>& args) {
  RunDir dir;
  RunResult r = dir.run(std::string(kStart) + p.before + "{F9}" + to_item(p.item) + "{Enter}" +
                            p.answer + "{textscreen}{Esc}{Esc}{F10}",
                        args);
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::vector<std::string>> screens = text_screens(r.out, kColdStartText);
  PrintRun out;
  out.printed = as_text(dir.read("VEXA.PRN"));
  if (!screens.empty()) out.message = message_area(screens[0]);
  return out;
}

TEST(PrinterTokenLines, AFailedByteAtTheStartOfATokenLineIsAPrinterError) {
  const Printout printouts[] = {
      {"the Y= list", "{F1}{key X|T}" + kQuitKey, 1, "", "X"},
      {"a program", "{key PRGM}{key RIGHT}1{key DOWN}5{key STO}A" + kQuitKey, 5, "1{Enter}",
       "5->A"},
  };
  for (const Printout& p : printouts) {
    SCOPED_TRACE(p.what);
    const std::string all = print(p, {}).printed;
    const size_t at = all.find(kEsc2 + p.tokens);
    ASSERT_NE(at, std::string::npos) << all;
    ASSERT_GT(at, 0u);
    // Bytes are counted from 1: the ESC is byte at + 1, its "2" byte at + 2, the first
    // character of the tokens byte at + 3. Any of them failing stops the output there.
    for (size_t k : {at + 1, at + 2, at + 3}) {
      PrintRun failed = print(p, {"--printer-fault", std::to_string(k)});
      EXPECT_EQ(failed.printed, all.substr(0, k - 1)) << "byte " << k;
      EXPECT_EQ(failed.message, kPrinterErrorBox) << "byte " << k;
    }
  }
}

}  // namespace
}  // namespace vexa::test

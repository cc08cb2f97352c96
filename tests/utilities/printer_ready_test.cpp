// A printer that becomes ready while the not-ready box waits: once a key finds it ready, the
// box goes and the item's own printing message is back while the bytes go out, as when the
// printer was ready at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "in_process.h"
#include "menu_support.h"

namespace vexa::test {
namespace {

// The message area at the first byte that reaches the printer.
std::vector<std::string> message_at_first_byte(int item, const std::string& keys,
                                               std::vector<std::string> args) {
  InProcessMenu menu;
  std::vector<std::string> seen;
  menu.on_print = [&](uint8_t) {
    if (seen.empty()) seen = message_area(menu.screen_now());
  };
  menu.run(to_item(item) + "{Enter}" + keys, std::move(args));
  EXPECT_FALSE(seen.empty()) << "nothing was printed";
  return seen;
}

TEST(PrinterReady, ThePrintingMessageComesBackWhenThePrinterBecomesReady) {
  struct Case {
    const char* what;
    int item;
    std::string answer;  // keys at the item's prompt
  };
  const Case cases[] = {
      {"a report", 18, ""},
      {"a variable", 16, "{Enter}"},
      {"a program", 5, "{Enter}"},
      {"the screen, small", 22, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> ready = message_at_first_byte(c.item, c.answer, {});
    ASSERT_FALSE(ready.empty());
    EXPECT_EQ(ready[0], "PRINTING...");
    // Out of paper first; a key in the box while it still is, then the paper is back.
    const std::vector<std::string> later = message_at_first_byte(
        c.item, c.answer + "{Enter}{printer 90}{Enter}", {"--printer-status", "B0"});
    EXPECT_EQ(later, ready);
  }
}

}  // namespace
}  // namespace vexa::test

// The error screen: code digits and message by error code, the choices, and the menu keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screens/key_loop.h"
#include "core/screens/error_menu.h"
#include "core/base/key_codes.h"
#include "core/display/messages.h"
#include "core/base/tokens.h"
#include "display_fixture.h"

using namespace vexa;
using vexa::test::DisplayTest;

namespace {

class ErrorMenu : public DisplayTest {
 protected:
  // Shows the error screen for `code`, with the shadow on so that it can be read back.
  void show(uint8_t code) {
    // Sets up by hand what the key loop would have left behind: the error code, the menu as
    // current context and the home screen as the one to return to. The queue is emptied so that a
    // key found later was posted by the menu.
    set_ram_byte(ram::kLastError, code);
    set_ram_byte(ram::kContext, ctx::kErrorMenu);
    set_ram_byte(ram::kPrevContext, ctx::kHome);
    set_ram_byte(ram::kPendingKey1, 0);
    set_ram_byte(ram::kPendingKey2, 0);
    error_menu_key(key::kErrorOccurred);
  }
};

}  // namespace

// Bit 7 is not part of the number shown, and the other bits are read as two decimal digits: 0x93
// without bit 7 is 0x13 and shows as 13, while 0x10 shows as 10.
TEST_F(ErrorMenu, EachCodeShowsItsDigitsAndMessage) {
  struct Case {
    uint8_t code;
    const char* row0;
  };
  const Case cases[] = {
      {0x81, "ERR:01 MATH"},    {0x85, "ERR:05 MATH"},    {0x86, "ERR:06 SYNTAX"},
      {0x87, "ERR:07 MEMORY"},  {0x89, "ERR:09 MEMORY"},  {0x10, "ERR:10 MEMORY"},
      {0x11, "ERR:11 RANGE"},   {0x12, "ERR:12 ZOOM"},    {0x93, "ERR:13 BREAK"},
      {0x94, "ERR:14 PROGRAM"}, {0x95, "ERR:15 PROGRAM"}, {0x96, "ERR:16 INVALID"},
      {0x99, "ERR:19 INVALID"}, {0x02, "ERR:02 MATH"},
  };
  for (const Case& c : cases) {
    show(c.code);
    std::string want = c.row0;
    // The whole row is compared, so the text is padded to 16 columns: "ERR:01 MATH" has 11
    // characters and gets 5 blanks.
    EXPECT_EQ(shadow_row(0), want + std::string(16 - want.size(), ' ')) << std::hex << int(c.code);
  }
}

// The same error is shown with and without bit 7. Without it Quit moves up to item 1, and row 2
// must be blank although the first screen had written Quit there.
TEST_F(ErrorMenu, GotoIsOfferedOnlyWithBit7) {
  show(0x82);
  EXPECT_EQ(shadow_row(1), "1:Goto          ");
  EXPECT_EQ(shadow_row(2), "2:Quit          ");
  show(0x02);
  EXPECT_EQ(shadow_row(1), "1:Quit          ");
  EXPECT_EQ(shadow_row(2), "                ");
}

// Code 0x86 offers two items and 0x06 only Quit, so digit 2 chooses Quit in the first and nothing
// in the second. Enter takes the highlighted item, which is the first until Down moves it.
TEST_F(ErrorMenu, DigitsEnterAndClearChooseAnItem) {
  struct Case {
    uint8_t code;
    std::vector<uint8_t> keys;
    uint8_t posted;  // 0: nothing
  };
  const Case cases[] = {
      {0x86, {tok::kDigit1}, key::kGotoError}, {0x86, {tok::kDigit2}, key::kQuit},
      {0x86, {tok::kDigit3}, 0},               {0x06, {tok::kDigit1}, key::kQuit},
      {0x06, {tok::kDigit2}, 0},               {0x86, {key::kEnter}, key::kGotoError},
      {0x86, {key::kDown, key::kEnter}, key::kQuit},
      {0x86, {key::kDown, key::kDown, key::kUp, key::kUp, key::kEnter}, key::kGotoError},
      {0x86, {key::kClear}, key::kQuit},       {0x86, {tok::kDigit0}, 0},
      {0x86, {key::kLeft}, 0},
  };
  for (const Case& c : cases) {
    show(c.code);
    for (uint8_t k : c.keys) error_menu_key(k);
    // An empty queue gives 0, which is why 0 in the table stands for no choice.
    EXPECT_EQ(take_pending_key(), c.posted) << int(c.keys[0]);
    // Choosing only posts a key. The context changes later, when that key comes back to the menu.
    EXPECT_EQ(ram_byte(ram::kContext), ctx::kErrorMenu);
  }
}

TEST_F(ErrorMenu, ThePostedItemClosesTheMenu) {
  show(0x86);
  error_menu_key(tok::kDigit2);
  error_menu_key(take_pending_key());  // the loop hands the posted QUIT back to the menu
  EXPECT_EQ(ram_byte(ram::kContext), ctx::kHome);
  // The menu closes on QUIT but passes it on, so the key is in the queue again for the screen
  // below.
  EXPECT_EQ(take_pending_key(), key::kQuit);
}

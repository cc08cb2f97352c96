// The error screen: code digits and message by error code, the choices, and the menu keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/display/messages.h"
#include "core/screens/error_menu.h"
#include "core/screens/key_loop.h"
#include "display_fixture.h"
#include "support/lcd_reading.h"

using namespace vexa;
using vexa::test::DisplayTest;

namespace {

// Drives error_menu_key directly, without the key loop. What the menu draws is read back from the
// shadow or the bitmap, and what it chooses is read from the pending keys.
class ErrorMenu : public DisplayTest {
 protected:
  // Shows the error screen for `code`, with the shadow on so that it can be read back.
  void show(uint8_t code) {
    set_ram_byte(ram::kLastError, code);
    set_ram_byte(ram::kContext, ctx::kErrorMenu);
    // The menu returns to the previous context when it closes, so one has to be set here.
    set_ram_byte(ram::kPrevContext, ctx::kHome);
    // Both pending slots are emptied, so that a key taken later can only be one that the menu
    // posted.
    set_ram_byte(ram::kPendingKey1, 0);
    set_ram_byte(ram::kPendingKey2, 0);
    // This key makes the menu draw itself from kLastError, so the code must be stored before it is
    // sent.
    error_menu_key(key::kErrorOccurred);
  }
};

}  // namespace

TEST_F(ErrorMenu, EachCodeShowsItsDigitsAndMessage) {
  struct Case {
    uint8_t code;
    const char* row0;
  };
  const Case cases[] = {
      {err::kOverflow, "ERR:01 MATH"},
      {err::kDimMismatch, "ERR:05 MATH"},
      {err::kSyntax, "ERR:06 SYNTAX"},
      {err::kStackOverflow, "ERR:07 MEMORY"},
      {err::kMemoryFull, "ERR:09 MEMORY"},
      {err::kStatNoRoom, "ERR:10 MEMORY"},
      {err::kBadRange, "ERR:11 RANGE"},
      {err::kZoom, "ERR:12 ZOOM"},
      {err::kBreak, "ERR:13 BREAK"},
      {err::kLabelNotFound, "ERR:14 PROGRAM"},
      {err::kNestingTooDeep, "ERR:15 PROGRAM"},
      {err::kInvalidValue, "ERR:16 INVALID"},
      {err::kNoValue, "ERR:19 INVALID"},
      {err::kDivideByZero & ~err::kProgramPositionBit, "ERR:02 MATH"},
  };
  for (const Case& c : cases) {
    show(c.code);
    std::string want = c.row0;
    // The whole row of 16 columns is compared, so leftovers behind a short message fail too:
    // "ERR:12 ZOOM" needs 5 blanks after it. Codes that carry kProgramPositionBit, such as
    // kSyntax, show their digits without it.
    EXPECT_EQ(shadow_row(0), want + std::string(16 - want.size(), ' ')) << std::hex << int(c.code);
  }
}

TEST_F(ErrorMenu, GotoIsOfferedOnlyWithBit7) {
  show(err::kDivideByZero);
  EXPECT_EQ(shadow_row(1), "1:Goto          ");
  EXPECT_EQ(shadow_row(2), "2:Quit          ");
  // Drawn over the menu with two choices: Quit moves up to number 1, and the old second row must
  // be blanked.
  show(err::kDivideByZero & ~err::kProgramPositionBit);
  EXPECT_EQ(shadow_row(1), "1:Quit          ");
  EXPECT_EQ(shadow_row(2), "                ");
}

TEST_F(ErrorMenu, DigitsEnterAndClearChooseAnItem) {
  struct Case {
    uint8_t code;
    std::vector<uint8_t> keys;
    uint8_t posted;  // 0: nothing
  };
  const Case cases[] = {
      {err::kSyntax, {tok::kDigit1}, key::kGotoError},
      {err::kSyntax, {tok::kDigit2}, key::kQuit},
      {err::kSyntax, {tok::kDigit3}, 0},
      {err::kSyntax & ~err::kProgramPositionBit, {tok::kDigit1}, key::kQuit},
      {err::kSyntax & ~err::kProgramPositionBit, {tok::kDigit2}, 0},
      {err::kSyntax, {key::kEnter}, key::kGotoError},
      {err::kSyntax, {key::kDown, key::kEnter}, key::kQuit},
      {err::kSyntax, {key::kDown, key::kDown, key::kUp, key::kUp, key::kEnter}, key::kGotoError},
      {err::kSyntax, {key::kClear}, key::kQuit},
      {err::kSyntax, {tok::kDigit0}, 0},
      {err::kSyntax, {key::kLeft}, 0},
  };
  // A choice takes effect in two steps: the menu only posts a key and stays open, hence the
  // unchanged context. Without Goto the numbers shift, so digit 1 means Quit and digit 2 posts
  // nothing. Down and Enter on a menu with two choices picks item 2, Quit.
  for (const Case& c : cases) {
    show(c.code);
    for (uint8_t k : c.keys) error_menu_key(k);
    EXPECT_EQ(take_pending_key(), c.posted) << int(c.keys[0]);
    EXPECT_EQ(ram_byte(ram::kContext), ctx::kErrorMenu);
  }
}

TEST_F(ErrorMenu, ThePostedItemClosesTheMenu) {
  show(err::kSyntax);
  error_menu_key(tok::kDigit2);
  // Handing the posted key back closes the menu and returns to kPrevContext. The menu then posts
  // QUIT once more, for the screen that now has the keyboard.
  error_menu_key(take_pending_key());  // the loop hands the posted QUIT back to the menu
  EXPECT_EQ(ram_byte(ram::kContext), ctx::kHome);
  EXPECT_EQ(take_pending_key(), key::kQuit);
}

TEST_F(ErrorMenu, TheHighlightedChoiceNumberIsInverted) {
  // The number of each choice, and whether it is drawn in inverse video, after the keys.
  struct Case {
    uint8_t code;
    std::vector<uint8_t> keys;
    std::vector<bool> inverted;  // choice 1, choice 2
  };
  const Case cases[] = {
      {err::kSyntax, {}, {true, false}},
      {err::kSyntax, {key::kDown}, {false, true}},
      {err::kSyntax, {key::kDown, key::kUp}, {true, false}},
      {err::kSyntax & ~err::kProgramPositionBit, {}, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << std::hex << int(c.code) << " after " << c.keys.size() << " keys");
    show(c.code);
    for (uint8_t k : c.keys) error_menu_key(k);
    // The vector has one entry for each choice offered, so an error without Goto checks only row
    // 1.
    for (std::size_t i = 0; i < c.inverted.size(); ++i) {
      const int row = 1 + static_cast<int>(i);
      // Starts as the opposite of the expected value, so the check fails if lcd_cell_code does not
      // set it.
      bool inverse = !c.inverted[i];
      // Reads the cell from the bitmap, where inverse video can be seen. Column 0 holds the
      // number, and choice i + 1 stands on row i + 1, below the message.
      EXPECT_EQ(test::lcd_cell_code(g_ram + ram::kLcd, row, 0, &inverse),
                ch::kDigit0 + 1 + static_cast<int>(i));
      EXPECT_EQ(inverse, c.inverted[i]) << "choice " << i + 1;
    }
  }
}

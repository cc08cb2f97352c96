// The blinking cursor's glyphs and phases, cursor_enable / cursor_disable, the busy mark.
#include <gtest/gtest.h>

#include "core/base/chars.h"
#include "core/display/cursor.h"
#include "display_fixture.h"

using namespace vexa;
using vexa::test::DisplayTest;

using Cursor = DisplayTest;

// The table covers all eight combinations of the three flags. Insert mode selects one of two sets
// of glyphs, and the pending shift selects the glyph within the set.
TEST_F(Cursor, GlyphFollowsInsertModeAndThePendingShift) {
  struct Case {
    bool insert, second, alpha;
    uint8_t glyph;
  };
  const Case cases[] = {
      {false, false, false, ch::kCursorPlain},      {false, true, false, ch::kCursorSecond},
      {false, false, true, ch::kCursorAlpha},       {true, false, false, ch::kCursorInsert},
      {true, true, false, ch::kCursorInsertSecond}, {true, false, true, ch::kCursorInsertAlpha},
      {false, true, true, ch::kCursorSecond},  // 2nd wins over ALPHA
      {true, true, true, ch::kCursorInsertSecond},
  };
  for (const Case& c : cases) {
    put_flag(flags::kInsertMode, c.insert);
    put_flag(flags::kSecond, c.second);
    put_flag(flags::kAlpha, c.alpha);
    lcd_set_cursor(2, 3);
    // Enabling draws the cursor at once, without waiting for a blink, so the shadow can be read
    // right after the call.
    cursor_enable();
    EXPECT_EQ(lcd_shadow(2, 3), c.glyph) << c.insert << c.second << c.alpha;
    EXPECT_TRUE(flag(flags::kCursorShown));
    // Takes the cursor away before the next case, so that each case starts with no cursor shown.
    cursor_disable();
  }
}

TEST_F(Cursor, BlinkingOffPutsTheCoveredCharacterBack) {
  lcd_set_cursor(1, 4);
  lcd_draw_char(ch::kLetterA);
  uint8_t before[ram::kLcdSize];
  // A copy of the bitmap, because the shadow alone would not show pixels left behind by the
  // cursor.
  ram_copy_out(before, ram::kLcd, ram::kLcdSize);
  cursor_enable();
  EXPECT_EQ(ram_byte(ram::kCharUnderCursor), ch::kLetterA);
  EXPECT_EQ(ram_byte(ram::kCursorBlink), kCursorBlinkTicks);
  EXPECT_NE(std::memcmp(before, ram_ptr(ram::kLcd), ram::kLcdSize), 0);
  // cursor_enable has already loaded the blink counter. Setting it to 0 makes sure that the value
  // checked below was reloaded by cursor_off.
  set_ram_byte(ram::kCursorBlink, 0);
  cursor_off();
  EXPECT_EQ(lcd_shadow(1, 4), ch::kLetterA);
  EXPECT_FALSE(flag(flags::kCursorShown));
  EXPECT_EQ(ram_byte(ram::kCursorBlink), kCursorBlinkTicks);
  EXPECT_EQ(std::memcmp(before, ram_ptr(ram::kLcd), ram::kLcdSize), 0);
  // Shown twice in a row (a shift change) the covered character is still the letter.
  cursor_on();
  set_flag(flags::kSecond);
  // The cursor is already shown here, so the cell holds a cursor glyph. Saving that glyph as the
  // covered character would lose the letter, and cursor_off would then put back a cursor.
  cursor_on();
  EXPECT_EQ(lcd_shadow(1, 4), ch::kCursorSecond);
  cursor_off();
  EXPECT_EQ(lcd_shadow(1, 4), ch::kLetterA);
}

// SetUp clears the RAM and nothing here calls cursor_enable, so cursor_on has to leave the cell
// and the shown flag as they are.
TEST_F(Cursor, DisabledCursorIsNotDrawn) {
  cursor_on();
  EXPECT_FALSE(flag(flags::kCursorShown));
  EXPECT_EQ(lcd_shadow(0, 0), ch::kBlank);
}

TEST_F(Cursor, BelowTheScreenNothingIsDrawnOrRead) {
  // This row lies below the text rows and has no cell, so both saving the covered character and
  // drawing must be skipped.
  lcd_set_cursor(kRowBelow, 0);
  uint8_t before[ram::kImageSize];
  ram_copy_out(before, 0, ram::kLcdSize);
  cursor_enable();
  cursor_disable();
  EXPECT_EQ(std::memcmp(before, ram_ptr(0), ram::kLcdSize), 0);
}

TEST_F(Cursor, DisableOnTheGraphLeavesTheGraphPicture) {
  // The pattern differs from byte to byte (0, 7, 14 and so on, wrapping at 256), so a restore from
  // a shifted address would show up.
  for (int i = 0; i < ram::kLcdSize; ++i) set_ram_byte(ram::kGraphPicture + i, static_cast<uint8_t>(i * 7));
  ram_copy_in(ram::kLcd, ram_ptr(ram::kGraphPicture), ram::kLcdSize);
  set_flag(flags::kLcdShowsGraph);
  cursor_enable();
  // a temporary mark over the picture
  set_ram_byte(ram::kLcd + 100, 0xFF);
  // Set by hand so that cursor_disable finds a cursor to remove. It must then restore the bitmap
  // from kGraphPicture, which also wipes the mark at byte 100, and not draw a text character over
  // the graph.
  set_flag(flags::kCursorShown);
  cursor_disable();
  EXPECT_EQ(std::memcmp(ram_ptr(ram::kLcd), ram_ptr(ram::kGraphPicture), ram::kLcdSize), 0);
  EXPECT_FALSE(flag(flags::kCursorShown));
  EXPECT_FALSE(flag(flags::kCursorEnabled));
}

using BusyMark = DisplayTest;

TEST_F(BusyMark, DarkensTheCornerAndPutsTheCellBack) {
  // The last text column lies under the busy mark, so there is a digit to be covered and put back.
  lcd_set_cursor(0, 15);
  lcd_draw_char(ch::kDigit0 + 7);
  uint8_t before[ram::kLcdSize];
  ram_copy_out(before, ram::kLcd, ram::kLcdSize);
  lcd_set_cursor(3, 3);
  busy_on();
  EXPECT_TRUE(flag(flags::kBusy));
  // A pixel row takes 12 bytes, so byte 12 * y + 11 ends row y and its low four bits are the
  // rightmost four pixels. Rows 0-3 make a 4 by 4 block; for y = 3 the byte is 47.
  for (int y = 0; y < 4; ++y) EXPECT_EQ(ram_byte(12 * y + 11) & 0x0F, 0x0F);
  // The row just below the block, byte 59, must keep what the digit had there.
  EXPECT_EQ(ram_byte(12 * 4 + 11) & 0x0F, before[12 * 4 + 11] & 0x0F);
  busy_off();
  EXPECT_FALSE(flag(flags::kBusy));
  EXPECT_EQ(std::memcmp(before, ram_ptr(ram::kLcd), ram::kLcdSize), 0);
  // The mark is drawn at the corner, yet the text position set before busy_on must survive both
  // calls.
  EXPECT_EQ(lcd_row(), 3);
  EXPECT_EQ(lcd_col(), 3);
}

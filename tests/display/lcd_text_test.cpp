// Character cells, the cursor, wrapping and scrolling, clearing and the small font.
#include <gtest/gtest.h>

#include <vector>

#include "core/display/cursor.h"
#include "core/display/font.h"
#include "core/display/messages.h"
#include "core/display/token_text.h"
#include "core/memory/ram_map.h"
#include "display_fixture.h"

using namespace vexa;
using vexa::test::DisplayTest;
using vexa::test::glyph_row;

namespace {
constexpr uint8_t kFull = ch::kCursorPlain;  // 5 dark columns in rows 0-6
constexpr uint8_t kA = ch::kLetterA;
}  // namespace

using LcdCells = DisplayTest;

TEST_F(LcdCells, ACellChangesOnlyItsOwnSixBits) {
  // Cells are 6 pixels wide, so columns 0 to 3 start at bit 0, 6, 4 and 2 of a byte and the
  // pattern then repeats. Column 5 repeats column 1 further along, and column 15 ends exactly at
  // the row's last byte.
  for (int col : {0, 1, 2, 3, 5, 15}) {
    std::memset(g_ram, 0xFF, ram::kLcdSize);  // every neighbour dark
    lcd_set_cursor(2, col);
    lcd_draw_char(ch::kBlank);
    for (int y = 0; y < 8; ++y) {
      EXPECT_EQ(cell_pixels(2, col, y), 0) << col;
      if (col > 0) {
        EXPECT_EQ(cell_pixels(2, col - 1, y), 0x3F) << col;
      }
      if (col < 15) {
        EXPECT_EQ(cell_pixels(2, col + 1, y), 0x3F) << col;
      }
    }
    EXPECT_EQ(cell_pixels(1, col, 7), 0x3F);
    EXPECT_EQ(cell_pixels(3, col, 0), 0x3F);
  }
}

TEST_F(LcdCells, GlyphSitsInTheRightFiveColumnsAndShadowKeepsTheCode) {
  lcd_set_cursor(4, 6);
  lcd_draw_char(kFull);
  // 0x1F is the low five of the cell's six bits; bit 0x20, the leftmost pixel, is the spacing
  // column.
  for (int y = 0; y < 7; ++y) EXPECT_EQ(cell_pixels(4, 6, y), 0x1F);
  EXPECT_EQ(cell_pixels(4, 6, 7), 0);
  EXPECT_EQ(lcd_shadow(4, 6), kFull);
  EXPECT_EQ(lcd_col(), 6);  // drawing does not move the cursor
}

TEST_F(LcdCells, InverseVideoDarkensTheSpacingColumnToo) {
  set_flag(flags::kInverseVideo);
  lcd_set_cursor(0, 1);
  lcd_draw_char(ch::kBlank);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(cell_pixels(0, 1, y), 0x3F);
  lcd_draw_char(kFull);
  // Inverse video flips the whole cell: 0x3F with the glyph's 0x1F taken out leaves 0x20.
  EXPECT_EQ(cell_pixels(0, 1, 0), 0x20);  // only the spacing column stays dark
}

TEST_F(LcdCells, WithoutShadowTheShadowIsUntouched) {
  clear_flag(flags::kShadowOn);
  lcd_draw_char(kA);
  EXPECT_EQ(lcd_shadow(0, 0), ch::kBlank);
  // The pixels must still change, which shows that the flag governs the shadow alone.
  EXPECT_NE(cell_pixels(0, 0, 0), 0);
}

using LcdCursor = DisplayTest;

TEST_F(LcdCursor, LastCellWithoutScrollingLeavesTheCursorBelowTheScreen) {
  lcd_set_cursor(7, 15);
  lcd_put_char(kA);
  EXPECT_EQ(lcd_row(), kRowBelow);
  EXPECT_EQ(lcd_col(), 0);
  uint8_t before[ram::kLcdSize];
  ram_copy_out(before, ram::kLcd, ram::kLcdSize);
  uint8_t shadow[128];
  ram_copy_out(shadow, ram::kTextShadow, 128);
  // With the cursor already below the screen, a further character must change neither pixels nor
  // shadow, so text that runs over is dropped.
  lcd_put_char(kA);
  EXPECT_EQ(std::memcmp(before, ram_ptr(ram::kLcd), ram::kLcdSize), 0);
  EXPECT_EQ(std::memcmp(shadow, ram_ptr(ram::kTextShadow), 128), 0);
}

TEST_F(LcdCursor, LastCellWithScrollingMovesThePictureUpExactlyOneRow) {
  set_flag(flags::kScrollAllowed);
  // Each row starts with its own digit, so after the scroll row 0 must show 1 and row 6 must show
  // 7.
  for (int r = 0; r < 8; ++r) {
    lcd_set_cursor(r, 0);
    lcd_put_char(static_cast<uint8_t>(ch::kDigit0 + r));
  }
  uint8_t before[ram::kLcdSize];
  ram_copy_out(before, ram::kLcd, ram::kLcdSize);
  // The last text row as it is once the A is in its last cell, the cursor left in place.
  lcd_set_cursor(7, 15);
  lcd_draw_char(kA);
  uint8_t last_row[96];
  ram_copy_out(last_row, ram::kLcd + 96 * 7, 96);
  // If the A left no pixels, the later comparison of row 6 could pass without proving that it was
  // drawn before the scroll.
  ASSERT_NE(std::memcmp(last_row, before + 96 * 7, 96), 0) << "the A shows";
  // Starting from zero makes the counter read exactly 1 after one scroll.
  set_ram_byte(ram::kLineCounter, 0);
  lcd_set_cursor(7, 15);
  lcd_put_char(kA);
  EXPECT_EQ(lcd_row(), 7);
  EXPECT_EQ(lcd_col(), 0);
  EXPECT_EQ(ram_byte(ram::kLineCounter), 1);
  EXPECT_TRUE(flag(flags::kScrolled));
  // Pixel rows 8-55 moved to 0-47, rows 56-63 (with the A) to 48-55, and 56-63 are blank.
  EXPECT_EQ(std::memcmp(before + 96, ram_ptr(ram::kLcd), 96 * 6), 0);
  // This row is compared with last_row because the snapshot in before was taken without the A.
  EXPECT_EQ(std::memcmp(last_row, ram_ptr(ram::kLcd + 96 * 6), 96), 0);
  for (int i = 0; i < 96; ++i) EXPECT_EQ(ram_byte(ram::kLcd + 96 * 7 + i), 0);
  EXPECT_EQ(shadow_row(0), "1               ");
  EXPECT_EQ(shadow_row(6), "7              A");
  EXPECT_EQ(shadow_row(7), "                ");
}

TEST_F(LcdCursor, ReverseLineFeedScrollsDownOrLeavesTheScreen) {
  lcd_set_cursor(0, 3);
  lcd_prev_line();
  EXPECT_EQ(lcd_row(), kRowAbove);
  EXPECT_EQ(lcd_col(), 15);
  // Above the screen there is no cell to step back to, so the call reports false.
  EXPECT_FALSE(lcd_back_char(kA));
  set_flag(flags::kScrollAllowed);
  lcd_set_cursor(0, 0);
  lcd_put_char(kA);
  // lcd_put_char advanced the cursor to column 1, so it is put back on row 0 before the reverse
  // line feed.
  lcd_set_cursor(0, 0);
  set_ram_byte(ram::kLineCounter, 0);
  lcd_prev_line();
  EXPECT_EQ(lcd_row(), 0);
  // The counter is one byte: going down from 0 it holds 0xFF, which reads as -1 only through the
  // signed cast.
  EXPECT_EQ(static_cast<int8_t>(ram_byte(ram::kLineCounter)), -1);
  EXPECT_EQ(shadow_row(1), "A               ");
  EXPECT_EQ(shadow_row(0), "                ");
}

// A scroll either way moves the LCD memory (bytes 0-767) and the text shadow (ram::kTextShadow, 8
// rows of 16) and sets the cursor, line counter and flags; every other byte of the RAM image stays.
TEST_F(LcdCursor, ScrollingChangesNothingBeyondTheScreenAndItsShadow) {
  // True for the bytes a scroll must leave alone. The exclusions are the LCD memory, the block
  // from the flags to the character under the cursor, the line counter and the text shadow.
  auto outside = [](int i) {
    return !(i < ram::kReserved0300 || (i >= ram::kFlags && i <= ram::kCharUnderCursor) ||
             i == ram::kLineCounter ||
             (i >= ram::kTextShadow && i < ram::kTextShadow + ram::kTextRows * ram::kTextCols));
  };
  for (bool down : {false, true}) {
    // Neighbouring bytes differ by 7, and a block moved by one pixel line (12 bytes), shadow row
    // (16) or text row (96) lands on different values, so a copy that runs too far shows up.
    for (int i = 0; i < ram::kImageSize; ++i)
      if (outside(i)) g_ram[i] = static_cast<uint8_t>(i * 7 + 1);
    std::vector<uint8_t> before(g_ram, g_ram + ram::kImageSize);
    set_flag(flags::kScrollAllowed);
    if (down) {
      lcd_set_cursor(0, 0);
      lcd_prev_line();
    } else {
      lcd_set_cursor(7, 0);
      lcd_newline();
    }
    // Without a real scroll the comparison below would pass for nothing.
    ASSERT_TRUE(flag(flags::kScrolled)) << down;
    for (int i = 0; i < ram::kImageSize; ++i) {
      if (outside(i)) {
        EXPECT_EQ(g_ram[i], before[i]) << std::hex << "byte 0x" << i << (down ? " down" : " up");
      }
    }
    // Cleared so that the second direction has to set the flag itself.
    clear_flag(flags::kScrolled);
  }
}

TEST_F(LcdCursor, BackCharWrapsToTheEndOfTheRowAbove) {
  lcd_set_cursor(3, 0);
  // The step back happens first and the character is drawn in the new cell, where the cursor then
  // stays.
  EXPECT_TRUE(lcd_back_char(kA));
  EXPECT_EQ(lcd_row(), 2);
  EXPECT_EQ(lcd_col(), 15);
  EXPECT_EQ(lcd_shadow(2, 15), kA);
}

TEST_F(LcdCursor, StringsWrapAndStopBelowTheScreen) {
  // Four cells are left, so "Set " fits and the other seven characters fall below the screen.
  lcd_set_cursor(7, 12);
  lcd_put_string(token_string(0x0B));  // "Set Factors", 11 characters
  EXPECT_EQ(lcd_row(), kRowBelow);
  EXPECT_EQ(shadow_row(7), "            Set ");
}

TEST_F(LcdCursor, ClearToEndOfLineAtTheLastColumnBlanksOneCell) {
  for (int c = 0; c < 16; ++c) lcd_put_char(kA);
  lcd_set_cursor(0, 15);
  // Blanking column 15 must not advance the cursor, which would otherwise wrap to row 1.
  lcd_clear_eol();
  EXPECT_EQ(lcd_col(), 15);
  EXPECT_EQ(lcd_row(), 0);
  EXPECT_EQ(shadow_row(0), "AAAAAAAAAAAAAAA ");
  for (int y = 0; y < 8; ++y) EXPECT_EQ(cell_pixels(0, 15, y), 0);
}

TEST_F(LcdCursor, ClearToEndOfScreenKeepsTheCursorAndTheTextBefore) {
  // Scrolling is allowed on purpose: blanking the last cell by an ordinary advance would scroll
  // the picture and set kScrolled.
  set_flag(flags::kScrollAllowed);
  for (int i = 0; i < 128; ++i) {
    lcd_set_cursor(i / 16, i % 16);
    // lcd_draw_char does not advance, so filling the last cell cannot scroll; lcd_put_char would.
    lcd_draw_char(kA);
  }
  lcd_set_cursor(6, 4);
  lcd_clear_eos();
  EXPECT_EQ(lcd_row(), 6);
  EXPECT_EQ(lcd_col(), 4);
  EXPECT_FALSE(flag(flags::kScrolled));
  EXPECT_EQ(shadow_row(5), "AAAAAAAAAAAAAAAA");
  EXPECT_EQ(shadow_row(6), "AAAA            ");
  EXPECT_EQ(shadow_row(7), "                ");
}

TEST_F(LcdCursor, DeleteAndInsertLineMoveRowsAndTheShadow) {
  for (int r = 0; r < 8; ++r) {
    lcd_set_cursor(r, 0);
    lcd_draw_char(static_cast<uint8_t>(ch::kDigit0 + r));
  }
  // The loop left the cursor on row 7, yet the row removed is row 1: its digit 1 disappears, rows
  // 2 to 7 move up and row 7 becomes blank.
  lcd_delete_line();
  EXPECT_EQ(shadow_row(0)[0], '0');
  EXPECT_EQ(shadow_row(1)[0], '2');
  EXPECT_EQ(shadow_row(6)[0], '7');
  EXPECT_EQ(shadow_row(7)[0], ' ');
  for (int y = 0; y < 8; ++y) EXPECT_EQ(cell_pixels(1, 0, y), glyph_row(ch::kDigit0 + 2, y)) << y;
  // The rows now read 0, 2, 3, 4, 5, 6, 7, blank. Inserting below row 1 gives 0, 2, blank, 3, 4,
  // 5, 6, 7, and the blank last row drops off.
  lcd_insert_line(1);  // rows 2-6 move down, row 2 blank
  EXPECT_EQ(shadow_row(1)[0], '2');
  EXPECT_EQ(shadow_row(2)[0], ' ');
  EXPECT_EQ(shadow_row(3)[0], '3');
  EXPECT_EQ(shadow_row(7)[0], '7');
  for (int y = 0; y < 8; ++y) EXPECT_EQ(cell_pixels(2, 0, y), 0);
  uint8_t before[128];
  ram_copy_out(before, ram::kTextShadow, 128);
  lcd_insert_line(7);  // nothing happens past row 6
  EXPECT_EQ(std::memcmp(before, ram_ptr(ram::kTextShadow), 128), 0);
}

// The pixels move with the text: after a line inserted below row r, text rows r+2 to 7 show
// the pixels rows r+1 to 6 had, row r+1 is blank and the rows above are untouched.
TEST_F(LcdCursor, InsertLineMovesThePixelsOfTheRowsBelowDownOneRow) {
  // The block that moves shrinks from six rows at r = 0 to a single row at r = 5.
  for (int r : {0, 1, 3, 5}) {
    for (int row = 0; row < 8; ++row) {
      lcd_set_cursor(row, 0);
      // Each row starts three letters after the one above, so a row copied to the wrong place is
      // noticed. Scrolling is not enabled, so the last character leaves the picture in place.
      for (int col = 0; col < 16; ++col) lcd_put_char(static_cast<uint8_t>(ch::kLetterA + (row * 3 + col) % 26));
    }
    uint8_t before[ram::kLcdSize];
    ram_copy_out(before, ram::kLcd, ram::kLcdSize);
    lcd_insert_line(static_cast<uint8_t>(r));
    const uint8_t* after = ram_ptr(ram::kLcd);
    EXPECT_EQ(std::memcmp(after, before, 96 * (r + 1)), 0) << r;
    for (int i = 0; i < 96; ++i) EXPECT_EQ(after[96 * (r + 1) + i], 0) << r;
    // Source and destination overlap by all but one row, so a copy in the wrong order would repeat
    // one row downwards.
    EXPECT_EQ(std::memcmp(after + 96 * (r + 2), before + 96 * (r + 1), 96 * (6 - r)), 0) << r;
  }
}

TEST_F(LcdCursor, HexDigitsPrintBothNibbles) {
  // Each call prints the high nibble, here 1, and returns a byte with the other nibble ready, so
  // the result has to be passed to the second call to print 9.
  uint8_t b = lcd_put_hex_digit(0x19);
  lcd_put_hex_digit(b);
  EXPECT_EQ(shadow_row(0).substr(0, 2), "19");
}

TEST_F(LcdCursor, TokensAndMessagesUseTheirStrings) {
  lcd_put_token(0x39);  // sin-1
  lcd_put_message(msg::kDone);
  // The superscript -1 is a single cell, and the space before Done comes from the strings
  // themselves.
  EXPECT_EQ(shadow_row(0), "sin⁻¹ Done       ");
}

using SmallFont = DisplayTest;

TEST_F(SmallFont, TwoCharactersFromALeftHalfFillOneByteAndAdvanceOnce) {
  set_flag(flags::kSmallFontHalf);
  // 0x02B8 is 696, or 12 x 58: the first byte of pixel row 58, so the six lines of a small
  // character end on the last row of the screen.
  int addr = 0x02B8;
  std::memset(ram_ptr(addr), 0, 12 * 6);
  addr = small_put_char(addr, ch::kSmallDigit0 + 8);
  // The left half only clears the flag; the address moves on after the right half, when the byte
  // is full.
  EXPECT_EQ(addr, 0x02B8);
  EXPECT_FALSE(flag(flags::kSmallFontHalf));
  addr = small_put_char(addr, ch::kSmallDigit0 + 8);
  EXPECT_EQ(addr, 0x02B9);
  EXPECT_TRUE(flag(flags::kSmallFontHalf));
  EXPECT_EQ(ram_byte(0x02B8), 0);  // first pixel row blank
  EXPECT_EQ(ram_byte(0x02B8 + 12), 0xEE);  // 8 is ### on top: 1110 1110
  EXPECT_EQ(ram_byte(0x02B8 + 24), 0xAA);
}

TEST_F(SmallFont, KeepsTheOtherHalfAndTheNeighbours) {
  // Seven lines are filled, one more than the character's six, so a write below it would be seen.
  std::memset(ram_ptr(0x0100), 0xFF, 12 * 7);
  clear_flag(flags::kSmallFontHalf);
  small_put_char(0x0100, ch::kSmallDigit0 + 1);
  // With the flag clear the character goes into the low nibble, and the high nibble must survive
  // on all six lines.
  for (int y = 0; y < 6; ++y) EXPECT_EQ(ram_byte(0x0100 + 12 * y) & 0xF0, 0xF0);
  EXPECT_EQ(ram_byte(0x0100) & 0x0F, 0);
  EXPECT_EQ(ram_byte(0x0100 + 12 * 6), 0xFF);
  EXPECT_EQ(ram_byte(0x0101), 0xFF);
}

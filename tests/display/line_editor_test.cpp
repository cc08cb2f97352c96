// The gap buffer, cursor movement by display lines, in-place items and RegEQ.
#include <gtest/gtest.h>

#include <vector>

#include "core/display/line_editor.h"
#include "core/base/tokens.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "display_fixture.h"

using namespace vexa;
using vexa::test::DisplayTest;

namespace {

// The edited text lives in a gap buffer described by four RAM words: the text runs from kEditStart
// to the cursor and from the gap end to kEditEnd, with the free space between them. The edit_
// functions that move or change text work on this buffer, while cursor_left, cursor_right,
// cursor_up and cursor_down also move the screen cursor, so both must start out in step. type()
// keeps them so by drawing each token it inserts. Derived fixtures use the same buffer for
// functions and programs edited in place and for the regression equation.
class LineEditor : public DisplayTest {
 protected:
  // The display must be set up first, since start_entry_line prepares the empty entry line on top
  // of it.
  void SetUp() override {
    DisplayTest::SetUp();
    set_flag(flags::kScrollAllowed);
    start_entry_line();
  }
  // This is an address in RAM, not a screen position; lcd_row and lcd_col give that.
  static int cursor() { return ram_word(ram::kEditCursor); }
  static int gap_end() { return ram_word(ram::kEditGapEnd); }
  static int end() { return ram_word(ram::kEditEnd); }
  // The text of the buffer: before the gap, then after it.
  static std::vector<uint8_t> text() {
    std::vector<uint8_t> t(ram_ptr(ram_word(ram::kEditStart)), ram_ptr(cursor()));
    t.insert(t.end(), ram_ptr(gap_end()), ram_ptr(end()));
    return t;
  }
  // edit_insert doesn't show the token, so it is drawn here as well; without that the screen
  // cursor would fall behind the buffer.
  void type(std::initializer_list<uint8_t> tokens) {
    for (uint8_t t : tokens) {
      ASSERT_TRUE(edit_insert(t));
      lcd_put_token(t);
    }
  }
};

}  // namespace

// At the end of the text an overwrite has no token to replace and needs room in the gap like an
// insert. Before the end it replaces one token with another, so it works with an empty gap too.
TEST_F(LineEditor, OverwriteAppendsAtTheEndAndReplacesWithAFullGap) {
  EXPECT_TRUE(edit_overwrite(tok::kDigit1));
  EXPECT_EQ(gap_end() - cursor(), 127 - 1);  // the entry line takes 127 tokens
  // Fill the buffer, then overwrite the token before the end with the gap empty.
  edit_set(ram::kEntryLine, ram::kEntryLine, ram::kEntryLine + 4, ram::kEntryLine + 4);
  for (uint8_t t : {tok::kDigit1, tok::kDigit2, tok::kDigit3, tok::kDigit4}) ASSERT_TRUE(edit_insert(t));
  EXPECT_FALSE(edit_insert(tok::kDigit5));
  EXPECT_FALSE(edit_overwrite(tok::kDigit5));  // full gap, cursor at the end
  // Moving left carries the 4 across the empty gap: cursor and gap end both go from offset 4 to 3.
  // The overwrite then puts the 9 there and steps back to the end.
  edit_left();
  EXPECT_TRUE(edit_overwrite(tok::kDigit9));
  EXPECT_EQ(text(), (std::vector<uint8_t>{tok::kDigit1, tok::kDigit2, tok::kDigit3, tok::kDigit9}));
  EXPECT_TRUE(edit_at_end());
}

// edit_left returns the token it crosses and leaves it right after the gap, so edit_peek sees the
// plus and edit_delete removes it. At either end a move returns kNoToken and changes nothing.
TEST_F(LineEditor, MovingAcrossTheGapKeepsTheText) {
  for (uint8_t t : {tok::kDigit1, tok::kPlus, tok::kDigit2}) edit_insert(t);
  EXPECT_EQ(edit_left(), tok::kDigit2);
  EXPECT_EQ(edit_left(), tok::kPlus);
  EXPECT_EQ(edit_peek(), tok::kPlus);
  EXPECT_TRUE(edit_delete());
  EXPECT_EQ(text(), (std::vector<uint8_t>{tok::kDigit1, tok::kDigit2}));
  edit_to_start();
  EXPECT_TRUE(edit_at_start());
  EXPECT_EQ(edit_left(), kNoToken);
  edit_to_end();
  EXPECT_TRUE(edit_at_end());
  EXPECT_EQ(edit_right(), kNoToken);
  EXPECT_EQ(cursor(), ram::kEntryLine + 2);
  EXPECT_EQ(gap_end(), end());
  EXPECT_EQ(text(), (std::vector<uint8_t>{tok::kDigit1, tok::kDigit2}));
}

// The arguments of edit_set are start, cursor, gap end and end. Each operation has to check them
// before it touches memory, and the cursor word must keep its value.
TEST_F(LineEditor, ABrokenDescriptorRefusesEveryOperation) {
  edit_set(0x1E00, 0x1E10, 0x1E08, 0x2000);  // cursor past gap end, end outside the image
  EXPECT_FALSE(edit_insert(tok::kDigit1));
  EXPECT_FALSE(edit_overwrite(tok::kDigit1));
  EXPECT_EQ(edit_left(), kNoToken);
  EXPECT_EQ(edit_right(), kNoToken);
  EXPECT_FALSE(edit_delete());
  edit_to_end();
  edit_to_start();
  EXPECT_EQ(cursor(), 0x1E10);
}

TEST_F(LineEditor, AnyCursorMovementEndsInsertMode) {
  type({tok::kDigit1, tok::kDigit2});
  // Left comes first because the cursor is at the end of the text, so each of the two calls has a
  // token to cross.
  for (bool (*move)() : {cursor_left, cursor_right}) {
    set_flag(flags::kInsertMode);
    move();
    EXPECT_FALSE(flag(flags::kInsertMode));
  }
  set_flag(flags::kInsertMode);
  cursor_up();
  EXPECT_FALSE(flag(flags::kInsertMode));
}

// The four cells of "sin " fall in columns 14 and 15 of row 0 and columns 0 and 1 of row 1. Moving
// left over the token must go back by its full width, to row 0, column 14.
TEST_F(LineEditor, TextCursorFollowsTokensAcrossTheLineEnd) {
  // 14 digits, then "sin " (4 wide) wraps onto the second row.
  for (int i = 0; i < 14; ++i) type({tok::kDigit1});
  type({tok::kSin});
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 2);
  EXPECT_TRUE(cursor_left());
  EXPECT_EQ(lcd_row(), 0);
  EXPECT_EQ(lcd_col(), 14);
  EXPECT_TRUE(cursor_right());
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 2);
  EXPECT_EQ(shadow_row(0), "11111111111111si");
}

TEST_F(LineEditor, UpFromTheFirstLineGoesToTheStart) {
  type({tok::kDigit1, tok::kPlus, tok::kDigit2});
  cursor_up();
  EXPECT_TRUE(edit_at_start());
  EXPECT_EQ(lcd_col(), 0);
  EXPECT_EQ(lcd_row(), 0);
}

// 40 tokens of one column are two full rows and 8 more, which gives row 2, column 8. Going up
// crosses 16 of them and leaves 24 before the cursor; going down crosses the same 16 again.
TEST_F(LineEditor, UpAndDownMoveOneDisplayLine) {
  for (int i = 0; i < 40; ++i) type({static_cast<uint8_t>(tok::kDigit0 + i % 10)});
  EXPECT_EQ(lcd_row(), 2);
  EXPECT_EQ(lcd_col(), 8);
  cursor_up();
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 8);
  EXPECT_EQ(cursor() - ram::kEntryLine, 24);
  cursor_down();
  EXPECT_EQ(lcd_row(), 2);
  EXPECT_EQ(lcd_col(), 8);
  EXPECT_TRUE(edit_at_end());
}

TEST_F(LineEditor, DownOverALongTokenCrossingTwoLinesEndsOnTheLineBelow) {
  // "1" then "Set Factors" (11) twice: the second one runs from column 12 over the line end.
  type({tok::kDigit1, tok::kSetFactors, tok::kSetFactors, tok::kDigit2});
  // edit_to_start moves within the buffer, so lcd_home is needed to put the screen cursor at the
  // same place.
  edit_to_start();
  lcd_home();
  set_ram_byte(ram::kLineCounter, 0);
  cursor_down();
  // The walk crossed the second name (budget 16 spent after 1 + 11 + 11 columns) and ends
  // on row 1, not row 2.
  EXPECT_EQ(lcd_row(), 1);
  // 1 + 11 + 11 is 23 columns, which is row 1, column 7, just before the final 2.
  EXPECT_EQ(lcd_col(), 7);
}

TEST_F(LineEditor, ShowRestRedrawsAfterTheCursorAndBlanksTheRest) {
  type({tok::kDigit1, tok::kDigit2, tok::kDigit3});
  edit_left();
  edit_left();
  lcd_set_cursor(5, 0);
  lcd_put_char(ch::kLetterA);  // stale text further down
  // The two edit_left calls left one token before the gap without moving the screen cursor, so
  // column 1 is set by hand to match.
  lcd_set_cursor(0, 1);
  show_rest();
  EXPECT_EQ(lcd_col(), 1);
  EXPECT_EQ(shadow_row(0), "123             ");
  EXPECT_EQ(shadow_row(5), "                ");
}

namespace {

// Entry f of the offset table holds where function f starts and entry f + 1 where it ends, so
// eleven words describe functions 0 to 9. The two arrays keep the state before opening for later
// comparison.
class EditItems : public LineEditor {
 protected:
  void SetUp() override {
    LineEditor::SetUp();
    reset_memory();
    // Y1 = 1+X (3 tokens), Y3t = 2 tokens, the others empty.
    const uint8_t body[] = {tok::kDigit1, tok::kPlus, tok::kX, tok::kDigit2, tok::kX};
    ram_copy_in(ram::kFunctionArea, body, sizeof body);
    set_ram_word(ram::function_offset_word(0), ram::kFunctionArea);
    // Functions 1 to 8 start and end at offset 3 and so are empty; function 9 runs from offset 3
    // to the end entry at 5.
    for (int f = 1; f <= 9; ++f) set_ram_word(ram::function_offset_word(f), ram::kFunctionArea + 3);
    set_ram_word(ram::function_offset_word(10), ram::kFunctionArea + 5);
    ram_copy_out(table_, ram::kFunctionOffsets, sizeof table_);
    ram_copy_out(area_, ram::kFunctionArea, sizeof area_);
  }
  uint8_t table_[22];
  uint8_t area_[ram::kFunctionAreaSize];
};

}  // namespace

// Opening moves the text of the item, and of those after it, to the top of the area, which turns
// the free space into the gap. The cursor stays at the start of the item, offset 3, and the two
// tokens end at kFunctionAreaEnd.
TEST_F(EditItems, OpeningTheLastFunctionMovesOnlyItsTextAndTheEndEntry) {
  ASSERT_TRUE(open_function(9));
  for (int f = 0; f <= 9; ++f)
    EXPECT_EQ(ram_word(ram::function_offset_word(f)), table_[2 * f] | table_[2 * f + 1] << 8) << f;
  EXPECT_EQ(ram_word(ram::function_offset_word(10)), ram::kFunctionAreaEnd);
  EXPECT_EQ(cursor(), ram::kFunctionArea + 3);
  EXPECT_EQ(gap_end(), ram::kFunctionAreaEnd - 2);
  EXPECT_EQ(end(), ram::kFunctionAreaEnd);
  EXPECT_EQ(text(), (std::vector<uint8_t>{tok::kDigit2, tok::kX}));
  EXPECT_EQ(ram_byte(ram::kFunctionArea + 2), tok::kX);  // Y1 untouched
}

TEST_F(EditItems, ClosingAnUnchangedItemRestoresTheTableExactly) {
  // Covers a first item with text, an empty one in the middle and the last one.
  for (int f : {0, 3, 9}) {
    ASSERT_TRUE(open_function(f));
    close_item();
    EXPECT_EQ(std::memcmp(table_, ram_ptr(ram::kFunctionOffsets), sizeof table_), 0) << f;
    EXPECT_EQ(std::memcmp(area_, ram_ptr(ram::kFunctionArea), 5), 0) << f;
  }
}

// Closing brings the later text back down behind the edited item, so the entries after it grow by
// the one inserted token: 3 becomes 4 and 5 becomes 6.
TEST_F(EditItems, TypingIntoAnOpenFunctionShiftsTheLaterOnes) {
  ASSERT_TRUE(open_function(0));
  edit_right();
  ASSERT_TRUE(edit_insert(tok::kDigit7));  // Y1 = 17+X
  close_item();
  EXPECT_EQ(ram_word(ram::function_offset_word(1)), ram::kFunctionArea + 4);
  EXPECT_EQ(ram_word(ram::function_offset_word(10)), ram::kFunctionArea + 6);
  const uint8_t expect[] = {tok::kDigit1, tok::kDigit7, tok::kPlus, tok::kX, tok::kDigit2, tok::kX};
  EXPECT_EQ(std::memcmp(expect, ram_ptr(ram::kFunctionArea), sizeof expect), 0);
}

// The bad entry belongs to a later function than the one opened, so the whole table must be
// checked before the first byte moves.
TEST_F(EditItems, ATableOutOfOrderIsNotOpened) {
  set_ram_word(ram::function_offset_word(4), 0x0100);
  ram_copy_out(table_, ram::kFunctionOffsets, sizeof table_);
  EXPECT_FALSE(open_function(2));
  EXPECT_EQ(std::memcmp(table_, ram_ptr(ram::kFunctionOffsets), sizeof table_), 0);
}

// The gap may not reach the end of the program area: kProgramAreaTop lies 16 bytes lower, and
// those bytes hold statistics data that opening a program must not overwrite.
TEST_F(EditItems, ProgramsUseTheirUpperLimit) {
  const uint8_t body[] = {tok::kDisp, tok::kA};
  ram_copy_in(ram::kProgramArea, body, 2);
  for (int s = 1; s <= 37; ++s) set_ram_word(ram::program_offset_word(s), ram::kProgramArea + 2);
  set_ram_word(ram::kProgramAreaTop, ram::kProgramAreaEnd - 16);  // one statistics point
  ASSERT_TRUE(open_program(0));
  EXPECT_EQ(gap_end(), ram::kProgramAreaEnd - 16 - 2);
  EXPECT_EQ(ram_word(ram::program_offset_word(37)), ram::kProgramAreaEnd - 16);
  close_item();
  EXPECT_EQ(ram_word(ram::program_offset_word(37)), ram::kProgramArea + 2);
  EXPECT_EQ(ram_byte(ram::kProgramArea + 1), tok::kA);
}

namespace {
// The coefficients are a = 1.5 and b = -2. The negative b shows that its sign is inserted as
// kNegate after the operator and not merged into a subtraction.
class RegEq : public LineEditor {
 protected:
  void SetUp() override {
    LineEditor::SetUp();
    set_ram_byte(ram::kDecimals, 0xFF);
    store_decimal_real(ram::stat_result(tok::kRegA), "1.5");
    store_decimal_real(ram::stat_result(tok::kRegB), "-2");
    set_flag(flags::kStatValid);
  }
};
}  // namespace

// With the Fix 2 setting in force 1.5 would come out as 1.50, so the number format has to be set
// aside while the coefficients are turned into tokens, then put back.
TEST_F(RegEq, LinRegInsertsTheCoefficientsAsTokens) {
  set_ram_byte(ram::kStatModel, 0);
  set_ram_byte(ram::kNotation, 1);  // Sci and Fix 2 are ignored and restored
  set_ram_byte(ram::kDecimals, 2);
  edit_insert_regeq();
  EXPECT_EQ(text(), (std::vector<uint8_t>{tok::kDigit1, tok::kPoint, tok::kDigit5, tok::kPlus,
                                          tok::kNegate, tok::kDigit2, tok::kX}));
  EXPECT_EQ(shadow_row(0), "1.5+⁻2X         ");
  EXPECT_EQ(ram_byte(ram::kNotation), 1);
  EXPECT_EQ(ram_byte(ram::kDecimals), 2);
}

TEST_F(RegEq, EachModelHasItsForm) {
  struct Case {
    uint8_t model;
    std::vector<uint8_t> tokens;
  };
  const std::vector<uint8_t> a = {tok::kDigit1, tok::kPoint, tok::kDigit5};
  const std::vector<uint8_t> b = {tok::kNegate, tok::kDigit2};
  auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> v;
    for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
  };
  const Case cases[] = {
      {1, join({a, {tok::kTimes}, b, {tok::kPower, tok::kX}})},
      {2, join({a, {tok::kPlus}, b, {tok::kLn, tok::kX}})},
      {3, join({a, {tok::kX, tok::kPower}, b})},
  };
  for (const Case& c : cases) {
    // Empties the buffer, so that each model is compared without the tokens of the one before.
    start_entry_line();
    set_ram_byte(ram::kStatModel, c.model);
    edit_insert_regeq();
    EXPECT_EQ(text(), c.tokens) << int(c.model);
  }
}

// Either condition is enough to refuse: one-variable results while the statistics are valid, then
// no valid statistics with the one-variable flag clear.
TEST_F(RegEq, AfterOneVarNothingIsInserted) {
  set_flag(flags::kStatOneVar);
  edit_insert_regeq();
  EXPECT_TRUE(text().empty());
  clear_flag(flags::kStatOneVar);
  clear_flag(flags::kStatValid);
  edit_insert_regeq();
  EXPECT_TRUE(text().empty());
}

// The buffer holds four tokens, so "1.5+" fits and the negate is refused. What was inserted before
// that isn't taken back.
TEST_F(RegEq, AFullGapKeepsTheTokensAlreadyInserted) {
  set_ram_byte(ram::kStatModel, 0);
  edit_set(ram::kEntryLine, ram::kEntryLine, ram::kEntryLine + 4, ram::kEntryLine + 4);
  edit_insert_regeq();
  EXPECT_EQ(text(), (std::vector<uint8_t>{tok::kDigit1, tok::kPoint, tok::kDigit5, tok::kPlus}));
}

TEST_F(LineEditor, LeftOverALineBreakGoesToTheEndOfTheLineAbove) {
  // Program text "12", line break, "3" edited in the program area, its first line on row 1.
  set_ram_byte(ram::kContext, 2);
  edit_set(ram::kProgramArea, ram::kProgramArea, ram::kProgramAreaEnd, ram::kProgramAreaEnd);
  lcd_set_cursor(1, 0);
  // type() draws a marker after the line break but not before the first line, so this one is drawn
  // by hand.
  lcd_put_char(ch::kLineMarker);
  type({tok::kDigit1, tok::kDigit2, tok::kLineBreak, tok::kDigit3});
  EXPECT_EQ(shadow_row(2), ":3              ");
  EXPECT_EQ(lcd_row(), 2);
  EXPECT_EQ(lcd_col(), 2);
  EXPECT_TRUE(cursor_left());
  EXPECT_TRUE(cursor_left());
  EXPECT_EQ(lcd_row(), 1);
  EXPECT_EQ(lcd_col(), 3);
  // The width counts the two digits but not the marker, which is why the screen cursor is in
  // column 3 and not 2.
  EXPECT_EQ(text_width(ram::kProgramArea, ram_word(ram::kEditCursor)), 2);
  // Redrawing the text before the cursor ends with the line's marker at column 0.
  lcd_set_cursor(1, 0);
  // Wipes the marker so that its return shows that show_before_cursor redrew it.
  lcd_put_char(ch::kBlank);
  lcd_set_cursor(1, 3);
  show_before_cursor();
  EXPECT_EQ(shadow_row(1), ":12             ");
  EXPECT_EQ(lcd_col(), 3);
}

TEST_F(LineEditor, MovingLeftAboveTheTopScrollsBackAndRedraws) {
  // 12 tokens 11 wide: 132 columns, so the first row of the text has scrolled off the top.
  for (int i = 0; i < 12; ++i) type({tok::kSetFactors});
  EXPECT_EQ(shadow_row(0), "actorsSet Factor");  // text columns 16-31
  // cursor_left returns false at the start of the text, which ends the loop.
  while (cursor_left()) {
  }
  EXPECT_TRUE(edit_at_start());
  EXPECT_EQ(lcd_row(), 0);
  EXPECT_EQ(lcd_col(), 0);
  EXPECT_EQ(shadow_row(0), "Set FactorsSet F");
  EXPECT_EQ(shadow_row(1), "actorsSet Factor");
}

TEST_F(EditItems, ClosingWithADamagedTableMovesNothing) {
  ASSERT_TRUE(open_function(1));
  set_ram_word(ram::function_offset_word(10), 0xFFF0);  // an end entry far outside the area
  // The copy is taken after the entry is damaged, so a difference can come only from close_item.
  // It must check the table before moving text, as a length taken from 0xFFF0 would reach far
  // outside the area.
  uint8_t image[ram::kImageSize];
  ram_copy_out(image, 0, ram::kImageSize);
  close_item();
  EXPECT_EQ(std::memcmp(image, ram_ptr(0), ram::kImageSize), 0);
}

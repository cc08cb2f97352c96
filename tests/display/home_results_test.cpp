// The home screen's result display: matrices with horizontal scrolling, the statistics
// listing, the completion message.
#include <gtest/gtest.h>

#include "core/display/home_results.h"
#include "core/base/tokens.h"
#include "core/memory/stored_real.h"
#include "core/real/real.h"
#include "display_fixture.h"

using namespace vexa;
using vexa::test::DisplayTest;

namespace {

class HomeResults : public DisplayTest {
 protected:
  // The base SetUp clears the whole RAM, so it must run first or it would wipe the two settings
  // made here.
  void SetUp() override {
    DisplayTest::SetUp();
    set_flag(flags::kScrollAllowed);
    set_ram_byte(ram::kDecimals, 0xFF);
  }
  // Ans := a rows x cols matrix of the given element texts (row-major).
  static void set_ans(int rows, int cols, std::initializer_list<const char*> elements) {
    // Rows and columns are written before the elements. The caller must give rows * cols texts,
    // since the count is not checked.
    set_ram_byte(ram::kAns + ram::kMatrixRows, static_cast<uint8_t>(rows));
    set_ram_byte(ram::kAns + ram::kMatrixCols, static_cast<uint8_t>(cols));
    int i = 0;
    for (const char* e : elements) {
      // Matrix indices start at 1 and the texts at 0. With 2 columns the third text, i = 2, goes
      // to row 2, column 1.
      store_decimal_real(ram::matrix_element(ram::kAns, 1 + i / cols, 1 + i % cols), e);
      ++i;
    }
  }
};

}  // namespace

// With its two brackets the row takes 19 columns on a 16-column screen, so there are exactly three
// steps to the right. An ellipsis replaces the character at an edge beyond which the row goes on.
TEST_F(HomeResults, AWideMatrixRowScrollsOneColumnAtATime) {
  // Element widths 2+2+2+2+2+7: the row needs 17 columns.
  set_ans(1, 6, {"1", "2", "3", "4", "5", "123456"});
  lcd_set_cursor(1, 0);
  show_matrix_result();
  EXPECT_EQ(lcd_row(), 2);
  EXPECT_EQ(lcd_col(), 0);
  EXPECT_EQ(shadow_row(1), "[ 1 2 3 4 5 123…");
  EXPECT_TRUE(scroll_matrix_result(+1));
  EXPECT_EQ(shadow_row(1), "…1 2 3 4 5 1234…");
  EXPECT_TRUE(scroll_matrix_result(+1));
  EXPECT_EQ(shadow_row(1), "… 2 3 4 5 12345…");
  EXPECT_TRUE(scroll_matrix_result(+1));
  EXPECT_EQ(shadow_row(1), "…2 3 4 5 123456]");
  EXPECT_FALSE(scroll_matrix_result(+1));  // nothing beyond the right edge any more
  EXPECT_EQ(shadow_row(1), "…2 3 4 5 123456]");
  // Three steps back undo the three made to the right, and a fourth is refused at the left edge.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(scroll_matrix_result(-1));
  EXPECT_FALSE(scroll_matrix_result(-1));
  EXPECT_EQ(shadow_row(1), "[ 1 2 3 4 5 123…");
  EXPECT_EQ(lcd_row(), 2);  // the text cursor stays below the matrix
}

// A column is as wide as its longest element plus one blank: 2.5 gives 4 and 10 gives 3. With the
// brackets the rows take 9 columns, so there is nothing to scroll.
TEST_F(HomeResults, EachMatrixRowIsOneTextRowWithColumnsPaddedToTheWidest) {
  set_ans(2, 2, {"-1", "10", "2.5", "3"});
  show_matrix_result();
  EXPECT_EQ(shadow_row(0), "[ ⁻1  10]       ");
  EXPECT_EQ(shadow_row(1), "[ 2.5 3 ]       ");
  EXPECT_FALSE(scroll_matrix_result(+1));
  EXPECT_EQ(ram_byte(ram::kMatrixDisplayState), 4);      // width of column 1
  EXPECT_EQ(ram_byte(ram::kMatrixDisplayState + 1), 3);  // width of column 2
}

// Six rows from row 4 would end on row 9, and the cursor needs a row below them. The screen moves
// up by three: the matrix fills rows 1 to 6 and the cursor stands on row 7.
TEST_F(HomeResults, TallMatrixScrollsTheScreen) {
  set_ans(6, 1, {"1", "2", "3", "4", "5", "6"});
  lcd_set_cursor(4, 0);
  show_matrix_result();
  EXPECT_EQ(lcd_row(), 7);
  EXPECT_EQ(shadow_row(6), "[ 6]            ");
  EXPECT_EQ(shadow_row(1), "[ 1]            ");
}

TEST_F(HomeResults, StatisticsCommandsListTheirResults) {
  store_decimal_real(ram::stat_result(tok::kXBar), "2");
  store_decimal_real(ram::stat_result(tok::kSumX), "4");
  store_decimal_real(ram::stat_result(tok::kSumXSq), "10");
  store_decimal_real(ram::stat_result(tok::kSx), "1.414213562373");
  store_decimal_real(ram::stat_result(tok::kSigmaX), "1");
  store_decimal_real(ram::stat_result(tok::kStatN), "2");
  // The listing is chosen by the last entry, stored as a length followed by its tokens; here it is
  // one token, the command.
  set_ram_byte(ram::kLastEntry, 1);
  set_ram_byte(ram::kLastEntry + 1, tok::kOneVar);
  EXPECT_TRUE(show_stat_results());
  const char* const rows[] = {" x̄=2", " Σx=4", " Σx²=10", " Sx=1.414213562", " σx=1", " n=2"};
  for (int i = 0; i < 6; ++i) {
    std::string want = rows[i];
    std::string got = shadow_row(i);
    // Only the start of the row is compared, so the blanks after the value are left out. Both
    // lengths are in bytes, which keeps the cut right for the characters that take several bytes.
    EXPECT_EQ(got.substr(0, want.size()), want) << i;
  }
  EXPECT_EQ(lcd_row(), 6);
}

TEST_F(HomeResults, RegressionsListABAndR) {
  store_decimal_real(ram::stat_result(tok::kRegA), "1.5");
  store_decimal_real(ram::stat_result(tok::kRegB), "-2");
  store_decimal_real(ram::stat_result(tok::kRegR), "-0.5");
  set_ram_byte(ram::kLastEntry, 1);
  for (uint8_t cmd : {tok::kLinReg, tok::kPwrReg}) {
    // The first listing moved the cursor down, so the screen is cleared and the cursor sent home
    // before the second command is shown on the same rows.
    lcd_clear();
    lcd_home();
    set_ram_byte(ram::kLastEntry + 1, cmd);
    EXPECT_TRUE(show_stat_results());
    EXPECT_EQ(shadow_row(0), " a=1.5          ");
    EXPECT_EQ(shadow_row(1), " b=⁻2           ");
    EXPECT_EQ(shadow_row(2), " r=⁻.5          ");
  }
  // A statistics command without results lists nothing and reports false, so the caller can show
  // something else.
  set_ram_byte(ram::kLastEntry + 1, tok::kClrStat);
  EXPECT_FALSE(show_stat_results());
}

TEST_F(HomeResults, DoneStandsAtColumnTwelve) {
  lcd_set_cursor(3, 0);
  show_done();
  EXPECT_EQ(shadow_row(3), "            Done");
  EXPECT_EQ(lcd_row(), 4);
  EXPECT_EQ(lcd_col(), 0);
}

// The starting column 5 has no effect: the five characters of the number end at column 15 and so
// begin at column 11.
TEST_F(HomeResults, NumbersAreRightAlignedInTheRow) {
  store_decimal_real(W1, "-12.5");
  lcd_set_cursor(2, 5);
  show_number_result();
  EXPECT_EQ(shadow_row(2), "           ⁻12.5");
  EXPECT_EQ(lcd_row(), 3);
}

// The matrix is still in Ans and on row 1 after forget_matrix_result, yet scrolling must be
// refused and both rows left alone. Redrawing it could otherwise disturb what was printed later.
TEST_F(HomeResults, OnlyTheMatrixJustShownScrolls) {
  set_ans(1, 6, {"1", "2", "3", "4", "5", "123456"});
  EXPECT_FALSE(scroll_matrix_result(+1));  // never shown
  lcd_set_cursor(1, 0);
  show_matrix_result();
  forget_matrix_result();  // another result followed it
  show_done();
  EXPECT_FALSE(scroll_matrix_result(+1));
  EXPECT_EQ(shadow_row(1), "[ 1 2 3 4 5 123…");
  EXPECT_EQ(shadow_row(2), "            Done");
}

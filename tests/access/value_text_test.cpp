/*
 * Checks how variables, matrix elements and statistics points are written as right-aligned text.
 * Each test stores decimal values in RAM, calls a formatter that fills the shared display buffer,
 * and reads the buffer back before the next call overwrites it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"
#include "core/access/value_text.h"

using namespace vexa;

namespace {

// The display text buffer read back as ASCII: blank as '_', the end mark checked and removed.
std::string display_text(int width) {
  std::string s;
  for (int i = 0; i < width; ++i) {
    uint8_t c = ram_byte(ram::kDisplayText + i);
    bool last = i == width - 1;
    // The top bit marks the last character, so it must be set at width - 1 and nowhere before;
    // this also proves the field's width.
    EXPECT_EQ((c & 0x80) != 0, last) << "end mark at " << i;
    // Without removing the mark, a final 5, stored as 0xBB, would match none of the codes below.
    c &= 0x7F;
    if (c == 0x01) s += '_';
    else if (c == 0x34) s += '-';
    else if (c == 0x35) s += '.';
    else if (c >= 0x36 && c <= 0x3F) s += static_cast<char>('0' + c - 0x36);
    else if (c == 0x40) s += 'E';
    else s += '?';
  }
  return s;
}

class ValueText : public ::testing::Test {
 protected:
  void SetUp() override { reset_memory(); }
};

}  // namespace

TEST_F(ValueText, VariablesInSixteenCharacters) {
  store_decimal_real(ram::letter_var(tok::kA + 2), "12345");  // C
  format_variable(tok::kA + 2);
  EXPECT_EQ(display_text(kVariableTextWidth), "___________12345");
  format_variable(tok::kTmin + 3);  // Xmin of the reset range
  EXPECT_EQ(display_text(kVariableTextWidth), "_____________-10");
}

TEST_F(ValueText, MatrixElementsInTwelveWithTheSettings) {
  store_decimal_real(ram::matrix_element(ram::kMatrixB, 2, 3), "-2.5");
  format_matrix_element(1, 2, 3);
  EXPECT_EQ(display_text(kMatrixElementTextWidth), "________-2.5");
  set_ram_byte(ram::kDecimals, 2);  // Fix 2
  // The stored element is unchanged; the setting takes effect when the text is made.
  format_matrix_element(1, 2, 3);
  EXPECT_EQ(display_text(kMatrixElementTextWidth), "_______-2.50");
  // Fix 2 still applies, and zero keeps a digit before the point.
  format_matrix_element(1, 2, 4);  // a zero element
  EXPECT_EQ(display_text(kMatrixElementTextWidth), "________0.00");
}

TEST_F(ValueText, StatisticsPointsByListAndNumber) {
  store_decimal_real(ram::kDimX, "2");
  store_decimal_real(ram::stat_point_x(2), "0.5");
  store_decimal_real(ram::stat_point_y(2), "7");
  // The first argument picks the list, 0 for x and 1 for y; points count from 1.
  format_stat_point(0, 2);
  EXPECT_EQ(display_text(kVariableTextWidth), "______________.5");
  format_stat_point(1, 2);
  EXPECT_EQ(display_text(kVariableTextWidth), "_______________7");
}

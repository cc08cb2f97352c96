/*
 * Pins RAM offsets and the access to words and flags to fixed numbers, so that a changed layout
 * fails here.
 */
#include <gtest/gtest.h>

#include "core/memory/ram.h"

using namespace vexa;

TEST(RamMap, MatrixElementOffsetsUseFixedRowStride) {
  // An offset is 2 + 48 x (row - 1) + 8 x (column - 1): 2 + 48 = 50 here, and 2 + 240 + 40 = 282
  // for (6,6).
  EXPECT_EQ(ram::matrix_element(0, 2, 1), 50);
  EXPECT_EQ(ram::matrix_element(0, 6, 6), 282);
  EXPECT_EQ(ram::matrix_element(ram::kMatrixB, 1, 1), 0x08DD);
}

TEST(RamMap, VariableOffsets) {
  EXPECT_EQ(ram::letter_var(tok::kTheta), ram::kLetterVars + 8 * 26);
  EXPECT_EQ(ram::range_var(tok::kXres), ram::kXres);
  EXPECT_EQ(ram::stat_result(tok::kRegR), 0x0EF1);
  EXPECT_EQ(ram::stat_point_x(1), 0x1C97);
  EXPECT_EQ(ram::stat_point_y(1), 0x1C9F);
}

TEST(RamAccess, WordsAreLittleEndianAndFlagsAddressBits) {
  set_ram_word(ram::kProgramOffsets, ram::kProgramArea);
  EXPECT_EQ(ram_byte(ram::kProgramOffsets), 0x47);
  EXPECT_EQ(ram_byte(ram::kProgramOffsets + 1), 0x13);
  set_flag_byte(5, 0);
  set_flag(flags::kBreak);
  EXPECT_EQ(ram_byte(0x0306), 0x10);
  clear_flag(flags::kBreak);
  EXPECT_FALSE(flag(flags::kBreak));
}

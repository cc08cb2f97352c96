/*
 * Checks the memory that reset_memory leaves behind and the eight-byte form that
 * store_decimal_real writes. ResetTest fills g_ram with garbage and resets it before each of its
 * tests, so a location the reset forgets shows up as A5 instead of its expected value. Reals are
 * compared as hex text through real_bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory/image_check.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "core/memory/stored_real.h"

using namespace vexa;

namespace {

// Each byte takes three characters, and the limit of 4 leaves room for the terminator that the
// next round overwrites. The result has 8 x 3 - 1 = 23 characters, which drops the last space.
std::string real_bytes(int off) {
  char buf[3 * 8 + 1] = {};
  for (int i = 0; i < 8; ++i) std::snprintf(buf + 3 * i, 4, "%02X ", ram_byte(off + i));
  return std::string(buf, 23);
}

class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(g_ram, 0xA5, sizeof g_ram);  // garbage the reset must clear
    reset_memory();
  }
};

}  // namespace

TEST(StoredReal, DecimalTextGivesStoredForm) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  // Byte 0 is the decimal exponent plus 0x80, followed by 13 digits and a last half byte that is 8
  // for a negative number. 12345 is 1.2345 x 10^4 and gives 84 12 34 50; 0.05 is 5 x 10^-2 and
  // gives 7E 50.
  const Case cases[] = {
      {"0", "80 00 00 00 00 00 00 00"},
      {"-10", "81 10 00 00 00 00 00 08"},
      {"12345", "84 12 34 50 00 00 00 00"},
      {"0.1047197551197", "7F 10 47 19 75 51 19 70"},
      {"0.05", "7E 50 00 00 00 00 00 00"},
      {"9.9999999999995", "81 10 00 00 00 00 00 00"},  // rounds up into a new digit
      {"1.23e-5", "7B 12 30 00 00 00 00 00"},
  };
  for (const Case& c : cases) {
    store_decimal_real(ram::kW1, c.text);
    EXPECT_EQ(real_bytes(ram::kW1), c.bytes) << c.text;
  }
}

TEST_F(ResetTest, TablesAndNamesHaveTheirEmptyValues) {
  // The loop includes kProgramSlots itself because the table has one word more than there are
  // slots: the end of the last program.
  for (int s = 0; s <= ram::kProgramSlots; ++s)
    EXPECT_EQ(ram_word(ram::program_offset_word(s)), ram::kProgramArea) << "program word " << s;
  for (int f = 0; f <= ram::kFunctionCount; ++f)
    EXPECT_EQ(ram_word(ram::function_offset_word(f)), ram::kFunctionArea) << "function word " << f;
  for (int i = 0; i < ram::kProgramSlots * ram::kProgramNameSize; ++i)
    ASSERT_EQ(ram_byte(ram::kProgramNames + i), 0x56) << i;
  for (int f = 0; f < ram::kFunctionCount; ++f) EXPECT_EQ(ram_byte(ram::kFunctionSelected + f), 0);
}

TEST_F(ResetTest, SettingsAndStoresHaveTheirResetValues) {
  EXPECT_EQ(ram_byte(ram::kDecimals), 0xFF);
  EXPECT_EQ(ram_byte(ram::kNotation), 0);
  EXPECT_EQ(ram_byte(ram::kContext), 0);
  EXPECT_FALSE(flag(flags::kStatValid));
  EXPECT_TRUE(flag(flags::kGraphDirty));
  EXPECT_EQ(flag_byte(2), 0);  // Function, Connected, Sequential, Grid Off, Rect
  EXPECT_FALSE(flag(flags::kDegree));
  EXPECT_EQ(real_bytes(ram::kDimX), "80 00 00 00 00 00 00 00");
  for (int k = 0; k < ram::kLetterVarCount; ++k)
    EXPECT_EQ(real_bytes(ram::kLetterVars + 8 * k), "80 00 00 00 00 00 00 00");
  for (int m = 0; m < ram::kMatrixCount; ++m) {
    int rec = ram::matrix_record(m);
    EXPECT_EQ(ram_byte(rec + ram::kMatrixRows), 6);
    EXPECT_EQ(ram_byte(rec + ram::kMatrixCols), 6);
    // The last element of a 6x6 matrix shows that the zeros reach the end of the record.
    EXPECT_EQ(real_bytes(ram::matrix_element(rec, 6, 6)), "80 00 00 00 00 00 00 00");
  }
  EXPECT_EQ(real_bytes(ram::kXmin), "81 10 00 00 00 00 00 08");
  EXPECT_EQ(real_bytes(ram::kYmax), "81 10 00 00 00 00 00 00");
  EXPECT_EQ(real_bytes(ram::kXscl), "80 10 00 00 00 00 00 00");
  EXPECT_EQ(real_bytes(ram::kXres), "80 10 00 00 00 00 00 00");
  EXPECT_EQ(real_bytes(ram::kXFact), "80 40 00 00 00 00 00 00");
  EXPECT_EQ(real_bytes(ram::kTmin), "80 00 00 00 00 00 00 00");
  EXPECT_EQ(real_bytes(ram::kTstep), "7F 10 47 19 75 51 19 70");  // pi/30
  // The product uses the rounded step: 60 x 0.1047197551197 = 6.283185307182, not the
  // 6.283185307180 that 2 pi would give.
  EXPECT_EQ(real_bytes(ram::kTmax), "80 62 83 18 53 07 18 20");   // 60 x Tstep
  EXPECT_EQ(real_bytes(ram::kRandSeed1), "84 12 34 50 00 00 00 00");
  EXPECT_EQ(real_bytes(ram::kRandSeed2), "84 67 89 00 00 00 00 00");
}

TEST_F(ResetTest, EverythingElseIsZero) {
  EXPECT_EQ(ram_byte(ram::kReserved0300), 0);
  for (int off = ram::kLcd; off < ram::kLcdSize; ++off) ASSERT_EQ(ram_byte(off), 0) << off;
  for (int off = ram::kProgramArea; off < ram::kProgramAreaEnd; ++off) ASSERT_EQ(ram_byte(off), 0);
  EXPECT_EQ(ram_byte(ram::kLastByte), 0);
  EXPECT_EQ(ram_byte(ram::kLastError), 0);
}

// The cases in the image check tests build on this: they start from a reset image and change it.
TEST_F(ResetTest, ResetImagePassesTheWarmStartCheck) { EXPECT_TRUE(image_is_sound(g_ram)); }

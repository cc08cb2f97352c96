// The program editor's name field: the tokens a name may hold and the cursor at the field's
// first column.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/base/tokens.h"
#include "core/memory/ram_map.h"
#include "program_keys.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

namespace ram = vexa::ram;
namespace tok = vexa::tok;

const std::string kEdit1 = "{key PRGM}{key RIGHT}1";
constexpr uint8_t kBlank = tok::kSpace;

Bytes name(std::initializer_list<uint8_t> tokens) {
  Bytes b(tokens);
  b.resize(ram::kProgramNameSize, kBlank);
  return b;
}
uint8_t digit(int d) { return static_cast<uint8_t>(tok::kDigit0 + d); }
uint8_t letter(char c) { return static_cast<uint8_t>(tok::kA + (c - 'A')); }

class NameField : public ::testing::TestWithParam<Case> {};

TEST_P(NameField, HoldsTheTokensTyped) { check_case(GetParam()); }

const Case kCases[] = {
    // Digits and the point are name tokens, as are the letters.
    Case{"ThePointAndDigits",
         kEdit1 + "V1.5" + kQuit,
         {},
         {{ram::program_name(1), name({letter('V'), digit(1), tok::kPoint, digit(5)})}}},
    Case{"APointFirst",
         kEdit1 + ".9" + kQuit,
         {},
         {{ram::program_name(1), name({tok::kPoint, digit(9)})}}},
    // LEFT on the first column keeps the cursor there: the next token replaces the first.
    Case{"LeftOnTheFirstColumnStays",
         kEdit1 + "AB{key LEFT}{key LEFT}{key LEFT}C" + kQuit,
         {},
         {{ram::program_name(1), name({letter('C'), letter('B')})}}},
    Case{"LeftAtOnceStays",
         kEdit1 + "{key LEFT}D" + kQuit,
         {},
         {{ram::program_name(1), name({letter('D')})}}},
    // Nothing is written before the field: the end of Prgm0's name stays blank.
    Case{"NothingBeforeTheField",
         kEdit1 + "{key LEFT}{key LEFT}EF" + kQuit,
         {},
         {{ram::program_name(0), name({})},
          {ram::program_name(1), name({letter('E'), letter('F')})}}},
};
INSTANTIATE_TEST_SUITE_P(Names, NameField, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

// Where the cursor is drawn: LEFT on the first column leaves it on that column, after the colon.
TEST(NameFieldCursor, LeftOnTheFirstColumnDrawsTheCursorThere) {
  for (const char* keys : {"{key LEFT}", "A{key LEFT}{key LEFT}"}) {
    SCOPED_TRACE(keys);
    RunDir dir;
    RunResult r = dir.run(kStart + kEdit1 + keys + "{ram end.ram}");
    ASSERT_EQ(r.status, 0) << r.err;
    Bytes ram = dir.read("end.ram");
    ASSERT_EQ(ram.size(), static_cast<size_t>(ram::kImageSize));
    EXPECT_EQ(ram[ram::kCursorRow], 0);
    EXPECT_EQ(ram[ram::kCursorCol], 6);
    EXPECT_EQ(shadow_row(ram, 0).substr(0, 6), "Prgm1:");
  }
}

}  // namespace

// Every menu hands the item the user chooses to the home screen below it, as tokens of the
// entry line; the menu closes. The erase confirmation keeps its lines while the arrows move
// its highlight.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/memory/ram_map.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
constexpr int kEntry = vexa::ram::kEntryLine;

// The entry after choosing: "2" typed first, then the chosen tokens, then nothing.
Case chosen(const char* name, const std::string& keys, Bytes tokens) {
  Bytes entry = {0x12};
  entry.insert(entry.end(), tokens.begin(), tokens.end());
  entry.push_back(0x00);
  return Case{name, "2" + keys, {}, {{kContext, {0}}, {kEntry, entry}}};
}

class MenuItem : public ::testing::TestWithParam<Case> {};

TEST_P(MenuItem, IsTypedOnTheHomeScreen) { check_case(GetParam()); }

const Case kCases[] = {
    chosen("MathFirst", "{key MATH}1", {0x4F}),
    chosen("MathThirdByArrows", "{key MATH}{S-Down}{S-Down}=", {0x4A}),
    chosen("MathLastBySevenDownsAndEnter", "{key MATH}{S-Down}{S-Down}{S-Down}{S-Down}{S-Down}{S-Down}{S-Down}=", {0x55}),
    chosen("MathNumRound", "{key MATH}{S-Right}1", {0x4E}),
    chosen("MathNumInt", "{key MATH}{S-Right}4", {0x2E}),
    chosen("MathHypSinh", "{key MATH}{S-Right}{S-Right}1", {0x3E}),
    chosen("MathPrbNcr", "{key MATH}{S-Right}{S-Right}{S-Right}3", {0x2A}),
    chosen("MathLeftWrapsToPrb", "{key MATH}{S-Left}1", {0x58}),
    chosen("TestGreater", "{F6}{key MATH}3", {0x24}),
    chosen("TestLessOrEqual", "{F6}{key MATH}6", {0x23}),
    chosen("YVarsY1", "{F6}{key VARS}1", {0xC1}),
    chosen("YVarsAllOff", "{F6}{key VARS}{S-Right}{S-Right}1", {0xD3}),
    chosen("VarsN", "{key VARS}1", {0x8E}),
    chosen("VarsRangeXres", "{key VARS}{S-Right}{S-Right}{S-Right}{S-Right}7", {0x83}),
    chosen("VarsDimX", "{key VARS}{S-Right}{S-Right}{S-Right}7", {0x98}),
    chosen("MatrxDet", "{key MATRX}5", {0x44}),
    chosen("StatOneVar", "{F6}{key MATRX}1", {0x9A}),
    chosen("StatClrStat", "{F6}{key MATRX}{S-Right}{S-Right}2", {0xA1}),
    chosen("DrawClrDraw", "{F6}{key PRGM}1", {0xE1}),
    chosen("DrawShade", "{F6}{key PRGM}7", {0xE0}),
    chosen("PrgmRunWithItsPrefix", "{key PRGM}1", {0x07, 0x11}),
    chosen("PrgmRunByLetter", "{key PRGM}a", {0x07, 0x59}),
};
INSTANTIATE_TEST_SUITE_P(Menus, MenuItem, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

// Program 1 (empty, no name) chosen in the erase list, then arrows.
Case confirmation(const char* name, const std::string& arrows, uint8_t highlighted) {
  using vexa::ram::kMenuItem;
  return Case{name, "{key PRGM}{S-Left}1" + arrows,
              {{0, "Prgm1"}, {1, "Erase?"}, {2, "1:No 2:Yes"}, {3, ""}, {7, ""}},
              {{kContext, {11}}, {kMenuItem, {highlighted}}}};
}

class EraseConfirmation : public ::testing::TestWithParam<Case> {};

TEST_P(EraseConfirmation, KeepsItsLines) { check_case(GetParam()); }

const Case kConfirmationCases[] = {
    confirmation("AsShown", "", 0),
    confirmation("AfterDown", "{S-Down}", 1),
    confirmation("AfterDownAndUp", "{S-Down}{S-Up}", 0),
    confirmation("AfterLeftAndRight", "{S-Down}{S-Left}{S-Right}", 1),
};
INSTANTIATE_TEST_SUITE_P(Menus, EraseConfirmation, ::testing::ValuesIn(kConfirmationCases),
                         vexa::test::kCaseName);

}  // namespace

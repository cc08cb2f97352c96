// Every menu hands the item the user chooses to the home screen below it, as tokens of the
// entry line; the menu closes. The erase confirmation keeps its lines while the arrows move
// its highlight.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/base/tokens.h"
#include "core/memory/ram_map.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
// RAM offset where the entry line's tokens start; the bytes expected by chosen() are compared from
// here.
constexpr int kEntry = vexa::ram::kEntryLine;

// The entry after choosing: "2" typed first, then the chosen tokens, then nothing.
Case chosen(const char* name, const std::string& keys, Bytes tokens) {
  // 0x12 is the token of the digit 2. Having it in the line before the menu opens shows that the
  // choice is added after the existing tokens and does not replace them: MathFirst expects 0x12,
  // 0x4F, 0x00.
  Bytes entry = {0x12};
  entry.insert(entry.end(), tokens.begin(), tokens.end());
  // Without this closing zero, a case would still pass if the menu typed one token too many.
  entry.push_back(0x00);
  // Context 0 is the home screen, so a menu left open fails the case even when the tokens are
  // right. No screen rows are checked.
  return Case{name, "2" + keys, {}, {{kContext, {0}}, {kEntry, entry}}};
}

class MenuItem : public ::testing::TestWithParam<Case> {};

TEST_P(MenuItem, IsTypedOnTheHomeScreen) { check_case(GetParam()); }

// A digit chooses an item at once, while arrows only move the highlight and need "=", which is
// ENTER. The highlight starts on the first item, so two downs reach the third. {S-Right} and
// {S-Left} change the list and wrap around: one left from the first MATH list reaches the same
// list as three rights.
const Case kCases[] = {
    chosen("MathFirst", "{key MATH}1", {vexa::tok::kRtoP}),
    chosen("MathThirdByArrows", "{key MATH}{S-Down}{S-Down}=", {vexa::tok::kCubed}),
    chosen("MathLastBySevenDownsAndEnter",
           "{key MATH}{S-Down}{S-Down}{S-Down}{S-Down}{S-Down}{S-Down}{S-Down}=",
           {vexa::tok::kNDeriv}),
    chosen("MathNumRound", "{key MATH}{S-Right}1", {vexa::tok::kRound}),
    chosen("MathNumInt", "{key MATH}{S-Right}4", {vexa::tok::kInt}),
    chosen("MathHypSinh", "{key MATH}{S-Right}{S-Right}1", {vexa::tok::kSinh}),
    chosen("MathPrbNcr", "{key MATH}{S-Right}{S-Right}{S-Right}3", {vexa::tok::kNcr}),
    chosen("MathLeftWrapsToPrb", "{key MATH}{S-Left}1", {vexa::tok::kRand}),
    chosen("TestGreater", "{F6}{key MATH}3", {vexa::tok::kGreater}),
    chosen("TestLessOrEqual", "{F6}{key MATH}6", {vexa::tok::kLessEqual}),
    chosen("YVarsY1", "{F6}{key VARS}1", {vexa::tok::kY1}),
    chosen("YVarsAllOff", "{F6}{key VARS}{S-Right}{S-Right}1", {vexa::tok::kAllOff}),
    chosen("VarsN", "{key VARS}1", {vexa::tok::kStatN}),
    chosen("VarsRangeXres", "{key VARS}{S-Right}{S-Right}{S-Right}{S-Right}7", {vexa::tok::kXres}),
    chosen("VarsDimX", "{key VARS}{S-Right}{S-Right}{S-Right}7", {vexa::tok::kDimX}),
    chosen("MatrxDet", "{key MATRX}5", {vexa::tok::kDet}),
    chosen("StatOneVar", "{F6}{key MATRX}1", {vexa::tok::kOneVar}),
    chosen("StatClrStat", "{F6}{key MATRX}{S-Right}{S-Right}2", {vexa::tok::kClrStat}),
    chosen("DrawClrDraw", "{F6}{key PRGM}1", {vexa::tok::kClrDraw}),
    chosen("DrawShade", "{F6}{key PRGM}7", {vexa::tok::kShade}),
    chosen("PrgmRunWithItsPrefix", "{key PRGM}1", {vexa::tok::kPrgm, vexa::tok::kDigit1}),
    chosen("PrgmRunByLetter", "{key PRGM}a", {vexa::tok::kPrgm, vexa::tok::kA}),
};
// The names become part of the test names, so they must be unique within this table.
INSTANTIATE_TEST_SUITE_P(Menus, MenuItem, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

// Program 1 (empty, no name) chosen in the erase list, then arrows.
Case confirmation(const char* name, const std::string& arrows, uint8_t highlighted) {
  using vexa::ram::kMenuItem;
  // {S-Left} wraps from the run list to the erase list, where 1 picks the program. No key answers
  // the question, so context 11 must still be open. The highlight counts from 0: 0 is "1:No" and 1
  // is "2:Yes".
  return Case{name, "{key PRGM}{S-Left}1" + arrows,
              {{0, "Prgm1"}, {1, "Erase?"}, {2, "1:No 2:Yes"}, {3, ""}, {7, ""}},
              {{kContext, {11}}, {kMenuItem, {highlighted}}}};
}

class EraseConfirmation : public ::testing::TestWithParam<Case> {};

TEST_P(EraseConfirmation, KeepsItsLines) { check_case(GetParam()); }

// The last case first moves down to 1, so a left or right that reset the highlight to 0 would be
// noticed.
const Case kConfirmationCases[] = {
    confirmation("AsShown", "", 0),
    confirmation("AfterDown", "{S-Down}", 1),
    confirmation("AfterDownAndUp", "{S-Down}{S-Up}", 0),
    confirmation("AfterLeftAndRight", "{S-Down}{S-Left}{S-Right}", 1),
};
INSTANTIATE_TEST_SUITE_P(Menus, EraseConfirmation, ::testing::ValuesIn(kConfirmationCases),
                         vexa::test::kCaseName);

}  // namespace

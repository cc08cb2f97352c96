// What the user reads on the home screen under each MODE setting, and what the RANGE and
// zoom-factor editors store or refuse.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
using vexa::ram::kDecimals;
using vexa::ram::kLastError;
using vexa::ram::kNotation;
// What kContext holds after an entry was refused. Checking it proves that the user was told, which
// an unchanged variable alone would not show.
constexpr uint8_t kErrorMenu = 9;

// Mode screen choices: row 0 Norm Sci Eng, row 1 Float 0-9; the block starts on Norm.
const std::string kSci = "{key MODE}{S-Right}={key CLEAR}";
// Two steps right are correct even when Sci is in force, because the block starts on Norm whatever
// the present setting is. SciThenEngThenSci depends on this.
const std::string kEng = "{key MODE}{S-Right}{S-Right}={key CLEAR}";
// No movement is needed: confirming at once chooses Norm. NormAfterSci shows that this also works
// when another notation was set before.
const std::string kNorm = "{key MODE}={key CLEAR}";
// One row down lands on Float, the leftmost choice of the second row, so no right step follows.
const std::string kFloat = "{key MODE}{S-Down}={key CLEAR}";
// Builds the keys that choose d fixed decimals. The d passed in is not limited to 9, and
// RightStopsOnNine uses that to push the block against the end of the row.
std::string fix(int d) {
  std::string s = "{key MODE}{S-Down}";
  // Column 0 is Float, so digit d sits d + 1 steps to the right and the loop includes d. For
  // fix(2) it adds three steps: 0, 1, 2. For fix(11) it adds twelve, of which ten reach the 9 and
  // the last two must have no effect.
  for (int i = 0; i <= d; ++i) s += "{S-Right}";
  return s + "={key CLEAR}";
}

// Carries no state of its own. Both tables below feed it, so a new behaviour is covered by adding
// a row and not by writing another test.
class Settings : public ::testing::TestWithParam<Case> {};

// Each row is a separate test, so one failing key sequence doesn't hide the results of the rows
// after it.
TEST_P(Settings, ShowAndStore) { check_case(GetParam()); }

// A result as the number formatter wrote it into the text rows.
Case shown(const char* name, const std::string& keys, std::vector<std::pair<int, std::string>> text,
           std::vector<RamBytes> ram = {}) {
  // The order changes here: callers give the text before the RAM bytes, while Case takes the RAM
  // bytes first. The third member stays empty, and ram may be left out when a case is only about
  // the display.
  return Case{name, keys, {}, std::move(ram), std::move(text)};
}

const Case kNumberCases[] = {
    shown("NormalFloat", "12345.678=", {{1, right("12345.678")}},
          {{kNotation, {0}}, {kDecimals, {0xFF}}}),
    shown("NormalFloatTwoThirds", "2/3=", {{1, right(".6666666667")}}, {}),
    shown("NormalFloatRoundsUpToAPowerOfTen", "9999999999.5=", {{1, right("1E10")}}, {}),
    shown("NormalFloatTwelveDigits", "123456789012=", {{1, right("1.23456789E11")}}, {}),
    shown("NormalFloatSmall", ".00099=", {{1, right("9.9E-4")}}, {}),
    shown("Sci", kSci + "12345.678=", {{1, right("1.2345678E4")}},
          {{kNotation, {1}}, {kContext, {0}}}),
    shown("SciSmall", kSci + ".001=", {{1, right("1E-3")}}, {}),
    shown("Eng", kEng + "12345.678=", {{1, right("12.345678E3")}}, {{kNotation, {3}}}),
    shown("EngTenth", kEng + ".1=", {{1, right("100E-3")}}, {}),
    shown("EngTwoThirds", kEng + "2/3=", {{1, right("666.6666667E-3")}}, {}),
    shown("Fix2", fix(2) + "12345.678=", {{1, right("12345.68")}}, {{kDecimals, {2}}}),
    shown("Fix2Tenth", fix(2) + ".1=", {{1, right(".10")}}, {}),
    shown("Fix2Zero", fix(2) + "0=", {{1, right("0.00")}}, {}),
    shown("Fix0", fix(0) + "12345.678=", {{1, right("12346")}}, {{kDecimals, {0}}}),
    shown("Fix0TwoThirds", fix(0) + "2/3=", {{1, right("1")}}, {}),
    shown("Fix9", fix(9) + "12345.678=", {{1, right("12345.67800")}}, {{kDecimals, {9}}}),
    shown("Fix9Thousandth", fix(9) + ".001=", {{1, right(".001000000")}}, {}),
    shown("SciFix3", kSci + fix(3) + "12345.678=", {{1, right("1.235E4")}},
          {{kNotation, {1}}, {kDecimals, {3}}}),
    shown("EngFix2", kEng + fix(2) + "12345.678=", {{1, right("12.35E3")}},
          {{kNotation, {3}}, {kDecimals, {2}}}),
    shown("EngFix2Tenth", kEng + fix(2) + ".1=", {{1, right("100.00E-3")}}, {}),
    shown("FloatAfterFix", fix(2) + kFloat + "12345.678=", {{1, right("12345.678")}},
          {{kDecimals, {0xFF}}}),
    shown("NormAfterSci", kSci + kNorm + "12345.678=", {{1, right("12345.678")}},
          {{kNotation, {0}}}),
    shown("SciThenEngThenSci", kSci + kEng + kSci + "12345.678=", {{1, right("1.2345678E4")}},
          {{kNotation, {1}}}),
    // More of the formatter's forms, typed as a user types the values.
    shown("NegativeHalf", "{key (-)}.5=", {{1, right("-.5")}}),
    shown("Zero", "0=", {{1, right("0")}}),
    shown("Pi", "{F6}{key ^}=", {{1, right("3.141592654")}}),
    shown("TenDigitInteger", "9999999999=", {{1, right("9999999999")}}),
    shown("NegativeTinyPower", "{key (-)}1{key EE}{key (-)}99=", {{1, right("-1E-99")}}),
    shown("SmallWithExponent", "2.5{key EE}{key (-)}5=", {{1, right("2.5E-5")}}),
    shown("SciZero", kSci + "0=", {{1, right("0E0")}}),
    shown("SciPi", kSci + "{F6}{key ^}=", {{1, right("3.141592654E0")}}),
    shown("SciNegativeHalf", kSci + "{key (-)}.5=", {{1, right("-5E-1")}}),
    shown("EngSmall", kEng + ".00099=", {{1, right("990E-6")}}),
    shown("EngRoundsUp", kEng + "9999999999.5=", {{1, right("10E9")}}),
    shown("EngTwelveDigits", kEng + "123456789012=", {{1, right("123.456789E9")}}),
    shown("Fix0Small", fix(0) + "2.5{key EE}{key (-)}5=", {{1, right("3E-5")}}),
    shown("Fix0NegativeHalf", fix(0) + "{key (-)}.5=", {{1, right("-1")}}),
    shown("Fix0Thousandth", fix(0) + ".001=", {{1, right("0")}}),
    shown("Fix2Thousandth", fix(2) + ".001=", {{1, right(".00")}}),
    shown("Fix2TwelveDigits", fix(2) + "123456789012=", {{1, right("1.23E11")}}),
    shown("Fix2Small", fix(2) + ".00099=", {{1, right("9.90E-4")}}),
    shown("Fix2NegativeOne", fix(2) + "{key (-)}1=", {{1, right("-1.00")}}),
    shown("SciFix3TenDigits", kSci + fix(3) + "9999999999=", {{1, right("1.000E10")}}),
    shown("SciFix3Zero", kSci + fix(3) + "0=", {{1, right("0.000E0")}}),
    shown("EngFix2Small", kEng + fix(2) + ".00099=", {{1, right("990.00E-6")}}),
    shown("EngFix2TenDigits", kEng + fix(2) + "9999999999=", {{1, right("10.00E9")}}),
    shown("Fix9Small", fix(9) + ".00099=", {{1, right("9.900000000E-4")}}),
    shown("Fix9TwoThirds", fix(9) + "2/3=", {{1, right(".666666667")}}),
    shown("Fix9RoundsUp", fix(9) + "9999999999.5=", {{1, right("1.000000000E10")}}),
    // Moving the block: right stops on 9, up from a digit goes to Norm, down from a digit to Rad.
    shown("RightStopsOnNine", fix(11) + "12345.678=", {{1, right("12345.67800")}},
          {{kDecimals, {9}}}),
    shown("UpFromADigitIsNorm",
          kSci + "{key MODE}{S-Down}{S-Right}{S-Right}{S-Up}={key CLEAR}12345.678=",
          {{1, right("12345.678")}}, {{kNotation, {0}}, {kDecimals, {0xFF}}}),
    shown("DownFromADigitIsRad",
          "{key MODE}{S-Down}{S-Down}{S-Right}={key CLEAR}"
          "{key MODE}{S-Down}{S-Right}{S-Right}{S-Down}={key CLEAR}",
          {}, {{vexa::ram::kFlags, {0}}, {kDecimals, {0xFF}}}),
    shown("DegreeSetting", "{key MODE}{S-Down}{S-Down}{S-Right}={key CLEAR}", {},
          {{vexa::ram::kFlags, {1}}}),
    // A setting changes the display of what is shown next, not of what is shown already.
    shown("EarlierResultsKeepTheirForm",
          "2/3=" + fix(2) + "2/3=", {{1, right(".6666666667")}, {3, right(".67")}}),
};
INSTANTIATE_TEST_SUITE_P(Mode, Settings, ::testing::ValuesIn(kNumberCases), vexa::test::kCaseName);

// Takes the second choice of the fourth mode row. Cases that start with it see the longer
// parametric RANGE list, so the same row number means another variable: row 2 is Tstep there and
// Xscl in function mode.
const std::string kParam = "{key MODE}{S-Down}{S-Down}{S-Down}{S-Right}={key CLEAR}";

// RANGE rows in function mode: Xmin, Xmax, Xscl, Ymin, Ymax, Yscl, Xres; the cursor starts on Xmin.
std::string range_row(int row) {
  // Opens the editor and leaves the cursor on the given row, counted from 0. The case itself adds
  // the value and the key that stores it.
  std::string s = "{F2}";
  // The count is not limited to the rows that exist. ParametricDownOnTheLastRowStays asks for row
  // 10 of a list ending at row 8 and expects to land on Yscl.
  for (int i = 0; i < row; ++i) s += "{S-Down}";
  return s;
}

const Case kEditorCases[] = {
    {"XminStored", range_row(0) + "5=", {}, {{vexa::ram::kXmin, {0x80, 0x50, 0, 0, 0, 0, 0, 0}}}},
    {"XmaxNegativeStored",
     range_row(1) + "{key (-)}3=",
     {},
     {{vexa::ram::kXmax, {0x80, 0x30, 0, 0, 0, 0, 0, 0x08}}}},
    // The value field takes digits, point, EE and negation only: "*" is ignored.
    {"XsclTakesOnlyNumberKeys",
     range_row(2) + "2*3=",
     {},
     {{vexa::ram::kXscl, {0x81, 0x23, 0, 0, 0, 0, 0, 0}}}},
    {"YmaxStored", range_row(4) + "25=", {}, {{vexa::ram::kYmax, {0x81, 0x25, 0, 0, 0, 0, 0, 0}}}},
    // Xmin to Ymax are rounded to 10 significant digits; Xscl and Yscl are stored as they are.
    {"XminRoundedToTenDigits",
     range_row(0) + "12345678905=",
     {},
     {{vexa::ram::kXmin, {0x8A, 0x12, 0x34, 0x56, 0x78, 0x91, 0, 0}}}},
    {"YminRoundedToTenDigits",
     range_row(3) + "12345678904=",
     {},
     {{vexa::ram::kYmin, {0x8A, 0x12, 0x34, 0x56, 0x78, 0x90, 0, 0}}}},
    {"XsclStoredAsTyped",
     range_row(2) + "12345678905=",
     {},
     {{vexa::ram::kXscl, {0x8A, 0x12, 0x34, 0x56, 0x78, 0x90, 0x50, 0}}}},
    {"XresEightStored",
     range_row(6) + "8=",
     {},
     {{vexa::ram::kXres, {0x80, 0x80}}, {kContext, {4}}}},
    {"XresNineRefused",
     range_row(6) + "9=",
     {},
     {{vexa::ram::kXres, {0x80, 0x10}},
      {kContext, {kErrorMenu}},
      {kLastError, {vexa::err::kInvalidValue}}}},
    {"XresZeroRefused",
     range_row(6) + "0=",
     {},
     {{vexa::ram::kXres, {0x80, 0x10}},
      {kContext, {kErrorMenu}},
      {kLastError, {vexa::err::kInvalidValue}}}},
    {"XresNotAnIntegerRefused",
     range_row(6) + "1.5=",
     {},
     {{vexa::ram::kXres, {0x80, 0x10}},
      {kContext, {kErrorMenu}},
      {kLastError, {vexa::err::kInvalidValue}}}},
    {"XresNegativeRefused",
     range_row(6) + "{key (-)}2=",
     {},
     {{vexa::ram::kXres, {0x80, 0x10}},
      {kContext, {kErrorMenu}},
      {kLastError, {vexa::err::kInvalidValue}}}},
    // The same rule when Xres is stored from the home screen (VARS, RNG, item 7).
    {"XresStoredFromHome",
     "2{key STO}{key VARS}{S-Right}{S-Right}{S-Right}{S-Right}7=",
     {},
     {{vexa::ram::kXres, {0x80, 0x20}}, {kContext, {0}}}},
    {"XresNineRefusedFromHome",
     "9{key STO}{key VARS}{S-Right}{S-Right}{S-Right}{S-Right}7=",
     {},
     {{vexa::ram::kXres, {0x80, 0x10}},
      {kContext, {kErrorMenu}},
      {kLastError, {vexa::err::kInvalidValue}}}},
    {"YFactOneStored", "{key ZOOM}4{S-Down}{key CLEAR}1=", {}, {{vexa::ram::kYFact, {0x80, 0x10}}}},
    {"XFactBelowOneRefused",
     "{key ZOOM}4.5=",
     {},
     {{vexa::ram::kXFact, {0x80, 0x40}},
      {kContext, {kErrorMenu}},
      {kLastError, {vexa::err::kInvalidValue}}}},
    {"YFactTwoStored",
     "{key ZOOM}4{S-Down}2=",
     {},
     {{vexa::ram::kYFact, {0x80, 0x20}}, {vexa::ram::kXFact, {0x80, 0x40}}}},
    {"ValueStoredOnLeaving",
     range_row(3) + "7{key 2nd}{key CLEAR}",
     {},
     {{vexa::ram::kYmin, {0x80, 0x70, 0, 0, 0, 0, 0, 0}}, {kContext, {0}}}},
    // Parametric mode: Tmin, Tmax, Tstep, Xmin, Xmax, Xscl, Ymin, Ymax, Yscl; 7 rows show, the list
    // scrolls.
    {"ParametricTstep",
     kParam + range_row(2) + "2=",
     {},
     {{vexa::ram::kTstep, {0x80, 0x20}}, {vexa::ram::kTmin, {0x80, 0x00}}}},
    {"ParametricYsclAfterScrolling",
     kParam + range_row(8) + "3=",
     {},
     {{vexa::ram::kYscl, {0x80, 0x30}}, {vexa::ram::kYmax, {0x81, 0x10}}}},
    {"ParametricDownOnTheLastRowStays",
     kParam + range_row(10) + "4=",
     {},
     {{vexa::ram::kYscl, {0x80, 0x40}}}},
    {"UpOnTheFirstRowStays", kParam + "{F2}{S-Up}5=", {}, {{vexa::ram::kTmin, {0x80, 0x50}}}},
    {"MenuItemGoesIntoTheFunction",
     "{F1}2{key MATH}5{key 2nd}{key CLEAR}",
     {},
     {{vexa::ram::kFunctionArea, {0x12, 0x4B}},
      {vexa::ram::kFunctionOffsets, {0xC7, 0x1C, 0xC9, 0x1C}},
      {vexa::ram::kFunctionSelected, {1, 0}}}},
    {"EnterOnTheEqualsSignDeselects",
     "{F1}2{S-Left}{S-Left}={key 2nd}{key CLEAR}",
     {},
     {{vexa::ram::kFunctionOffsets, {0xC7, 0x1C, 0xC8, 0x1C}},
      {vexa::ram::kFunctionSelected, {0, 0}}}},
    {"ClearEmptiesAndDeselects",
     "{F1}2{key CLEAR}{key 2nd}{key CLEAR}",
     {},
     {{vexa::ram::kFunctionOffsets, {0xC7, 0x1C, 0xC7, 0x1C}},
      {vexa::ram::kFunctionSelected, {0, 0}}}},
    {"YEqualsStoresTheFunction",
     "{F1}{key X|T}+1{key 2nd}{key CLEAR}",
     {},
     {{vexa::ram::kFunctionArea, {0x70, 0x26, 0x11}},
      {vexa::ram::kFunctionOffsets, {0xC7, 0x1C, 0xCA, 0x1C}},
      {vexa::ram::kFunctionSelected, {1, 0}}}},
};
INSTANTIATE_TEST_SUITE_P(Editors, Settings, ::testing::ValuesIn(kEditorCases),
                         vexa::test::kCaseName);

}  // namespace

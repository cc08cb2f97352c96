// What the user reads on the home screen under each MODE setting, and what the RANGE and
// zoom-factor editors store or refuse.
#include <gtest/gtest.h>

#include "case_table.h"

using namespace acceptance;

namespace {

constexpr int kContext = 0x0347;
constexpr int kNotation = 0x1147;
constexpr int kDecimals = 0x1148;
constexpr int kLastError = 0x1149;
constexpr uint8_t kErrorMenu = 9;

// Mode screen choices: row 0 Norm Sci Eng, row 1 Float 0-9; the block starts on Norm.
const std::string kSci = "{key MODE}{S-Right}={key CLEAR}";
const std::string kEng = "{key MODE}{S-Right}{S-Right}={key CLEAR}";
const std::string kNorm = "{key MODE}={key CLEAR}";
const std::string kFloat = "{key MODE}{S-Down}={key CLEAR}";
std::string fix(int d) {
  std::string s = "{key MODE}{S-Down}";
  for (int i = 0; i <= d; ++i) s += "{S-Right}";
  return s + "={key CLEAR}";
}

class Settings : public ::testing::TestWithParam<Case> {};

TEST_P(Settings, ShowAndStore) { check_case(GetParam()); }

// A result as the number formatter wrote it into the text rows.
Case shown(const char* name, const std::string& keys, std::vector<std::pair<int, std::string>> text,
           std::vector<RamBytes> ram = {}) {
  return Case{name, keys, {}, std::move(ram), std::move(text)};
}

const Case kNumberCases[] = {
    shown("NormalFloat", "12345.678=", {{1, right("12345.678")}}, {{kNotation, {0}}, {kDecimals, {0xFF}}}),
    shown("NormalFloatTwoThirds", "2/3=", {{1, right(".6666666667")}}, {}),
    shown("NormalFloatRoundsUpToAPowerOfTen", "9999999999.5=", {{1, right("1E10")}}, {}),
    shown("NormalFloatTwelveDigits", "123456789012=", {{1, right("1.23456789E11")}}, {}),
    shown("NormalFloatSmall", ".00099=", {{1, right("9.9E-4")}}, {}),
    shown("Sci", kSci + "12345.678=", {{1, right("1.2345678E4")}}, {{kNotation, {1}}, {kContext, {0}}}),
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
    shown("SciFix3", kSci + fix(3) + "12345.678=", {{1, right("1.235E4")}}, {{kNotation, {1}}, {kDecimals, {3}}}),
    shown("EngFix2", kEng + fix(2) + "12345.678=", {{1, right("12.35E3")}}, {{kNotation, {3}}, {kDecimals, {2}}}),
    shown("EngFix2Tenth", kEng + fix(2) + ".1=", {{1, right("100.00E-3")}}, {}),
    shown("FloatAfterFix", fix(2) + kFloat + "12345.678=", {{1, right("12345.678")}}, {{kDecimals, {0xFF}}}),
    shown("NormAfterSci", kSci + kNorm + "12345.678=", {{1, right("12345.678")}}, {{kNotation, {0}}}),
    shown("SciThenEngThenSci", kSci + kEng + kSci + "12345.678=", {{1, right("1.2345678E4")}}, {{kNotation, {1}}}),
    // A setting changes the display of what is shown next, not of what is shown already.
    shown("EarlierResultsKeepTheirForm", "2/3=" + fix(2) + "2/3=",
          {{1, right(".6666666667")}, {3, right(".67")}}),
};
INSTANTIATE_TEST_SUITE_P(Mode, Settings, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// RANGE rows in function mode: Xmin, Xmax, Xscl, Ymin, Ymax, Yscl, Xres; the cursor starts on Xmin.
std::string range_row(int row) {
  std::string s = "{F2}";
  for (int i = 0; i < row; ++i) s += "{S-Down}";
  return s;
}

const Case kEditorCases[] = {
    {"XminStored", range_row(0) + "5=", {}, {{0x0677, {0x80, 0x50, 0, 0, 0, 0, 0, 0}}}},
    {"XmaxNegativeStored", range_row(1) + "{key (-)}3=", {}, {{0x067F, {0x80, 0x30, 0, 0, 0, 0, 0, 0x08}}}},
    // The value field takes digits, point, EE and negation only: "*" is ignored.
    {"XsclTakesOnlyNumberKeys", range_row(2) + "2*3=", {}, {{0x0687, {0x81, 0x23, 0, 0, 0, 0, 0, 0}}}},
    {"YmaxStored", range_row(4) + "25=", {}, {{0x0697, {0x81, 0x25, 0, 0, 0, 0, 0, 0}}}},
    // Xmin to Ymax are rounded to 10 significant digits; Xscl and Yscl are stored as they are.
    {"XminRoundedToTenDigits", range_row(0) + "12345678905=", {}, {{0x0677, {0x8A, 0x12, 0x34, 0x56, 0x78, 0x91, 0, 0}}}},
    {"YminRoundedToTenDigits", range_row(3) + "12345678904=", {}, {{0x068F, {0x8A, 0x12, 0x34, 0x56, 0x78, 0x90, 0, 0}}}},
    {"XsclStoredAsTyped", range_row(2) + "12345678905=", {}, {{0x0687, {0x8A, 0x12, 0x34, 0x56, 0x78, 0x90, 0x50, 0}}}},
    {"XresEightStored", range_row(6) + "8=", {}, {{0x06A7, {0x80, 0x80}}, {kContext, {4}}}},
    {"XresNineRefused", range_row(6) + "9=",
     {}, {{0x06A7, {0x80, 0x10}}, {kContext, {kErrorMenu}}, {kLastError, {0x96}}}},
    {"XresZeroRefused", range_row(6) + "0=",
     {}, {{0x06A7, {0x80, 0x10}}, {kContext, {kErrorMenu}}, {kLastError, {0x96}}}},
    {"XresNotAnIntegerRefused", range_row(6) + "1.5=",
     {}, {{0x06A7, {0x80, 0x10}}, {kContext, {kErrorMenu}}, {kLastError, {0x96}}}},
    {"XresNegativeRefused", range_row(6) + "{key (-)}2=",
     {}, {{0x06A7, {0x80, 0x10}}, {kContext, {kErrorMenu}}, {kLastError, {0x96}}}},
    // The same rule when Xres is stored from the home screen (VARS, RNG, item 7).
    {"XresStoredFromHome", "2{key STO}{key VARS}{S-Right}{S-Right}{S-Right}{S-Right}7=",
     {}, {{0x06A7, {0x80, 0x20}}, {kContext, {0}}}},
    {"XresNineRefusedFromHome", "9{key STO}{key VARS}{S-Right}{S-Right}{S-Right}{S-Right}7=",
     {}, {{0x06A7, {0x80, 0x10}}, {kContext, {kErrorMenu}}, {kLastError, {0x96}}}},
    {"YFactOneStored", "{key ZOOM}4{S-Down}{key CLEAR}1=", {}, {{0x06C7, {0x80, 0x10}}}},
    {"XFactBelowOneRefused", "{key ZOOM}4.5=",
     {}, {{0x06BF, {0x80, 0x40}}, {kContext, {kErrorMenu}}, {kLastError, {0x96}}}},
    {"YFactTwoStored", "{key ZOOM}4{S-Down}2=", {}, {{0x06C7, {0x80, 0x20}}, {0x06BF, {0x80, 0x40}}}},
    {"ValueStoredOnLeaving", range_row(3) + "7{key 2nd}{key CLEAR}",
     {}, {{0x068F, {0x80, 0x70, 0, 0, 0, 0, 0, 0}}, {kContext, {0}}}},
    {"YEqualsStoresTheFunction", "{F1}{key X|T}+1{key 2nd}{key CLEAR}",
     {}, {{0x1CC7, {0x70, 0x26, 0x11}}, {0x1CB1, {0xC7, 0x1C, 0xCA, 0x1C}}, {0x1CA7, {1, 0}}}},
};
INSTANTIATE_TEST_SUITE_P(Editors, Settings, ::testing::ValuesIn(kEditorCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

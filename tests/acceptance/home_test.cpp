// The home screen between entries: ENTER on an empty line, a key that continues with Ans, the
// error menu's codes.
#include <gtest/gtest.h>

#include "case_table.h"

using namespace acceptance;

namespace {

constexpr int kContext = 0x0347;
constexpr int kLastError = 0x1149;
constexpr int kAns = 0x0D61;
constexpr int kLetterB = 0x06E1 + 8;

Case shown(const char* name, const std::string& keys, std::vector<std::pair<int, std::string>> text,
           std::vector<RamBytes> ram = {}) {
  return Case{name, keys, {}, std::move(ram), std::move(text)};
}

class Home : public ::testing::TestWithParam<Case> {};

TEST_P(Home, ShowsAndStores) { check_case(GetParam()); }

const Case kCases[] = {
    shown("EnterAfterClearRepeatsTheLastEntry", "2*3={key CLEAR}=", {{0, right("6")}, {1, "█"}},
          {{kAns, {0x80, 0x60}}}),
    shown("OperatorAfterClearContinuesWithAns", "5={key CLEAR}+1=", {{0, "Ans+1"}, {1, right("6")}}),
    shown("SquareFirstContinuesWithAns", "3={key X^2}=", {{2, "Ans²"}, {3, right("9")}}, {{kAns, {0x80, 0x90}}}),
    shown("StoreFirstStoresAns", "2={key STO}b=", {{2, "Ans→B"}, {3, right("2")}}, {{kLetterB, {0x80, 0x20}}}),
    // The negation sign starts a new entry: alone it is a syntax error.
    shown("NegationFirstIsNotAnOperator", "7={key (-)}=", {{2, "-"}}, {{kContext, {9}}, {kLastError, {0x86}}}),
    shown("EnterRepeatsAFailingEntry", "1/0=2=", {}, {{kContext, {9}}, {kLastError, {0x82}}}),
    shown("SquareRootOfANegativeNumber", "{F6}{key X^2}{key (-)}4=", {}, {{kContext, {9}}, {kLastError, {0x83}}}),
    shown("LogOfZero", "{key LOG}0=", {}, {{kContext, {9}}, {kLastError, {0x84}}}),
    shown("OverflowingProduct", "9{key EE}99*10=", {}, {{kContext, {9}}, {kLastError, {0x81}}}),
    shown("SecondPointIsASyntaxError", "1.2.3=", {}, {{kContext, {9}}, {kLastError, {0x86}}}),
    shown("LargeExponentEntered", "10{key EE}99=", {}, {{kContext, {9}}, {kLastError, {0x81}}}),
    shown("DigitsBeyondThirteenAreDropped", "12345678901234567=", {{1, "7"}, {2, right("1.23456789E16")}},
          {{kAns, {0x90, 0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x30}}}),
    shown("EnteredTinyNumberIsZero", ".1{key EE}{key (-)}99=", {{1, right("0")}}, {{kAns, {0x80, 0x00}}}),
};
INSTANTIATE_TEST_SUITE_P(Entries, Home, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The home screen between entries: ENTER on an empty line, a key that continues with Ans, the
// error menu's codes, the longest entry the line takes.
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/base/error.h"
#include "core/memory/ram_map.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
using vexa::ram::kLastError;
constexpr int kAns = vexa::ram::kAnsReal;
constexpr int kLetterB = vexa::ram::kLetterVars + 8;
using vexa::ram::kEditCursor;
constexpr int kEntry = vexa::ram::kEntryLine;
using vexa::ram::kLastEntry;  // its length, then its tokens
constexpr uint8_t kTok2 = 0x12, kTokPlus = 0x26;

std::string repeated(const std::string& keys, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += keys;
  return s;
}

// 126 tokens "1+1+...1+": one more token fills the entry line, which holds as many tokens as
// the last-entry store (127).
const std::string kOnesAndPluses = repeated("1+", 63);

Case shown(const char* name, const std::string& keys, std::vector<std::pair<int, std::string>> text,
           std::vector<RamBytes> ram = {}) {
  return Case{name, keys, {}, std::move(ram), std::move(text)};
}

class Home : public ::testing::TestWithParam<Case> {};

TEST_P(Home, ShowsAndStores) { check_case(GetParam()); }

const Case kCases[] = {
    shown("EnterAfterClearRepeatsTheLastEntry", "2*3={key CLEAR}=", {{0, right("6")}, {1, "█"}},
          {{kAns, {0x80, 0x60}}}),
    shown("OperatorAfterClearContinuesWithAns",
          "5={key CLEAR}+1=", {{0, "Ans+1"}, {1, right("6")}}),
    shown("SquareFirstContinuesWithAns", "3={key X^2}=", {{2, "Ans²"}, {3, right("9")}},
          {{kAns, {0x80, 0x90}}}),
    shown("StoreFirstStoresAns", "2={key STO}b=", {{2, "Ans→B"}, {3, right("2")}},
          {{kLetterB, {0x80, 0x20}}}),
    // The negation sign starts a new entry: alone it is a syntax error.
    shown("NegationFirstIsNotAnOperator", "7={key (-)}=", {{2, "-"}},
          {{kContext, {9}}, {kLastError, {vexa::err::kSyntax}}}),
    shown("EnterRepeatsAFailingEntry", "1/0=2=", {},
          {{kContext, {9}}, {kLastError, {vexa::err::kDivideByZero}}}),
    shown("SquareRootOfANegativeNumber", "{F6}{key X^2}{key (-)}4=", {},
          {{kContext, {9}}, {kLastError, {vexa::err::kNegativeRoot}}}),
    shown("LogOfZero", "{key LOG}0=", {}, {{kContext, {9}}, {kLastError, {vexa::err::kDomain}}}),
    shown("OverflowingProduct", "9{key EE}99*10=", {},
          {{kContext, {9}}, {kLastError, {vexa::err::kOverflow}}}),
    shown("SecondPointIsASyntaxError", "1.2.3=", {},
          {{kContext, {9}}, {kLastError, {vexa::err::kSyntax}}}),
    shown("LargeExponentEntered", "10{key EE}99=", {},
          {{kContext, {9}}, {kLastError, {vexa::err::kOverflow}}}),
    shown("DigitsBeyondThirteenAreDropped",
          "12345678901234567=", {{1, "7"}, {2, right("1.23456789E16")}},
          {{kAns, {0x90, 0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x30}}}),
    shown("EnteredTinyNumberIsZero", ".1{key EE}{key (-)}99=", {{1, right("0")}},
          {{kAns, {0x80, 0x00}}}),
    // The 3 after the 127th token is not taken: what runs is what ENTER on an empty line runs
    // again, 63 + 2 both times.
    shown("FullEntryLineRefusesTheNextToken", kOnesAndPluses + "23", {},
          {{kEditCursor, {0x9F, 0x0F}}, {kEntry + 126, {kTok2}}}),
    shown("FullEntryRepeatsExactly", kOnesAndPluses + "23==", {{5, right("65")}, {6, right("65")}},
          {{kLastEntry, {127}}, {kLastEntry + 127, {kTok2}}, {kAns, {0x81, 0x65}}}),
    shown("FullEntryIsRecalledWhole", kOnesAndPluses + "23={key 2nd}{key ENTER}",
          {{7, "1+1+1+1+1+1+1+2█"}},
          {{kEditCursor, {0x9F, 0x0F}}, {kEntry + 125, {kTokPlus, kTok2}}}),
    // The second + of "...1++" (the 127th token) is the syntax error; go-to shows the whole
    // entry that ran, the cursor on that + (the ) typed after it was not taken).
    shown("GotoAfterAFullEntryKeepsItsLastToken", kOnesAndPluses + "+)=1", {{7, "1+1+1+1+1+1+1+█"}},
          {{kContext, {0}}, {kEditCursor, {0x9E, 0x0F}}, {kEntry + 126, {kTokPlus}}}),
};
INSTANTIATE_TEST_SUITE_P(Entries, Home, ::testing::ValuesIn(kCases), vexa::test::kCaseName);

}  // namespace

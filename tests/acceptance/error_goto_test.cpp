// Go-to from the error menu when the error lies inside a Y= function that an entry referenced:
// the Y= editor opens on that function with the cursor on the failing token, the token just
// before the place where evaluation stopped (the same rule as for a home entry).
#include <gtest/gtest.h>

#include "case_table.h"
#include "core/memory/ram_map.h"
#include "support/case_name.h"

using namespace vexa::test;

namespace {

using vexa::ram::kContext;
using vexa::ram::kEditItem;
using vexa::ram::kEditStart;
using vexa::ram::kFunctionArea;  // Y1's text starts here
constexpr uint8_t kFunctionEditor = 3;

// Stores `text` as function `n` (1-4) with "text"->Yn on the home screen.
std::string store_function(const std::string& text, int n) {
  return "\"" + text + "\"{key STO}{F6}{key VARS}" + std::to_string(n) + "=";
}

// The keys that evaluate Y1 on the home screen, fail, and choose Goto.
const std::string kRunY1AndGoTo = "{F6}{key VARS}1=1";

// The edit descriptor after go-to: start, cursor (the failing token is the one after it). The
// text rows show the cursor's block over that token.
RamBytes cursor_at(int function_start, int offset) {
  int cursor = function_start + offset;
  return {kEditStart, {static_cast<uint8_t>(function_start), static_cast<uint8_t>(function_start >> 8),
                       static_cast<uint8_t>(cursor), static_cast<uint8_t>(cursor >> 8)}};
}

class GotoInFunction : public ::testing::TestWithParam<Case> {};

TEST_P(GotoInFunction, OpensTheFunctionOnTheFailingToken) { check_case(GetParam()); }

const Case kCases[] = {
    // The division by zero is found at the end of the text: the cursor is on its last token.
    {"DivisionByZeroInY1", store_function("1+1/0", 1) + kRunY1AndGoTo, {},
     {{kContext, {kFunctionEditor}}, {kEditItem, {0}}, cursor_at(kFunctionArea, 4)},
     {{0, ":Y1=1+1/█"}}},
    // Y1 ends where Y2 begins: the error at Y1's end still belongs to Y1.
    {"ErrorAtTheEndOfY1BeforeY2", store_function("X", 2) + store_function("1+1/0", 1) + kRunY1AndGoTo, {},
     {{kContext, {kFunctionEditor}}, {kEditItem, {0}}, cursor_at(kFunctionArea, 4)},
     {{0, ":Y1=1+1/█"}, {1, ":Y2=X"}}},
    // A syntax error in the middle: the cursor is on the ) that cannot stand there.
    {"SyntaxErrorInsideY1", store_function("5+)*2", 1) + "2+" + kRunY1AndGoTo, {},
     {{kContext, {kFunctionEditor}}, {kEditItem, {0}}, cursor_at(kFunctionArea, 2)},
     {{0, ":Y1=5+█*2"}}},
    // An error in Y2 reached through Y1 = Y2: the innermost function is opened.
    {"ErrorInAFunctionThatAFunctionReferences",
     store_function("2^", 2) + store_function("{F6}{key VARS}2", 1) + kRunY1AndGoTo, {},
     {{kContext, {kFunctionEditor}}, {kEditItem, {1}}, cursor_at(kFunctionArea + 1, 1)},
     {{0, ":Y1=Y2"}, {1, ":Y2=2█"}}},
};
INSTANTIATE_TEST_SUITE_P(Functions, GotoInFunction, ::testing::ValuesIn(kCases),
                         vexa::test::kCaseName);

}  // namespace

// Values and errors of expressions: precedence, implicit multiplication, postfix operators,
// statements, Ans, stack limits.
#include <string>

#include "eval_test_util.h"

namespace evaltest {
namespace {

struct Case {
  const char* text;
  const char* value;
};

class ExpressionValues : public EvalTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ExpressionValues, Evaluate) {
  set_var(ram::letter_var(tok::kX), "2");
  EXPECT_EQ(value_of(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, ExpressionValues,
    ::testing::Values(Case{"2+3", "5"}, Case{"1/3", ".3333333333333"}, Case{"2/3", ".6666666666667"},
                      Case{"2^3^2", "64"}, Case{"~2^2", "-4"}, Case{"2+3*4", "14"}, Case{"(2+3)*4", "20"},
                      Case{"2*3^2", "18"}, Case{"2-3-4", "-5"}, Case{"8/4/2", "1"}, Case{"2^~1", ".5"},
                      Case{"{abs}~3", "3"}, Case{"2<3+1", "1"}, Case{"1=1+0", "1"}, Case{"3{<>}3", "0"},
                      Case{"2{<=}2", "1"}, Case{"3{>=}4", "0"}, Case{"5>2=1", "1"}, Case{"1-2<0", "1"},
                      Case{"((((2))))", "2"}, Case{"(2", "2"}, Case{"2*(3+(4", "14"}));

INSTANTIATE_TEST_SUITE_P(
    ImplicitMultiplication, ExpressionValues,
    ::testing::Values(Case{"2(3)", "6"}, Case{"4{sqrt}4", "8"}, Case{"{sqrt}4^2", "4"}, Case{"3X^2", "12"},
                      Case{"1/2X", ".25"}, Case{"2(3)(4)", "24"}, Case{"(2)(3)", "6"},
                      Case{"2(3+4)5", "70"}, Case{"2{pi}", "6.28318530718"}, Case{"{pi}2", "6.28318530718"},
                      Case{"X2", "4"}, Case{"XX", "4"}, Case{"2^3(2)", "16"}, Case{"~X^2", "-4"},
                      Case{"(1+1)X^3", "16"}));

INSTANTIATE_TEST_SUITE_P(
    PostfixAndNumbers, ExpressionValues,
    ::testing::Values(Case{"3{^2}{^2}", "81"}, Case{"5{!}", "120"}, Case{"2{^-1}", ".5"}, Case{"2{^3}", "8"},
                      Case{"~2{^2}", "-4"}, Case{"(~2){^2}", "4"}, Case{"2X{^2}", "8"}, Case{"2#3", "2000"},
                      Case{"#3", "1000"}, Case{"1.5#~2", ".015"}, Case{"0{!}", "1"}, Case{"2^10", "1024"},
                      Case{"{ln}1", "0"}, Case{"{log}100", "2"}, Case{"{10^}3", "1000"}, Case{"{cbrt}27", "3"},
                      Case{"{Int}~2.5", "-3"}, Case{"{IPart}~2.5", "-2"}, Case{"{FPart}~2.5", "-.5"}));

INSTANTIATE_TEST_SUITE_P(
    Statements, ExpressionValues,
    ::testing::Values(Case{"1+2:3+4", "7"}, Case{"1+2:{Ans}*2", "6"}, Case{"2:", "2"}, Case{"", "no value"},
                      Case{":", "no value"}, Case{"5{->}A:A+1", "6"}, Case{"5{->}A", "5"}, Case{"2+3{->}A", "5"},
                      Case{"(4{->}A", "4"}));

struct ErrorCase {
  const char* text;
  int code;
};

class ExpressionErrors : public EvalTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ExpressionErrors, Raise) { EXPECT_EQ(run(GetParam().text), GetParam().code) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(
    Syntax, ExpressionErrors,
    ::testing::Values(ErrorCase{")", err::kSyntax}, ErrorCase{"2)", err::kSyntax},
                      ErrorCase{"(2))", err::kSyntax}, ErrorCase{"2+", err::kSyntax},
                      ErrorCase{"+2", err::kSyntax}, ErrorCase{"(", err::kSyntax},
                      ErrorCase{"2*(", err::kSyntax}, ErrorCase{"2{->}A+1", err::kSyntax},
                      ErrorCase{"2{->}5", err::kSyntax}, ErrorCase{"2{->}", err::kSyntax},
                      ErrorCase{"2{->}A B", err::kSyntax}, ErrorCase{"2{->}A(1)", err::kSyntax},
                      ErrorCase{"2{->}A{^2}", err::kSyntax}, ErrorCase{"(2{->}A)", err::kSyntax},
                      ErrorCase{"2,3", err::kSyntax}, ErrorCase{"(2,3)", err::kSyntax},
                      ErrorCase{"{^2}", err::kSyntax}, ErrorCase{"2+{^2}", err::kSyntax},
                      ErrorCase{"2{'}", err::kSyntax}, ErrorCase{"{?}", err::kSyntax},
                      ErrorCase{"{Box}", err::kSyntax}, ErrorCase{"{Reset}", err::kSyntax},
                      ErrorCase{"{RegEQ}", err::kSyntax}, ErrorCase{"2{Rad}", err::kSyntax},
                      ErrorCase{"{Rad}2", err::kSyntax}, ErrorCase{"{sqrt}", err::kSyntax},
                      ErrorCase{"2..3", err::kSyntax}, ErrorCase{"2~3", err::kSyntax},
                      ErrorCase{"1:2+", err::kSyntax}));

INSTANTIATE_TEST_SUITE_P(Arithmetic, ExpressionErrors,
                         ::testing::Values(ErrorCase{"1/0", err::kDivideByZero},
                                           ErrorCase{"{sqrt}~4", err::kNegativeRoot},
                                           ErrorCase{"9#99*10", err::kOverflow},
                                           ErrorCase{"{ln}0", err::kDomain},
                                           ErrorCase{"0^0", err::kDomain},
                                           ErrorCase{"70{!}", err::kOverflow},
                                           ErrorCase{"2+1/(1-1)", err::kDivideByZero}));

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(EvalTest, ThirtyOpenParenthesesAreAcceptedAndThirtyOneOverflow) {
  EXPECT_EQ(value_of(repeat("(", 30) + "2"), "2");
  EXPECT_EQ(run(repeat("(", 31) + "2"), err::kStackOverflow);
  EXPECT_EQ(value_of(repeat("(", 30) + "2" + repeat(")", 30)), "2");
}

TEST_F(EvalTest, TwelvePendingValuesAreAcceptedAndThirteenOverflow) {
  // Each group pushes three values (before =, + and *) behind a parenthesis.
  std::string twelve = repeat("1=1+1*(", 4) + "1";
  EXPECT_EQ(value_of(twelve), "1");
  EXPECT_EQ(run(repeat("1=1+1*(", 4) + "1+1"), err::kStackOverflow);
}

TEST_F(EvalTest, DeepNestingNeverMixesOperatorsWithPendingValues) {
  // 2*(2*(...(2 keeps k values and 2k operators pending. The operator stack (30 bytes from
  // ram::kEvalOperatorStack) runs 8 bytes into the value stack (96 bytes from
  // ram::kEvalValueStack), so the two share 118 bytes: 8 for each value and 1 for each operator. k
  // groups take 10k bytes, so 11 fit and the 12th overflows although neither stack alone is full.
  for (int k = 1; k <= 15; ++k) {
    std::string text = repeat("2*(", k) + "2";
    std::string expected = k <= 11 ? std::to_string(1 << (k + 1)) : error_text<err::kStackOverflow>;
    EXPECT_EQ(value_of(text), expected) << k;
  }
}

// A comma leaves its argument pending with no operator after it, so an argument list can be
// the push that goes past a limit: the 13th pending value, or a 12th value that no longer fits
// beside the operators in the 118 bytes the two stacks share (8 a value, 1 an operator).
TEST_F(EvalTest, ACommaMeetsTheStackLimitsToo) {
  // Two arguments waiting in each of six RowSwap( lists, and a 13th in a seventh.
  EXPECT_EQ(run(repeat("{RowSwap(}1,1,", 6) + "{RowSwap(}1,1,1)" + repeat(")", 6)),
            err::kStackOverflow);
  // 12 parentheses and two runs of five values behind = + * nCr ^ and a parenthesis: 10 values
  // and 24 operators; RowSwap( then waits with an 11th value and a 12th that does not fit.
  EXPECT_EQ(
      run(repeat("(", 12) + repeat("1=1+1*1{nCr}1^(", 2) + "{RowSwap(}1,1,1)" + repeat(")", 14)),
      err::kStackOverflow);
}

TEST_F(EvalTest, EveryStatementValueBecomesAns) {
  ASSERT_EQ(run("7:{Rad}"), 0);
  EXPECT_FALSE(flag(flags::kValuePending));
  EXPECT_EQ(text_of(ram::kAnsReal), "7");
  ASSERT_EQ(run("{Ans}+1"), 0);
  EXPECT_EQ(text_of(ram::kAnsReal), "8");
}

TEST_F(EvalTest, BreakRequestStopsTheEvaluation) {
  set_flag(flags::kBreak);
  EXPECT_EQ(run("2+3"), err::kBreak);
  // The request stays for the loop that started the evaluation.
  EXPECT_TRUE(flag(flags::kBreak));
}

TEST_F(EvalTest, StacksAreEmptyAfterEveryStatement) {
  ASSERT_EQ(run("1+(2*(3-4)):2^(3+1"), 0);
  EXPECT_EQ(ram_byte(ram::kEvalValueCount), 0);
  EXPECT_EQ(ram_byte(ram::kEvalOperatorCount), 0);
  EXPECT_EQ(ram_byte(ram::kEvalCommaCount), 0);
}

}  // namespace
}  // namespace evaltest

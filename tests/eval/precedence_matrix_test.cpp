// Which of two operators binds more strongly, for every pair of operator classes: relations,
// + -, * /, nCr nPr, the implicit multiplication before a parenthesis or function, prefix
// functions, the implicit multiplication before a number or variable, ^, and the postfix
// operators. Each expression gives one value when the two operators bind as they must and
// another (in the comment) when they bind the other way round or alike; where the weaker
// operator can stand on either side, both sides are tried.
#include "eval_test_util.h"

namespace evaltest {
namespace {

struct Case {
  const char* text;
  const char* value;
  const char* other;  // what the other order would give
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.text; }

class PrecedenceMatrix : public EvalTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    EvalTest::SetUp();
    set_var(ram::letter_var(tok::kX), "2");
    // A factor for which the rounding of 13-digit products tells (B*3)*3 from B*(3*3):
    // B*3 = 29.999999999997 rounds to 30, B*9 = 89.999999999991 rounds down.
    set_var(ram::letter_var(tok::kB), "9.999999999999");
  }
};

TEST_P(PrecedenceMatrix, BindsInTheRightOrder) {
  EXPECT_EQ(value_of(GetParam().text), GetParam().value)
      << GetParam().text << " (the other order gives " << GetParam().other << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Relations, PrecedenceMatrix,
    ::testing::Values(Case{"3=1+2", "1", "2"}, Case{"2+2=4", "1", "2"},
                      Case{"2=1*2", "1", "0"}, Case{"2*3=6", "1", "0"},
                      Case{"10=5{nCr}2", "1", "0"}, Case{"5{nCr}2=3", "0", "1"},
                      Case{"6=2(3)", "1", "0"}, Case{"2(3)=6", "1", "0"},
                      Case{"{sqrt}4=2", "1", "0"}, Case{"~1<0", "1", "0"},
                      Case{"4=2X", "1", "0"}, Case{"2X=4", "1", "0"},
                      Case{"8=2^3", "1", "0"}, Case{"2^3=9", "0", "1"},
                      Case{"4=2{^2}", "1", "0"},
                      // Equal classes group from the left.
                      Case{"3>2>1", "0", "1"}, Case{"1=2{->}A:A", "0", "2"}));

INSTANTIATE_TEST_SUITE_P(
    AddSubtract, PrecedenceMatrix,
    ::testing::Values(Case{"2*3+4", "10", "14"}, Case{"4-2*3", "-2", "6"},
                      Case{"1+5{nCr}2", "11", "15"}, Case{"5{nCr}2+1", "11", "10"},
                      Case{"1+2(3)", "7", "9"}, Case{"2(3)+1", "7", "8"},
                      Case{"{sqrt}4+5", "7", "3"}, Case{"~1+3", "2", "-4"},
                      Case{"1+2X", "5", "6"}, Case{"2X+1", "5", "6"},
                      Case{"1+2^3", "9", "27"}, Case{"2^3+1", "9", "16"},
                      Case{"1+2{^2}", "5", "9"}));

INSTANTIATE_TEST_SUITE_P(
    MultiplyDivide, PrecedenceMatrix,
    ::testing::Values(Case{"2*5{nCr}2", "20", "45"}, Case{"5{nCr}2*2", "20", "5"},
                      Case{"3*4{nPr}2", "36", "132"}, Case{"60/5{nPr}2", "3", "132"},
                      Case{"1/2(4)", ".125", "2"}, Case{"3(1)/3", "1", ".9999999999999"},
                      Case{"1/2{sqrt}4", ".25", "1"}, Case{"{sqrt}4*4", "8", "4"},
                      Case{"3X/6", "1", ".9999999999999"}, Case{"3^2*2", "18", "81"},
                      Case{"2*3{^2}", "18", "36"}));

INSTANTIATE_TEST_SUITE_P(
    Combinatorial, PrecedenceMatrix,
    ::testing::Values(Case{"6{nCr}1(2)", "15", "12"}, Case{"2(3){nCr}2", "15", "6"},
                      Case{"{sqrt}16{nCr}2", "6", "10.95445115010"},
                      Case{"6{nCr}1X", "15", "12"}, Case{"2X{nCr}2", "6", "2"},
                      Case{"6{nPr}1X", "30", "12"},
                      Case{"5{nCr}2^2", "5", "100"}, Case{"2^2{nCr}2", "6", "2"},
                      Case{"5{nCr}2{!}", "10", "3628800"},
                      // Equal classes group from the left.
                      Case{"5{nCr}2{nCr}2", "45", "5"}, Case{"5{nPr}2{nCr}2", "190", "5"}));

INSTANTIATE_TEST_SUITE_P(
    ImplicitBeforeParenthesisOrFunction, PrecedenceMatrix,
    ::testing::Values(Case{"{sqrt}4(4)", "8", "4"}, Case{"3(3)9.999999999999", "90", "89.99999999999"},
                      Case{"B3(3)", "90", "89.99999999999"}, Case{"2(3)^2", "18", "36"},
                      Case{"2^2(3)", "12", "64"}, Case{"2^2{sqrt}9", "12", "64"},
                      Case{"2(3){^2}", "18", "36"}));

INSTANTIATE_TEST_SUITE_P(PrefixFunctions, PrecedenceMatrix,
                         ::testing::Values(Case{"{sqrt}8X", "4", "5.656854249492"},
                                           Case{"~2^2", "-4", "4"}, Case{"{10^}1^3", "10", "1000"},
                                           Case{"~2{^2}", "-4", "4"},
                                           Case{"~3{!}", "-6", error_text<err::kDomain>}));

INSTANTIATE_TEST_SUITE_P(
    ImplicitBeforeOperandPowerPostfix, PrecedenceMatrix,
    ::testing::Values(Case{"3X^2", "12", "36"}, Case{"2^2X", "8", "16"}, Case{"2X{^2}", "8", "16"},
                      Case{"2^3{^2}", "512", "64"}, Case{"2^3{!}", "64", "40320"}));

// Each operator of a class against the class above it and against its class mates, so that one
// operator moved to another class shows too.
INSTANTIATE_TEST_SUITE_P(
    EveryOperator, PrecedenceMatrix,
    ::testing::Values(Case{"3{<>}1+2", "0", "3"}, Case{"2<1+2", "1", "2"}, Case{"3{<=}1+1", "0", "1"},
                      Case{"2>1+2", "0", "3"}, Case{"2{>=}1+2", "0", "3"}, Case{"1<2=1", "1", "0"},
                      Case{"3{>=}3>2", "0", "1"}, Case{"3<2=0", "1", "0"}, Case{"3=3{<>}2", "1", "0"},
                      Case{"3=3<2", "1", "0"}, Case{"3=3{<=}2", "1", "0"}, Case{"3=3>0", "1", "0"},
                      Case{"3=3{>=}1", "1", "0"}, Case{"5-2+1", "4", "2"}, Case{"2-1*3", "-1", "3"},
                      Case{"8/4*2", "4", "1"}, Case{"8/2-1", "3", "8"}, Case{"8/2{nCr}2", "8", "6"},
                      Case{"2*3-1", "5", "4"}, Case{"5{nCr}2{nPr}2", "90", "10"},
                      Case{"6{nPr}1(2)", "30", "12"}, Case{"5{nPr}2*2", "40", "120"},
                      Case{"2*5{nPr}2", "40", "90"}));

// A comma completes the argument before it, whatever classes are pending in it, down to the
// argument list; a pending STO cannot be completed.
INSTANTIATE_TEST_SUITE_P(
    Comma, PrecedenceMatrix,
    ::testing::Values(Case{"{Round(}1=1,0)", "1", error_text<err::kSyntax>},
                      Case{"{Round(}2<1+2,0)", "1", error_text<err::kSyntax>},
                      Case{"{Round(}2+3*4^2,0)", "50", error_text<err::kSyntax>},
                      Case{"{Round(}{sqrt}4(3),0)", "6", error_text<err::kSyntax>},
                      Case{"{Round(}2{->}A,0)", error_text<err::kSyntax>, "2"}));

}  // namespace
}  // namespace evaltest

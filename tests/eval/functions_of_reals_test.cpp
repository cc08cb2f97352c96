// The elementary functions reached through the evaluator: prefix trigonometric functions,
// nCr and nPr, the angle marks, R>P( and P>R( with their variable stores.
#include "eval_test_util.h"

namespace evaltest {
namespace {

struct Case {
  const char* text;
  const char* value;
};

// value_of gives a failed evaluation back as its error text, so the domain error of ~1{nCr}2 fits
// the same table as the numeric results.
class RealFunctionValues : public EvalTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RealFunctionValues, Evaluate) { EXPECT_EQ(value_of(GetParam().text), GetParam().value) << GetParam().text; }

// Several rows pin down grouping as well as values: 2+5{nCr}2*2 is 2+(10*2) = 22, 5{nCr}1+1 is 5+1
// = 6 rather than 5{nCr}2 = 10, and 2^3{nCr}2 is 8{nCr}2 = 28.
INSTANTIATE_TEST_SUITE_P(
    Radians, RealFunctionValues,
    ::testing::Values(Case{"2{sin}0+1", "1"}, Case{"{sin}.5", ".4794255386042"},
                      Case{"{cos}0", "1"}, Case{"{tan}1", "1.557407724655"},
                      Case{"{arctan}1", ".7853981633974"}, Case{"{tanh}1", ".7615941559558"},
                      Case{"{sin}0{cos}0", "0"}, Case{"{sin}({pi}/2)", "1"},
                      Case{"90{(deg)}", "1.570796326795"}, Case{"2{(rad)}", "2"},
                      Case{"5{nCr}2", "10"}, Case{"5{nPr}2", "20"}, Case{"2+5{nCr}2*2", "22"},
                      Case{"5{nCr}1+1", "6"}, Case{"2^3{nCr}2", "28"},
                      Case{"~1{nCr}2", error_text<err::kDomain>}));

TEST_F(EvalTest, DegreeSettingReachesTheFunctionsAndTheMarks) {
  ASSERT_EQ(run("{Deg}"), 0);
  EXPECT_EQ(value_of("{sin}30"), ".5");
  EXPECT_EQ(value_of("{tan}45"), "1");
  // The mark names the unit of its operand and the result is in the current unit, so pi radians
  // become 180 here, while 30 with the degree mark stays 30.
  EXPECT_EQ(value_of("{pi}{(rad)}"), "180");
  EXPECT_EQ(value_of("30{(deg)}"), "30");
}

TEST_F(EvalTest, RectToPolarStoresRAndTheta) {
  EXPECT_EQ(value_of("{R>P(}1,1)"), "1.414213562373");
  EXPECT_EQ(text_of(ram::letter_var(tok::kR)), "1.414213562373");
  EXPECT_EQ(text_of(ram::letter_var(tok::kTheta)), ".7853981633974");
  // The point (-1,0) has radius 1, and adding 1 shows that the conversion's value can be used in a
  // larger expression. Theta must come out as pi, not 0.
  EXPECT_EQ(value_of("{R>P(}~1,0)+1"), "2");
  EXPECT_EQ(text_of(ram::letter_var(tok::kTheta)), "3.14159265359");
}

TEST_F(EvalTest, PolarToRectStoresXAndY) {
  ASSERT_EQ(run("{Deg}"), 0);
  EXPECT_EQ(value_of("{P>R(}2,30)"), "1.732050807569");
  EXPECT_EQ(text_of(ram::letter_var(tok::kX)), "1.732050807569");
  EXPECT_EQ(text_of(ram::letter_var(tok::kY)), "1");
}

TEST_F(EvalTest, CoordinateConversionsAreRefusedInsideNDerivAndFunctions) {
  EXPECT_EQ(value_of("{NDeriv(}{R>P(}X,1),1)"), error_text<err::kNotAllowed>);
  // The error leaves {NDeriv(} early, so the flag must be cleared on that path too, or later
  // entries would still count as inside it.
  EXPECT_FALSE(flag(flags::kInsideNDeriv));
  // Storing the text succeeds because it is not evaluated yet; the refusal comes only when {Y1} is
  // referenced.
  ASSERT_EQ(run("\"{P>R(}1,X)\"{->}{Y1}"), 0);
  EXPECT_EQ(value_of("{Y1}"), error_text<err::kNotAllowed>);
  EXPECT_EQ(value_of("{P>R(}1,0)"), "1") << "the same text at the top level";
}

}  // namespace
}  // namespace evaltest

// Multi-argument functions and element access: Round(, NDeriv(, {x}(i), [A](r, c).
#include "core/access/core_entry.h"
#include "core/memory/error_state.h"
#include "eval_test_util.h"

namespace evaltest {
namespace {

// Evaluates readable token text and compares the displayed result, or the error text in its place,
// with the expected string. The table-driven cases go through value_of, which puts the tokens into
// the entry line, evaluates them under a trap and formats W1. The other tests also read RAM
// afterwards, to check the argument buffer, the restored X and trap word, and the stored elements.
// Element access needs install_core_modules first, because the fixture removes the commands before
// every test.
struct Case {
  const char* text;
  const char* value;
};

class ArgumentValues : public EvalTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ArgumentValues, Evaluate) {
  // Both tables below count on X being 3; the fixture's reset has just wiped it.
  set_var(ram::letter_var(tok::kX), "3");
  EXPECT_EQ(value_of(GetParam().text), GetParam().value) << GetParam().text;
}

// Halves round away from zero: 2.5 gives 3 and ~2.5 gives -3. A list left open closes at the end
// of the text, as in 1.25,1. In the last case X/2 is 1.5, which rounds to 2, and 1+2*10 is 21.
INSTANTIATE_TEST_SUITE_P(
    Round, ArgumentValues,
    ::testing::Values(Case{"{Round(}{pi},2)", "3.14"}, Case{"{Round(}{pi})", "3.141592654"},
                      Case{"{Round(}2.5,0)", "3"}, Case{"{Round(}~2.5,0)", "-3"},
                      Case{"{Round(}{Round(}{pi},3),1)", "3.1"}, Case{"2{Round(}{pi},2)", "6.28"},
                      Case{"{Round(}1.25,1", "1.3"}, Case{"{Round(}{pi},9)", "3.141592654"},
                      Case{"{Round(}{pi},10)", error_text<err::kDomain>},
                      Case{"{Round(}{pi},1.5)", error_text<err::kDomain>},
                      Case{"{Round(}{pi},~1)", error_text<err::kDomain>},
                      Case{"{Round(}1,2,3)", error_text<err::kSyntax>},
                      Case{"{Round(})", error_text<err::kSyntax>},
                      Case{"{Round(}", error_text<err::kSyntax>},
                      Case{"{Round(}1,)", error_text<err::kSyntax>},
                      Case{"{Round(}(1,2))", error_text<err::kSyntax>},
                      Case{"1+{Round(}X/2,0)*10", "21"}));

// The derivative is the symmetric quotient (f(X+h)-f(X-h))/(2h). For 2X+Round(X,0) with h = 1 that
// is (12-6)/2 = 3, and h = 0 divides by zero. Two levels of nesting work and a third overflows.
INSTANTIATE_TEST_SUITE_P(NDeriv, ArgumentValues,
                         ::testing::Values(Case{"{NDeriv(}X^2,.001)", "6"},
                                           Case{"{NDeriv(}{NDeriv(}X^3,.1),.1)", "18"},
                                           Case{"{NDeriv(}2X+{Round(}X,0),1)", "3"},
                                           Case{"1+{NDeriv(}X{^2},1)*2", "13"},
                                           Case{"{NDeriv(}X^2,0)", error_text<err::kDivideByZero>},
                                           Case{"{NDeriv(}X^2)", error_text<err::kSyntax>},
                                           Case{"{NDeriv(}X^2", error_text<err::kSyntax>},
                                           Case{"{NDeriv(}(X,1)", error_text<err::kSyntax>},
                                           Case{"{NDeriv(}X,1,2)", error_text<err::kSyntax>},
                                           Case{"{NDeriv(},1)", error_text<err::kSyntax>},
                                           Case{"{NDeriv(}{NDeriv(}{NDeriv(}X,1),1),1)",
                                                error_text<err::kStackOverflow>}));

TEST_F(EvalTest, ArgumentBufferHoldsTheLastArgumentFirst) {
  ASSERT_EQ(run("{Round(}7,2)"), 0);
  EXPECT_EQ(text_of(ram::kArgumentBuffer), "2");
  EXPECT_EQ(text_of(ram::kArgumentBuffer + ram::kRealSize), "7");
  // An inner list takes its own arguments off before the outer list closes.
  ASSERT_EQ(run("{Round(}{Round(}5.55,1),{Round(}1.2,0))"), 0);
  // The inner lists leave 5.6 and 1, which then become the outer arguments, so the buffer ends up
  // holding the outer list.
  EXPECT_EQ(text_of(W1), "5.6");
  EXPECT_EQ(text_of(ram::kArgumentBuffer), "1");
  EXPECT_EQ(text_of(ram::kArgumentBuffer + ram::kRealSize), "5.6");
}

TEST_F(EvalTest, NDerivRestoresXAndItsStateAfterAnError) {
  int x = ram::letter_var(tok::kX);
  set_var(x, ".5");
  // With step 1 the lower point is .5-1 = -.5, so the root fails while X holds a shifted value.
  EXPECT_EQ(value_of("{NDeriv(}{sqrt}X,1)"), error_text<err::kNegativeRoot>);
  EXPECT_EQ(text_of(x), ".5");
  EXPECT_FALSE(flag(flags::kInsideNDeriv));
  EXPECT_EQ(g_ram[ram::kNDerivNesting], 0);
  // Step .25 stays in range: (sqrt(.75)-sqrt(.25))/.5 is about .73205.
  EXPECT_EQ(value_of("{NDeriv(}{sqrt}X,.25)"), ".7320508075688");
  EXPECT_EQ(text_of(x), ".5");
}

TEST_F(EvalTest, NDerivHandsItsErrorOnToTheGraphsTrap) {
  int x = ram::letter_var(tok::kX);
  set_var(x, ".5");
  int end = put_entry(tokens("{NDeriv(}{sqrt}X,1)"));
  // evaluate_text is called directly because run would arm a trap of its own around it.
  EXPECT_FALSE(eval_ignoring_math_errors([&] { evaluate_text(ram::kEntryLine, end); }));
  EXPECT_EQ(g_ram[ram::kLastError], err::kNegativeRoot);
  EXPECT_EQ(text_of(x), ".5");
  EXPECT_FALSE(flag(flags::kInsideNDeriv));
  EXPECT_EQ(ram_word(ram::kErrorTrapPos), 0);
  // A syntax error is not the graph's to swallow: it goes on to the next trap out.
  end = put_entry(tokens("{NDeriv(}X+,1)"));
  // The body's 0 would come back if the syntax error were swallowed.
  EXPECT_EQ(with_error_trap(
                [&] {
                  eval_ignoring_math_errors([&] { evaluate_text(ram::kEntryLine, end); });
                  return 0;
                },
                [](uint8_t code) { return int{code}; }),
            err::kSyntax);
}

TEST_F(EvalTest, NDerivKeepsTheGraphTagOfX) {
  int x = ram::letter_var(tok::kX);
  set_var(x, "1");
  set_flag(flags::kRedrawInProgress);
  ASSERT_EQ(run("{NDeriv(}X^2,.5)"), 0);
  // The tag shares the last byte of the stored number, so putting back X's old value must not lose
  // it.
  EXPECT_TRUE(g_ram[x + real::kLastByte] & ram::kTagGraphRead);
  EXPECT_EQ(text_of(x), "1");
}

TEST_F(EvalTest, ListElementsReadAndWriteTheDataPoints) {
  install_core_modules();  // element access is the statistics and matrix code
  // DimX bounds the index: 1 and 2 are valid, while 0, 3 and the fraction 1.5 are out of range.
  set_var(ram::kDimX, "2");
  set_var(ram::stat_point_x(1), "4");
  set_var(ram::stat_point_y(2), "6");
  EXPECT_EQ(value_of("{x}(1)"), "4");
  EXPECT_EQ(value_of("{y}(1+1)*2"), "12");
  EXPECT_EQ(value_of("9{->}{x}(2)"), "9");
  EXPECT_EQ(text_of(ram::stat_point_x(2)), "9");
  EXPECT_EQ(value_of("{x}(3)"), error_text<err::kOutOfRange>);
  EXPECT_EQ(value_of("{x}(0)"), error_text<err::kOutOfRange>);
  EXPECT_EQ(value_of("{x}(1.5)"), error_text<err::kOutOfRange>);
}

TEST_F(EvalTest, MatrixElementsReadAndWrite) {
  install_core_modules();
  int a = ram::kMatrixA;
  set_var(ram::matrix_element(a, 1, 2), "7");
  EXPECT_EQ(value_of("[A](1,2)"), "7");
  EXPECT_EQ(value_of("2[A](1,2)+1"), "15");
  EXPECT_EQ(value_of("5{->}[A](2,3)"), "5");
  EXPECT_EQ(text_of(ram::matrix_element(a, 2, 3)), "5");
  EXPECT_EQ(value_of("8{->}[A](2,3"), "8") << "the list closes at the end";
  EXPECT_EQ(text_of(ram::matrix_element(a, 2, 3)), "8");
  // With two rows set, row 3 is out of range.
  ASSERT_EQ(run("2{->}{Arow}"), 0);
  EXPECT_EQ(value_of("[A](3,1)"), error_text<err::kOutOfRange>);
  EXPECT_EQ(value_of("[A](1,7)"), error_text<err::kOutOfRange>);
  EXPECT_EQ(value_of("[A](1)"), error_text<err::kSyntax>);
  // A store into an element must end its statement, so the +1 is rejected.
  EXPECT_EQ(value_of("5{->}[A](1,1)+1"), error_text<err::kSyntax>);
}

}  // namespace
}  // namespace evaltest

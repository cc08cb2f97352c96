// Store and recall rules of the variables: range rounding, Xres, dimensions, graph tags,
// matrices, Ans, statistics results.
#include "core/access/core_entry.h"
#include "eval_test_util.h"

namespace evaltest {
namespace {

// The graph mark is one bit in the last byte of the stored number, so it is read with a mask and
// set with OR; a plain assignment would overwrite what else that byte holds.
bool graph_read_tag(int off) { return g_ram[off + real::kLastByte] & ram::kTagGraphRead; }
void set_graph_read_tag(int off) { g_ram[off + real::kLastByte] |= ram::kTagGraphRead; }

TEST_F(EvalTest, LettersStartAtZeroAndKeepWhatIsStored) {
  EXPECT_EQ(value_of("Q"), "0");
  EXPECT_EQ(value_of("~1.25{->}Q"), "-1.25");
  EXPECT_EQ(text_of(ram::letter_var(tok::kQ)), "-1.25");
  EXPECT_EQ(value_of("Q*2"), "-2.5");
  // A colon separates statements and the value is that of the last one: the first stores 3 under
  // theta, the second recalls it.
  EXPECT_EQ(value_of("3{->}@:@"), "3");
  EXPECT_EQ(text_of(ram::letter_var(tok::kTheta)), "3");
}

// One store statement and its outcome. The field for the stored text also selects the branch of
// the test: with nullptr the statement has to fail and leave the variable alone.
struct RangeCase {
  const char* text;
  uint8_t var;
  const char* stored;  // nullptr: err::kInvalidValue
};

class RangeStores : public EvalTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeStores, StoreRule) {
  const RangeCase& c = GetParam();
  // No accepted case stores 4, so this start value shows whether a refused store wrote anything
  // before it raised the error.
  set_var(ram::range_var(c.var), "4");
  int code = run(c.text);
  if (c.stored == nullptr) {
    EXPECT_EQ(code, err::kInvalidValue) << c.text;
    EXPECT_EQ(text_of(ram::range_var(c.var)), "4") << "unchanged after " << c.text;
  } else {
    ASSERT_EQ(code, 0) << c.text;
    EXPECT_EQ(text_of(ram::range_var(c.var)), c.stored) << c.text;
    // The statement yields the value after rounding, not the number as it was typed.
    EXPECT_EQ(text_of(W1), c.stored) << "value of " << c.text;
  }
}

// Xmin, Xmax, Ymax and Tmin drop digits on a store, while Tstep and Xscl keep all twelve. Rounding
// can carry: 9.9999999996 becomes 10, and 9.99999999999#99 would carry past the largest exponent,
// so it is refused. Xres takes the integers 1 to 8; 20 is there because its first digit alone
// would pass.
INSTANTIATE_TEST_SUITE_P(
    Range, RangeStores,
    ::testing::Values(RangeCase{"1.23456789012{->}{Xmin}", tok::kXmin, "1.23456789"},
                      RangeCase{"~2.000000000049{->}{Xmax}", tok::kXmax, "-2"},
                      RangeCase{"9.9999999996{->}{Ymax}", tok::kYmax, "10"},
                      RangeCase{"1.23456789012{->}{Tmin}", tok::kTmin, "1.23456789"},
                      RangeCase{"1.23456789012{->}{Tstep}", tok::kTstep, "1.23456789012"},
                      RangeCase{"1.23456789012{->}{Xscl}", tok::kXscl, "1.23456789012"},
                      RangeCase{"9.99999999999#99{->}{Xmin}", tok::kXmin, nullptr},
                      RangeCase{"8{->}{Xres}", tok::kXres, "8"}, RangeCase{"1{->}{Xres}", tok::kXres, "1"},
                      RangeCase{"0{->}{Xres}", tok::kXres, nullptr}, RangeCase{"9{->}{Xres}", tok::kXres, nullptr},
                      RangeCase{"2.5{->}{Xres}", tok::kXres, nullptr},
                      RangeCase{"~2{->}{Xres}", tok::kXres, nullptr},
                      RangeCase{"20{->}{Xres}", tok::kXres, nullptr}));

TEST_F(EvalTest, DimensionStoreResizesKeepingElementsAndZeroingNewOnes) {
  install_core_modules();  // the matrices and their dimensions are the matrix code
  int a = ram::kMatrixA;
  // The 7 at (1,1) stays inside every size used below. The 5 lies in row 3 and the 9 in column 4,
  // which are cut off and later brought back, so each shows whether old contents reappear.
  set_var(ram::matrix_element(a, 1, 1), "7");
  set_var(ram::matrix_element(a, 3, 1), "5");
  set_var(ram::matrix_element(a, 1, 4), "9");
  ASSERT_EQ(value_of("2{->}{Arow}"), "2");
  EXPECT_EQ(g_ram[a + ram::kMatrixRows], 2);
  EXPECT_EQ(value_of("{Arow}"), "2");
  ASSERT_EQ(run("3{->}{Acol}"), 0);
  ASSERT_EQ(run("4{->}{Arow}"), 0);
  EXPECT_EQ(g_ram[a + ram::kMatrixCols], 3);
  EXPECT_EQ(text_of(ram::matrix_element(a, 1, 1)), "7");
  EXPECT_EQ(text_of(ram::matrix_element(a, 3, 1)), "0") << "a row that came back is new";
  ASSERT_EQ(run("4{->}{Acol}"), 0);
  EXPECT_EQ(text_of(ram::matrix_element(a, 1, 4)), "0") << "a column that came back is new";
  // Both dimensions are checked through one value: 4 columns * 10 + 4 rows = 44.
  EXPECT_EQ(value_of("{Acol}*10+{Arow}"), "44");
}

// Every element a growth brings in is zero, in the last row and the last column too.
TEST_F(EvalTest, DimensionGrowthZeroesEveryNewElement) {
  install_core_modules();
  int a = ram::kMatrixA;
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) set_var(ram::matrix_element(a, r, c), "9");
  // The sizes go from 6x6 to 1x6, 1x1, 6x1 and back to 6x6. Only (1,1) is inside all of them, so
  // it alone keeps its 9; row growth has to clear five elements and column growth the remaining
  // thirty.
  ASSERT_EQ(run("1{->}{Arow}:1{->}{Acol}:6{->}{Arow}:6{->}{Acol}"), 0);
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c)
      EXPECT_EQ(text_of(ram::matrix_element(a, r, c)), r == 1 && c == 1 ? "9" : "0")
          << r << "," << c;
}

// A matrix stored over one the graph read, at any of its 36 slots, makes the graph dirty;
// the bytes after the matrix do not count.
TEST_F(EvalTest, StoringAMatrixOverOneTheGraphReadMarksItDirty) {
  install_core_modules();
  set_var(ram::matrix_element(ram::kMatrixB, 1, 1), "3.333333333333");  // just after [A]
  clear_flag(flags::kGraphDirty);
  ASSERT_EQ(run("[C]{->}[A]"), 0);
  EXPECT_FALSE(flag(flags::kGraphDirty)) << "[A] was not read by the graph";
  // Only the last of the 36 slots is tagged, so a scan that ends one element early misses it. The
  // store before this one is the counterpart: with no tag in [A], the flag had to stay clear.
  set_graph_read_tag(ram::matrix_element(ram::kMatrixA, 6, 6));
  ASSERT_EQ(run("[C]{->}[A]"), 0);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  // The copied elements replace the old ones together with their tags; the graph has not read the
  // new contents yet.
  EXPECT_FALSE(graph_read_tag(ram::matrix_element(ram::kMatrixA, 6, 6)));
}

TEST_F(EvalTest, DimensionMustBeAnIntegerFromOneToSix) {
  install_core_modules();
  for (const char* text : {"0{->}{Arow}", "7{->}{Acol}", "1.5{->}{Brow}", "~1{->}{Arow}"}) {
    EXPECT_EQ(run(text), err::kInvalidValue) << text;
  }
  // A refused dimension must leave the old count in place, because the count decides which
  // elements belong to the matrix.
  EXPECT_EQ(g_ram[ram::kMatrixA + ram::kMatrixRows], 6);
  EXPECT_EQ(g_ram[ram::kMatrixB + ram::kMatrixRows], 6);
}

TEST_F(EvalTest, StoringADifferentValueMarksTheGraphDirtyOnlyWhenTheGraphReadIt) {
  int a = ram::letter_var(tok::kA);
  clear_flag(flags::kGraphDirty);
  ASSERT_EQ(run("5{->}A"), 0);
  EXPECT_FALSE(flag(flags::kGraphDirty)) << "not read by the graph";
  set_graph_read_tag(a);
  // Storing an equal value must not clear the tag either. The store of 6 below relies on it:
  // without the tag, that real change would leave an outdated graph on the screen.
  ASSERT_EQ(run("5{->}A"), 0);
  EXPECT_FALSE(flag(flags::kGraphDirty)) << "an equal value is not stored";
  EXPECT_TRUE(graph_read_tag(a));
  ASSERT_EQ(run("6{->}A"), 0);
  EXPECT_TRUE(flag(flags::kGraphDirty));
  EXPECT_EQ(text_of(a), "6");
}

TEST_F(EvalTest, RangeVariablesReadByTheGraphMarkItDirty) {
  clear_flag(flags::kGraphDirty);
  // The range variables follow the same rule as the letters. The store below has to change the
  // value, so this test depends on Xscl not being 2 in fresh memory.
  set_graph_read_tag(ram::kXscl);
  ASSERT_EQ(run("2{->}{Xscl}"), 0);
  EXPECT_TRUE(flag(flags::kGraphDirty));
}

TEST_F(EvalTest, RecallDuringARedrawTagsTheVariableButNotTheCopy) {
  int b = ram::letter_var(tok::kB);
  set_var(b, "3");
  ASSERT_EQ(run("B"), 0);
  EXPECT_FALSE(graph_read_tag(b));
  // The tag is set by a recall only while this flag is on; the same recall just before it left B
  // untagged.
  set_flag(flags::kRedrawInProgress);
  ASSERT_EQ(run("B+0"), 0);
  EXPECT_TRUE(graph_read_tag(b));
  // B alone leaves the recalled number itself in W1, with no operation that could have rebuilt it.
  // B is tagged by now, so the recall has to strip the tag from the copy.
  ASSERT_EQ(run("B"), 0);
  EXPECT_FALSE(g_ram[W1 + real::kLastByte] & ram::kTagGraphRead);
  EXPECT_EQ(text_of(W1), "3");
}

TEST_F(EvalTest, AMatrixTagInAVariableFromMemoryIsNeverTakenForAReference) {
  // A memory file may carry any tag nibble; recalling must not follow it as an address.
  int a = ram::letter_var(tok::kA);
  set_var(a, "3");
  g_ram[a + real::kLastByte] |= ram::kTagMatrixRef;
  EXPECT_EQ(value_of("A"), "3");
  // If the tag were believed, this would pass as a store of one matrix into another. It has to
  // fail like any number stored into a matrix.
  EXPECT_EQ(value_of("A{->}[B]"), error_text<err::kSyntax>);
  EXPECT_EQ(value_of("A+1"), "4");
  // Ans is checked separately, since it can really hold a matrix: it must go by its own
  // dimensions, not by the tag in its number.
  set_var(ram::kAnsReal, "5");
  g_ram[ram::kAnsReal + real::kLastByte] |= ram::kTagMatrixRef;
  EXPECT_EQ(value_of("{Ans}"), "5");
}

TEST_F(EvalTest, MatricesStoreIntoMatricesAndAnsOnly) {
  install_core_modules();
  int a = ram::kMatrixA;
  ASSERT_EQ(run("2{->}{Arow}:3{->}{Acol}"), 0);
  set_var(ram::matrix_element(a, 2, 3), "8");
  EXPECT_EQ(value_of("[A]"), "matrix");
  // A matrix result is copied to Ans with its dimensions, which is why the 2 rows and 3 columns of
  // [A] turn up there.
  EXPECT_EQ(g_ram[ram::kAns + ram::kMatrixRows], 2);
  EXPECT_EQ(g_ram[ram::kAns + ram::kMatrixCols], 3);
  EXPECT_EQ(text_of(ram::matrix_element(ram::kAns, 2, 3)), "8");
  EXPECT_EQ(run("[A]{->}B"), err::kSyntax);
  EXPECT_EQ(run("5{->}[B]"), err::kSyntax);
  ASSERT_EQ(run("[A]{->}[B]"), 0);
  int b = ram::kMatrixB;
  EXPECT_EQ(g_ram[b + ram::kMatrixRows], 2);
  EXPECT_EQ(g_ram[b + ram::kMatrixCols], 3);
  EXPECT_EQ(text_of(ram::matrix_element(b, 2, 3)), "8");
  // A number after a matrix result makes Ans a number again.
  ASSERT_EQ(run("4"), 0);
  // Zero rows in Ans mean that it holds a number.
  EXPECT_EQ(g_ram[ram::kAns + ram::kMatrixRows], 0);
  EXPECT_EQ(value_of("{Ans}"), "4");
}

TEST_F(EvalTest, MatricesTakeOnlyTheMatrixOperations) {
  install_core_modules();
  // Combinations that no matrix operation covers are syntax errors whatever the dimensions.
  for (const char* text : {"[A]/[B]", "[A]^2", "2^[A]", "[A]<[B]", "[A]=[A]", "{sqrt}[A]", "{sin}[A]", "[A]+1",
                           "1-[A]", "[A]*2", "[A]{!}", "[A]{^3}", "{Round(}1,[A])", "{NDeriv(}X,[A])",
                           "{R>P(}[A],1)", "[A]{->}A"}) {
    EXPECT_EQ(run(text), err::kSyntax) << text;
  }
}

TEST_F(EvalTest, StatisticsResultsNeedValidResultsOfTheRightKind) {
  set_var(ram::stat_result(tok::kSumX), "10");
  set_var(ram::stat_result(tok::kSumY), "20");
  set_var(ram::kDimX, "4");
  // The sum is in memory already, but a recall is refused until the results are flagged valid.
  // DimX belongs to the data, not to the results, and needs no flag.
  EXPECT_EQ(value_of("{Sumx}"), error_text<err::kOutOfRange>);
  EXPECT_EQ(value_of("{DimX}"), "4");
  set_flag(flags::kStatValid);
  // With one-variable results only the x side may be read: Sumy is refused although 20 is stored
  // for it, and becomes readable once this flag is cleared.
  set_flag(flags::kStatOneVar);
  EXPECT_EQ(value_of("{Sumx}"), "10");
  EXPECT_EQ(value_of("{n}"), "0");
  EXPECT_EQ(value_of("{Sumy}"), error_text<err::kOutOfRange>);
  EXPECT_EQ(value_of("{r}"), error_text<err::kOutOfRange>);
  clear_flag(flags::kStatOneVar);
  EXPECT_EQ(value_of("{Sumy}"), "20");
  EXPECT_EQ(run("1{->}{Sumx}"), err::kSyntax) << "results are not store targets";
}

TEST_F(EvalTest, StoreTargetsAreOnlyTheVariableTokens) {
  // Being readable does not make a token a target: Ans and DimX can be recalled but not stored
  // into this way, and parentheses around a variable stop it from being one.
  for (const char* text : {"1{->}{Ans}", "1{->}{pi}", "1{->}{Y1}", "1{->}{DimX}", "1{->}(A)"}) {
    EXPECT_EQ(run(text), err::kSyntax) << text;
  }
}

}  // namespace
}  // namespace evaltest

// Y= functions: quoted texts stored into a function, references as nested evaluations.
#include <vector>

#include "core/memory/error_state.h"
#include "eval_test_util.h"

namespace evaltest {
namespace {

// Function f, counted from 0, occupies the bytes from its own offset word up to the next
// function's. The words hold indexes into g_ram, and equal neighbours mean an empty function.
std::vector<uint8_t> function_text(int f) {
  int start = ram_word(ram::function_offset_word(f));
  int end = ram_word(ram::function_offset_word(f + 1));
  return std::vector<uint8_t>(g_ram + start, g_ram + end);
}

// Puts a text straight into function f (the later functions must be empty).
void put_function(int f, const std::vector<uint8_t>& t) {
  // Every later offset word, including the end word at kFunctionCount, is set to the end of the
  // new text. That makes the later functions empty, so a test that fills several must go in
  // ascending order, as with 0 and then 4.
  int start = ram_word(ram::function_offset_word(f));
  if (!t.empty()) std::memcpy(g_ram + start, t.data(), t.size());
  for (int g = f + 1; g <= ram::kFunctionCount; ++g) {
    set_ram_word(ram::function_offset_word(g), static_cast<uint16_t>(start + t.size()));
  }
}

TEST_F(EvalTest, QuotedTextBecomesTheFunctionText) {
  // Cleared first so that the check after the store proves that the store itself set it.
  clear_flag(flags::kGraphDirty);
  EXPECT_EQ(value_of("\"X+1\"{->}{Y2}"), "no value");
  EXPECT_EQ(function_text(1), tokens("X+1"));
  EXPECT_TRUE(flag(flags::kGraphDirty));
  ASSERT_EQ(run("\"2X\"{->}{Y1}"), 0);
  ASSERT_EQ(run("\"X^2-1\"{->}{Y4}"), 0);
  EXPECT_EQ(function_text(0), tokens("2X"));
  EXPECT_EQ(function_text(1), tokens("X+1"));
  EXPECT_EQ(function_text(3), tokens("X^2-1"));
  // A longer and then an empty replacement move the later functions along.
  ASSERT_EQ(run("\"X+100(X-1)\"{->}{Y1}"), 0);
  EXPECT_EQ(function_text(1), tokens("X+1"));
  EXPECT_EQ(function_text(3), tokens("X^2-1"));
  ASSERT_EQ(run("\"\"{->}{Y1}"), 0);
  EXPECT_TRUE(function_text(0).empty());
  EXPECT_EQ(function_text(1), tokens("X+1"));
  // Only {Y2} with 3 tokens and {Y4} with 5 are left, so the end word lies 8 bytes past the start
  // of the area.
  EXPECT_EQ(ram_word(ram::kFunctionEndWord), ram::kFunctionArea + 3 + 5);
}

TEST_F(EvalTest, QuotedTextMustBeAWholeStatementIntoAFunction) {
  // Each text breaks one part of the accepted form: the closing quote, the store, a function as
  // its target, nothing between quote and arrow, the quote at the start of the statement, or
  // nothing after the target.
  for (const char* text : {"\"X+1", "\"X\"", "\"X\"{->}A", "\"X\"+1{->}{Y1}", "1+\"X\"{->}{Y1}",
                           "\"X\"{->}{Y1}+1", "\"X\" {Y1}"}) {
    EXPECT_EQ(run(text), err::kSyntax) << text;
  }
  // An unmoved end word shows that none of the refused statements left any text behind.
  EXPECT_EQ(ram_word(ram::kFunctionEndWord), ram::kFunctionArea);
  EXPECT_EQ(value_of("1:\"X\"{->}{Y1}"), "no value") << "a later statement may store";
}

TEST_F(EvalTest, TextThatDoesNotFitInTheFunctionAreaIsRefusedWhole) {
  // Filling {Y2} to two bytes short of the whole area leaves room for X+ but not for the three
  // tokens of X+1. Text is not checked as an expression when stored, so the unfinished X+ is
  // accepted.
  std::vector<uint8_t> long_text(ram::kFunctionAreaSize - 2, tok::kDigit1);
  put_function(1, long_text);
  EXPECT_EQ(run("\"X+1\"{->}{Y1}"), err::kMemoryFull);
  EXPECT_TRUE(function_text(0).empty());
  EXPECT_EQ(function_text(1), long_text);
  EXPECT_EQ(run("\"X+\"{->}{Y1}"), 0) << "exactly full";
  EXPECT_EQ(ram_word(ram::kFunctionEndWord), ram::kFunctionAreaEnd);
}

// With X = 2 the function is worth 3. Pasting its text in place would give 2*2+1 = 5 instead of 6,
// and 2+1^2 = 3 instead of 9.
TEST_F(EvalTest, FunctionReferenceEvaluatesAtTheCurrentX) {
  put_function(0, tokens("X+1"));
  set_var(ram::letter_var(tok::kX), "2");
  EXPECT_EQ(value_of("{Y1}"), "3");
  EXPECT_EQ(value_of("3{Y1}"), "9");
  // The nested text cannot reduce the enclosing operators: 2*(X+1), not 2*X+1.
  EXPECT_EQ(value_of("2*{Y1}"), "6");
  EXPECT_EQ(value_of("{Y1}^2"), "9");
  EXPECT_EQ(value_of("{Y1}{Y1}"), "9");
  EXPECT_EQ(g_ram[ram::kProgramNesting], 0);
}

TEST_F(EvalTest, FunctionReferencesFollowTheGraphMode) {
  put_function(0, tokens("1"));
  // Index 4 is the slot that {X1t} reads, directly after the four Y functions.
  put_function(4, tokens("2"));
  EXPECT_EQ(value_of("{X1t}"), error_text<err::kNotAllowed>);
  set_flag(flags::kParam);
  EXPECT_EQ(value_of("{Y1}"), error_text<err::kNotAllowed>);
  EXPECT_EQ(value_of("{X1t}"), "2");
}

TEST_F(EvalTest, AnErrorInsideAFunctionLeavesTheParsePointerOnTheReference) {
  put_function(0, tokens("1/(X-X)"));
  EXPECT_EQ(value_of("2+{Y1}*3"), error_text<err::kDivideByZero>);
  // The entry is five tokens with {Y1} at offset 2, so offset 3 is just after the reference. The
  // parse bounds are the entry's again, not those of the function text.
  EXPECT_EQ(ram_word(ram::kParsePtr), ram::kEntryLine + 3);
  EXPECT_EQ(ram_word(ram::kParseStart), ram::kEntryLine);
  EXPECT_EQ(ram_word(ram::kParseEnd), ram::kEntryLine + 5);
  EXPECT_EQ(g_ram[ram::kEvalStackBase], 0);
  EXPECT_EQ(g_ram[ram::kProgramNesting], 0);
}

TEST_F(EvalTest, AnUntrappedErrorInsideAFunctionCarriesItsPlaceInTheFunction) {
  // Y1 = 1/(X-X): the division by zero is found at its closing parenthesis, the last token.
  put_function(0, tokens("1/(X-X)"));
  int end = put_entry(tokens("2+{Y1}*3"));
  CalcError error{};
  try {
    // Called directly because the test needs the thrown CalcError itself, with its recorded
    // position, and not just the code or text that run and value_of report.
    evaluate_text(ram::kEntryLine, end);
    ADD_FAILURE() << "no error";
  } catch (const CalcError& e) {
    error = e;
  }
  EXPECT_FALSE(error.trapped);
  EXPECT_EQ(error.code, err::kDivideByZero);
  EXPECT_EQ(error.at.start, ram::kFunctionArea);
  // The text 1/(X-X) has seven tokens, so a pointer just past the closing parenthesis equals the
  // end of the text.
  EXPECT_EQ(error.at.ptr, ram::kFunctionArea + 7);
  EXPECT_EQ(error.at.end, ram::kFunctionArea + 7);
  // The evaluator has put the entry's own parse state back; the failing place can be restored.
  EXPECT_EQ(ram_word(ram::kParsePtr), ram::kEntryLine + 3);
  restore_error_position(error);
  EXPECT_EQ(ram_word(ram::kParseStart), ram::kFunctionArea);
  EXPECT_EQ(ram_word(ram::kParsePtr), ram::kFunctionArea + 7);
  EXPECT_EQ(ram_word(ram::kParseEnd), ram::kFunctionArea + 7);
}

TEST_F(EvalTest, EmptyFunctionHasNoValue) {
  EXPECT_EQ(value_of("1+{Y4}"), error_text<err::kNoValue>);
}

TEST_F(EvalTest, SelfReferenceStopsAtTheNestingLimit) {
  put_function(0, tokens("1+{Y1}"));
  EXPECT_EQ(value_of("{Y1}"), error_text<err::kNestingTooDeep>);
  EXPECT_EQ(g_ram[ram::kProgramNesting], 0) << "the references are over";
  // Nine references below the limit still work: Y1 -> Y2 -> ... chains are counted.
  g_ram[ram::kProgramNesting] = 9;
  put_function(0, tokens("5"));
  EXPECT_EQ(value_of("{Y1}"), "5");
  g_ram[ram::kProgramNesting] = 10;
  EXPECT_EQ(value_of("{Y1}"), error_text<err::kNestingTooDeep>);
}

TEST_F(EvalTest, InsideAFunctionStoringYAndRewritingFunctionsAreRefused) {
  put_function(0, tokens("2{->}Y"));
  EXPECT_EQ(value_of("{Y1}"), error_text<err::kNotAllowed>);
  // Y still holds its initial 0, so the refusal comes before anything is written.
  EXPECT_EQ(text_of(ram::letter_var(tok::kY)), "0");
  put_function(0, tokens("\"X\"{->}{Y2}"));
  EXPECT_EQ(value_of("{Y1}"), error_text<err::kNotAllowed>);
  EXPECT_TRUE(function_text(1).empty());
  // Neither refused text may leave the flag set; the store typed outside a function below does set
  // it.
  EXPECT_FALSE(flag(flags::kYStored));
  EXPECT_EQ(value_of("2{->}Y"), "2") << "outside a function Y is an ordinary variable";
  EXPECT_TRUE(flag(flags::kYStored)) << "a text stored into Y";
}

TEST_F(EvalTest, TheGraphMayStoreAFunctionValueIntoY) {
  // The plotter evaluates a function text and stores the value itself: not a store of the text.
  put_function(0, tokens("X+1"));
  int start = ram_word(ram::function_offset_word(0));
  evaluate_text(start, ram_word(ram::function_offset_word(1)));
  // Cleared after the evaluation, so the final check concerns store_variable alone. X is 0 here,
  // which makes the stored value 1.
  clear_flag(flags::kYStored);
  store_variable(tok::kY);
  EXPECT_EQ(text_of(ram::letter_var(tok::kY)), "1");
  EXPECT_FALSE(flag(flags::kYStored));
}

}  // namespace
}  // namespace evaltest

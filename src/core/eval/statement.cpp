// Statements and texts: the token loop, Ans, nested evaluation.
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/number_literals.h"
#include "core/eval/operators.h"
#include "core/eval/simple_statements.h"
#include "core/eval/token_dispatch.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

void set_parse_range(int start, int end) {
  set_ram_word(ram::kParseStart, static_cast<uint16_t>(start));
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(start));
  set_ram_word(ram::kParseEnd, static_cast<uint16_t>(end));
}

bool text_left() { return ram_word(ram::kParsePtr) < ram_word(ram::kParseEnd); }

// The enclosing evaluation's parse pointers, comma count and stack base, put back on every way
// out of a nested evaluation: after an error inside a function the parse pointer stands on the
// reference in the enclosing text.
class NestedParseState {
 public:
  NestedParseState()
      : start_(ram_word(ram::kParseStart)),
        ptr_(ram_word(ram::kParsePtr)),
        end_(ram_word(ram::kParseEnd)),
        commas_(eval::comma_count()),
        base_(eval::stack_base()) {
    eval::set_comma_count(0);
    eval::set_stack_base(ram_byte(ram::kEvalOperatorCount));
  }
  ~NestedParseState() {
    set_ram_word(ram::kParseStart, start_);
    set_ram_word(ram::kParsePtr, ptr_);
    set_ram_word(ram::kParseEnd, end_);
    eval::set_comma_count(commas_);
    eval::set_stack_base(base_);
  }
  NestedParseState(const NestedParseState&) = delete;
  NestedParseState& operator=(const NestedParseState&) = delete;

 private:
  uint16_t start_, ptr_, end_;
  uint8_t commas_, base_;
};

void run_tokens() {
  while (!eval::dispatch_token(next_token())) {
  }
}

// A statement that may be remembered: run as remembered, or through the token machine and then
// remembered. Out of line, so that the statement loop stays small for the others.
[[gnu::noinline]] void evaluate_possibly_remembered(int at) {
  const eval::Remembered known = eval::run_remembered_statement(at);
  if (known == eval::Remembered::kRan) return;
  run_tokens();
  if (known == eval::Remembered::kUnknown) eval::remember_statement(at);
}

// One statement, as evaluate_statement; inline in the statement loops here.
inline void evaluate_one() {
  eval::clear_value_pending();
  const int at = ram_word(ram::kParsePtr);
  if (eval::may_be_remembered(at)) {
    evaluate_possibly_remembered(at);
    return;
  }
  run_tokens();
}

}  // namespace

void evaluate_statement() { evaluate_one(); }

void evaluate_text(int start, int end) {
  eval::reset_stacks();
  set_parse_range(start, end);
  eval::clear_value_pending();
  while (text_left()) {
    evaluate_one();
    if (!eval::value_pending()) continue;
    store_ans();
    // A matrix value now lives in Ans; W1 refers to it there, out of reach of whatever uses
    // the result area next (drawing text does).
    if (is_matrix_value(W1)) eval::make_matrix_ref(eval::ref_rows(W1), eval::ref_cols(W1), ram::kAnsReal);
  }
}

void evaluate_field_text(int start, int end) {
  eval::reset_stacks();
  set_parse_range(start, end);
  eval::clear_value_pending();
  while (text_left()) evaluate_one();
}

void forget_parse_position() {
  set_ram_word(ram::kParseStart, 0);
  set_ram_word(ram::kParsePtr, 0);
  set_ram_word(ram::kParseEnd, 0);
}

void evaluate_nested(int start, int end) {
  NestedParseState saved;
  set_parse_range(start, end);
  eval::clear_value_pending();
  while (text_left()) evaluate_one();
}

void evaluate_nested_statements(int start, int end) {
  NestedParseState saved;
  set_parse_range(start, end);
  eval::clear_value_pending();
  while (text_left()) {
    evaluate_one();
    if (eval::value_pending()) store_ans();
  }
}

bool evaluate_parenthesized() {
  int depth = eval::operators_above_base();
  eval::clear_value_pending();
  // A lone number (the common bound of a loop) needs no parenthesis on the stack: read it,
  // and if the parenthesis closes or the statement ends right after it, that is all. The
  // parenthesis and the number touch different state, so it may be pushed after the number.
  if (depth == 0 && tok::is_number_start(peek_token()) &&
      ram_byte(ram::kEvalOperatorCount) < ram::kEvalMaxOperators) {
    eval::read_number_literal(next_token());
    uint8_t t = peek_token();
    if (t == tok::kCloseParen || tok::is_statement_end(t)) {
      next_token();
      return tok::is_statement_end(t);
    }
  }
  eval::push_open_item(static_cast<uint8_t>(eval::op::kParen | eval::comma_count()));
  eval::set_comma_count(0);
  for (;;) {
    bool ended = eval::dispatch_token(next_token());
    if (ended || eval::operators_above_base() == depth) {
      if (!eval::value_pending()) raise_error(err::kSyntax);
      return ended;
    }
  }
}

namespace eval {

void require_statement_start() {
  int at = ram_word(ram::kParsePtr) - 1;
  if (at == ram_word(ram::kParseStart)) return;
  if (at > ram_word(ram::kParseStart) && ram_byte(at - 1) == tok::kLineBreak) return;
  raise_error(err::kSyntax);
}

void require_statement_end() {
  if (!tok::is_statement_end(peek_token())) raise_error(err::kSyntax);
}

}  // namespace eval
}  // namespace vexa

// Statements and texts: the token loop, Ans, nested evaluation.
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/token_dispatch.h"
#include "core/eval/token_handlers.h"
#include "core/eval/tokens.h"
#include "core/eval/value.h"
#include "core/eval/error.h"
#include "core/memory/ram.h"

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

}  // namespace

void evaluate_statement() {
  eval::clear_value_pending();
  while (!eval::dispatch_token(next_token())) {
  }
}

void evaluate_text(int start, int end) {
  eval::reset_stacks();
  set_parse_range(start, end);
  eval::clear_value_pending();
  while (text_left()) {
    evaluate_statement();
    if (eval::value_pending()) store_ans();
  }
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
  while (text_left()) evaluate_statement();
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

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

void evaluate_nested(int start, int end) {
  uint16_t saved_start = ram_word(ram::kParseStart);
  uint16_t saved_ptr = ram_word(ram::kParsePtr);
  uint16_t saved_end = ram_word(ram::kParseEnd);
  uint8_t saved_commas = eval::comma_count();
  uint8_t saved_base = eval::stack_base();
  eval::set_comma_count(0);
  eval::set_stack_base(ram_byte(ram::kEvalOperatorCount));
  set_parse_range(start, end);
  eval::clear_value_pending();
  while (text_left()) evaluate_statement();
  // On an error the parse pointer stays where it failed, for the go-to-error position.
  set_ram_word(ram::kParseStart, saved_start);
  set_ram_word(ram::kParsePtr, saved_ptr);
  set_ram_word(ram::kParseEnd, saved_end);
  eval::set_comma_count(saved_commas);
  eval::set_stack_base(saved_base);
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

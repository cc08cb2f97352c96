// Y= functions inside expressions: a reference evaluates the function's text as a nested
// evaluation; a quoted text stored with STO becomes a function's text.
#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/evaluator.h"
#include "core/eval/operators.h"
#include "core/eval/token_handlers.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"

namespace vexa::eval {
namespace {

int function_start(int f) { return ram_word(ram::function_offset_word(f)); }
int function_end(int f) { return ram_word(ram::function_offset_word(f + 1)); }

// One more running program or function reference for the span of a reference.
class ReferenceNesting {
 public:
  ReferenceNesting() : saved_(ram_byte(ram::kProgramNesting)) {
    if (saved_ >= ram::kMaxProgramNesting) raise_error(err::kNestingTooDeep);
    set_ram_byte(ram::kProgramNesting, static_cast<uint8_t>(saved_ + 1));
  }
  ~ReferenceNesting() { set_ram_byte(ram::kProgramNesting, saved_); }
  ReferenceNesting(const ReferenceNesting&) = delete;
  ReferenceNesting& operator=(const ReferenceNesting&) = delete;

 private:
  uint8_t saved_;
};

// Replaces function f's text by the `length` tokens at `text` (outside the function area),
// moving the later functions; error 0x89 when the area cannot hold the result.
void replace_function_text(int f, int text, int length) {
  int start = function_start(f);
  int old_end = function_end(f);
  int area_end = ram_word(ram::kFunctionEndWord);
  int delta = length - (old_end - start);
  if (area_end - ram::kFunctionArea + delta > ram::kFunctionAreaSize) raise_error(err::kMemoryFull);
  std::memmove(ram_ptr(old_end + delta), ram_ptr(old_end), area_end - old_end);
  std::memcpy(ram_ptr(start), ram_ptr(text), length);
  for (int g = f + 1; g <= ram::kFunctionCount; ++g) {
    int word = ram::function_offset_word(g);
    set_ram_word(word, static_cast<uint16_t>(ram_word(word) + delta));
  }
}

}  // namespace

bool on_function_reference(uint8_t t) {
  if (tok::is_param_function(t) != flag(flags::kParam)) raise_error(err::kNotAllowed);
  implicit_multiply_if_pending(op::kImplicitBeforeOperand);
  ReferenceNesting nesting;
  int f = tok::function_number(t);
  evaluate_nested(function_start(f), function_end(f));
  if (!value_pending()) raise_error(err::kNoValue);
  return false;
}

// "text"->Yn: the whole statement.
bool on_quoted_text(uint8_t) {
  require_statement_start();
  int text = ram_word(ram::kParsePtr);
  for (;;) {
    uint8_t t = next_token();
    if (tok::is_statement_end(t)) raise_error(err::kSyntax);
    if (t == tok::kQuote) break;
  }
  int length = ram_word(ram::kParsePtr) - 1 - text;
  if (next_token() != tok::kSto) raise_error(err::kSyntax);
  uint8_t target = next_token();
  if (!tok::is_function_ref(target)) raise_error(err::kSyntax);
  require_statement_end();
  // A function's own text cannot rewrite the function area it is being read from.
  if (inside_function_text()) raise_error(err::kNotAllowed);
  replace_function_text(tok::function_number(target), text, length);
  mark_graph_dirty();
  next_token();
  clear_value_pending();
  return true;
}

}  // namespace vexa::eval

// Function values for plotting and tracing.
#include "core/graph/function_value.h"

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/math_errors.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {
namespace {

constexpr int kX = ram::letter_var(tok::kX);

uint8_t& last_byte(int off) { return g_ram[off + real::kLastByte]; }

// On the graph screen no evaluation encloses the function's: the nesting count is zeroed for
// it (and put back afterwards) and the evaluator's stacks start empty, whatever an earlier
// failed entry left in them.
class GraphScreenEvaluation {
 public:
  GraphScreenEvaluation()
      : active_(ram_byte(ram::kContext) == ctx::kGraph), nesting_(ram_byte(ram::kProgramNesting)) {
    if (!active_) return;
    set_ram_byte(ram::kProgramNesting, 0);
    eval::reset_stacks();
  }
  ~GraphScreenEvaluation() {
    if (active_) set_ram_byte(ram::kProgramNesting, nesting_);
  }
  GraphScreenEvaluation(const GraphScreenEvaluation&) = delete;
  GraphScreenEvaluation& operator=(const GraphScreenEvaluation&) = delete;

 private:
  bool active_;
  uint8_t nesting_;
};

// The enclosing evaluation's parse pointers, comma count, stack base and stack depths, put
// back on every way out of a plotted text's evaluation. A math error swallowed midway leaves
// the text's pending values and operators behind; without the depths put back, a command that
// draws (where no graph screen empties the stacks for each point) would pile them up until
// the stacks overflow.
class EnclosingParseState {
 public:
  EnclosingParseState()
      : start_(ram_word(ram::kParseStart)),
        ptr_(ram_word(ram::kParsePtr)),
        end_(ram_word(ram::kParseEnd)),
        commas_(eval::comma_count()),
        base_(eval::stack_base()),
        values_(ram_byte(ram::kEvalValueCount)),
        operators_(ram_byte(ram::kEvalOperatorCount)) {}
  ~EnclosingParseState() {
    set_ram_word(ram::kParseStart, start_);
    set_ram_word(ram::kParsePtr, ptr_);
    set_ram_word(ram::kParseEnd, end_);
    eval::set_comma_count(commas_);
    eval::set_stack_base(base_);
    set_ram_byte(ram::kEvalValueCount, values_);
    set_ram_byte(ram::kEvalOperatorCount, operators_);
  }
  EnclosingParseState(const EnclosingParseState&) = delete;
  EnclosingParseState& operator=(const EnclosingParseState&) = delete;

 private:
  uint16_t start_, ptr_, end_;
  uint8_t commas_, base_, values_, operators_;
};

// Evaluates [start, end) nested in whatever evaluation is running (its operators cannot be
// reduced by the text), with errors 0x81-0x85 and 0x93 swallowed; true when it completed.
// An error raised on is raised while the parse pointers still stand in the text, so that it
// carries the failing position (go-to opens the Y= editor there); the enclosing state comes
// back as it unwinds.
bool evaluate_ignoring_math_errors(int start, int end) {
  EnclosingParseState outer;
  eval::set_comma_count(0);
  eval::set_stack_base(ram_byte(ram::kEvalOperatorCount));
  set_ram_word(ram::kParseStart, static_cast<uint16_t>(start));
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(start));
  set_ram_word(ram::kParseEnd, static_cast<uint16_t>(end));
  return eval_ignoring_math_errors([] {
    eval::clear_value_pending();
    while (ram_word(ram::kParsePtr) < ram_word(ram::kParseEnd)) evaluate_statement();
  });
}

}  // namespace

int function_text_start(int n) { return ram_word(ram::function_offset_word(n)); }
int function_text_end(int n) { return ram_word(ram::function_offset_word(n + 1)); }

void evaluate_plotted_text(int start, int end, int dest, bool refuse_x) {
  clear_flag(flags::kYStored);
  if (refuse_x) last_byte(kX) &= static_cast<uint8_t>(~ram::kTagGraphRead);
  bool completed;
  {
    GraphScreenEvaluation screen;
    completed = evaluate_ignoring_math_errors(start, end);
  }
  if (completed) {
    if (flag(flags::kYStored)) raise_error(err::kNotAllowed);
    if (refuse_x && (last_byte(kX) & ram::kTagGraphRead)) raise_error(err::kNotAllowed);
  }
  if (!completed || !eval::value_pending() || is_matrix_value(W1)) {
    last_byte(dest) |= ram::kTagUndefined;
    return;
  }
  eval::store_number_at(dest);
}

void evaluate_function(int n, int dest) {
  evaluate_plotted_text(function_text_start(n), function_text_end(n), dest, n >= kFirstParamFunction);
}

}  // namespace vexa

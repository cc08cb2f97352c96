// NDeriv(expression, h): the symmetric difference quotient (f(X + h) - f(X - h)) / 2h, the
// expression evaluated twice as a nested evaluation with X moved and restored.
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/arg_functions.h"
#include "core/eval/arg_lists.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

constexpr uint8_t kMaxDerivativeNesting = 2;
constexpr int kRangeStart = 0;  // word offsets of the text range in its value-stack form
constexpr int kRangeEnd = 2;

using Real8 = uint8_t[ram::kRealSize];

constexpr int x_variable() { return ram::letter_var(tok::kX); }

// Writes the packed W1 into X, keeping X's tag bit 1.
void set_x_from_w1() {
  uint8_t read = ram_byte(x_variable() + real::kLastByte) & ram::kTagGraphRead;
  reg_get8(x_variable(), W1);
  int last = x_variable() + real::kLastByte;
  set_ram_byte(last, static_cast<uint8_t>((ram_byte(last) & ~ram::kTagGraphRead) | read));
}

// Puts X, flags::kInsideNDeriv and the derivative nesting back on every way out of the evaluations;
// X keeps tag bit 1 when either evaluation read it during a graph.
class DerivativeState {
 public:
  DerivativeState() : nesting_(ram_byte(ram::kNDerivNesting)), inside_(flag(flags::kInsideNDeriv)) {
    ram_copy_out(x_, x_variable(), ram::kRealSize);
    set_ram_byte(ram::kNDerivNesting, static_cast<uint8_t>(nesting_ + 1));
    set_flag(flags::kInsideNDeriv);
  }
  ~DerivativeState() {
    uint8_t read = ram_byte(x_variable() + real::kLastByte) & ram::kTagGraphRead;
    ram_copy_in(x_variable(), x_, ram::kRealSize);
    int last = x_variable() + real::kLastByte;
    set_ram_byte(last, ram_byte(last) | read);
    put_flag(flags::kInsideNDeriv, inside_);
    set_ram_byte(ram::kNDerivNesting, nesting_);
  }
  DerivativeState(const DerivativeState&) = delete;
  DerivativeState& operator=(const DerivativeState&) = delete;
  const uint8_t* x() const { return x_; }

 private:
  uint8_t nesting_;
  bool inside_;
  Real8 x_;
};

// f(x0 + h) (or - h) into `f`.
void evaluate_shifted(int start, int end, const uint8_t* x0, const Real8 h, bool plus, Real8 f) {
  real_load_bytes(W1, x0);
  real_load_bytes(W2, h);
  if (plus) {
    real_add();
  } else {
    real_sub();
  }
  real_pack();
  set_x_from_w1();
  evaluate_nested(start, end);
  if (!value_pending() || is_matrix_value(W1)) raise_error(err::kSyntax);
  ram_copy_out(f, W1, ram::kRealSize);
}

}  // namespace

void open_nderiv_expression() {
  int start = ram_word(ram::kParsePtr);
  int depth = 0;
  for (;;) {
    uint8_t t = next_token();
    if (tok::is_statement_end(t)) raise_error(err::kSyntax);
    if (tok::opens_group(t)) {
      ++depth;
    } else if (t == tok::kCloseParen) {
      if (depth == 0) raise_error(err::kSyntax);
      --depth;
    } else if (t == tok::kComma && depth == 0) {
      break;
    }
  }
  int end = ram_word(ram::kParsePtr) - 1;  // the comma
  for (int i = 0; i < ram::kRealSize; ++i) set_ram_byte(W1 + i, 0);
  set_ram_word(W1 + kRangeStart, static_cast<uint16_t>(start));
  set_ram_word(W1 + kRangeEnd, static_cast<uint16_t>(end));
  push_value();
  set_comma_count(static_cast<uint8_t>(comma_count() - 1));
  clear_value_pending();
}

int nderiv_text_start(int slot) { return ram_word(slot + kRangeStart); }
int nderiv_text_end(int slot) { return ram_word(slot + kRangeEnd); }

void apply_nderiv(uint8_t, int) {
  if (ram_byte(ram::kNDerivNesting) >= kMaxDerivativeNesting) raise_error(err::kStackOverflow);
  load_number_argument(argument_slot(0));
  Real8 h, f_plus, f_minus;
  real_store_bytes(h);
  int start = nderiv_text_start(argument_slot(1));
  int end = nderiv_text_end(argument_slot(1));

  with_error_trap(
      [&] {
        DerivativeState state;
        evaluate_shifted(start, end, state.x(), h, true, f_plus);
        evaluate_shifted(start, end, state.x(), h, false, f_minus);
      },
      [](uint8_t code) { raise_error(code); });

  Real8 two_h;
  real_load_bytes(W1, h);
  reg_set_small(W2, 2);
  real_mul();
  real_store_bytes(two_h);
  real_load_bytes(W1, f_plus);
  real_load_bytes(W2, f_minus);
  real_sub();
  real_load_bytes(W2, two_h);
  real_div();
  finish_number();
}

}  // namespace vexa::eval

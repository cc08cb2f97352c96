// Simple statements remembered by their place, and run without the token machine.
#include "core/eval/simple_statements.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/base/hook.h"
#include "core/base/tokens.h"
#include "core/eval/eval_stacks.h"
#include "core/eval/evaluator.h"
#include "core/eval/number_literals.h"
#include "core/eval/operators.h"
#include "core/eval/shortcuts.h"
#include "core/eval/tick_checks.h"
#include "core/eval/token_dispatch.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

constexpr int kSlots = 256;     // remembered statements, by the low bits of their place
constexpr int kMaxTokens = 40;  // two literals of 16 tokens, the operator, ->, the letter, the end
static_assert(kMaxTokens % sizeof(uint64_t) == 0, "same_tokens reads whole words");

enum class Shape : uint8_t {
  kNone,   // not simple: the token machine runs it
  kValue,  // x op y
  kStore,  // x op y->v
  kChain,  // operands, postfix and binary operators, maybe ->v: replayed token by token
};

constexpr int kMaxLiterals = 4;  // literals of a chain
constexpr int kMaxSteps = 64;    // steps of a chain

// What the token machine does for a chain, step by step: each token's work, in the order the
// precedence machine does it for these tokens with nothing above the stack base. `after` is
// the reads made when the step runs.
enum class Step : uint8_t {
  kLetter,   // arg: the letter, recalled
  kLiteral,  // arg: the literal's index, its registers
  kPostfix,  // arg: the token, its handler
  kPush,     // arg: the operator code pushed with the value
  kApply,    // arg: the operator code popped and applied
  kStore,    // arg: the letter after ->, which takes the value
};

struct Work {
  Step step = Step::kLetter;
  uint8_t arg = 0;
  uint8_t after = 0;
};

struct Operand {
  uint8_t letter = 0;  // the variable's token; 0: the literal
  uint8_t length = 0;  // its tokens
  LiteralValue literal;
};

struct Statement {
  uint16_t at = 0;         // RAM offset of the first token
  uint8_t length = 0;      // the tokens that tell what it is, its line break included
  bool ends_text = false;  // they run to the end of the text
  Shape shape = Shape::kNone;
  uint8_t code = 0;     // the operator's code
  uint8_t target = 0;   // the letter stored into
  uint8_t reads = 0;    // the token reads of the statement, its end included
  uint8_t reduced = 0;  // the reads up to the -> or the end that reduces the operator
  uint8_t sure = 0;     // the reads up to the first work that may fail (room on the stacks given)
  uint8_t depth = 0;    // a chain's most values and operators pushed at once
  Operation operation = nullptr;
  Operand x, y;
  uint8_t steps = 0;  // a chain's steps and literals
  Work work[kMaxSteps];
  LiteralValue literal[kMaxLiterals];
  uint8_t tokens[kMaxTokens] = {};  // a whole number of words
};

Statement g_statements[kSlots];

bool same_text(const Statement& s, int at) {
  if (s.at != at) return false;
  const int after = at + s.length, end = ram_word(ram::kParseEnd);
  if (s.ends_text ? after != end : after > end) return false;
  return same_tokens(at, s.tokens, s.length);
}

// k token reads at the parse pointer, as next_token makes them: at once when no tick check
// falls among them and no break is pending (no read could then raise it), else one by one.
void read_tokens(int k) {
  if (!flag(flags::kBreak) && core_tick_checks_at_once(k)) {
    const int p = ram_word(ram::kParsePtr) + k, end = ram_word(ram::kParseEnd);
    set_ram_word(ram::kParsePtr, static_cast<uint16_t>(p < end ? p : end));
    return;
  }
  for (int i = 0; i < k; ++i) next_token();
}

// The operand as its token handler leaves it: a letter recalled, a literal's registers.
void load(const Operand& o) {
  if (o.letter != 0)
    recall_number_at(ram::letter_var(o.letter));
  else
    put_literal_value(o.literal);
}

// The operand read as the token machine reads it: a letter recalled, a literal through the
// number reader (which reads it whole again where a tick or a break falls inside it).
void read_operand(const Operand& o) {
  const uint8_t first = next_token();
  if (o.letter != 0)
    recall_number_at(ram::letter_var(o.letter));
  else
    read_number_literal(first);
}

// What the token machine does for x op y[->v] and its end, step by step: each token read
// where it reads it, then what its handler does. For a statement among whose reads a tick
// check falls, or whose stacks may be full.
void run_step_by_step(const Statement& s) {
  read_operand(s.x);
  // The operator: nothing above the stack base to reduce.
  read_tokens(1);
  push_value();
  push_operator_code(s.code);
  clear_value_pending();
  read_operand(s.y);
  // -> or the end reduces the operator.
  read_tokens(1);
  pop_operator_code();
  real_load(W2, W1);
  pop_value_into(W1);
  s.operation();
  finish_number();
  if (s.shape != Shape::kStore) return;
  push_value();
  push_operator_code(op::kSto);
  clear_value_pending();
  // The letter after -> at the end of the statement takes the value.
  read_tokens(1);
  pop_operator_code();
  reg_put8(W1, top_value_slot());
  drop_value();
  store_from_text(s.target);
  set_value_pending();
  read_tokens(1);
}

// The parse pointer as next_token leaves it after k reads from `at`.
void parse_after(int at, int k, int end) {
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(at + k < end ? at + k : end));
}

// The tick checks taken at once for the reads the statement has not made yet: given back when
// an error ends it before them.
class ChecksAhead {
 public:
  explicit ChecksAhead(int n) : n_(n) {}
  void read(int k) { n_ -= k; }
  ~ChecksAhead() {
    if (n_ > 0) defer_tick_checks(tick_checks_left() + n_);
  }
  ChecksAhead(const ChecksAhead&) = delete;
  ChecksAhead& operator=(const ChecksAhead&) = delete;

 private:
  int n_;
};

// The same, its reads' tick checks already taken and room on the stacks: each value and
// operator pushed is popped again before anything could fail, so the counts stay as they
// are, and only the bytes pushed and the parse pointer where an error could fall are written.
void run_at_once(const Statement& s, int at) {
  ChecksAhead ahead(s.reads);
  const int end = ram_word(ram::kParseEnd);
  const int value = value_slot_at(value_count());
  const int code = ram::kEvalOperatorStack + ram_byte(ram::kEvalOperatorCount);
  load(s.x);
  reg_get8(value, W1);
  set_ram_byte(code, s.code);
  clear_value_pending();
  load(s.y);
  // -> or the end reduces the operator.
  int read = s.reduced;
  parse_after(at, read, end);
  ahead.read(read);
  real_load(W2, W1);
  real_load(W1, value);
  s.operation();
  finish_number();
  if (s.shape != Shape::kStore) return;
  reg_get8(value, W1);
  set_ram_byte(code, op::kSto);
  clear_value_pending();
  // The letter: W1 takes back the value it pushed.
  parse_after(at, ++read, end);
  ahead.read(1);
  // What store_from_text does for a number into a letter other than Y.
  if (s.target == tok::kY || is_matrix_value(W1))
    store_from_text(s.target);
  else
    store_number_at(ram::letter_var(s.target));
  set_value_pending();
  parse_after(at, ++read, end);
  ahead.read(1);
}

// What each binary operator code does to two numbers, by code.
const std::array<Operation, 256>& operations() {
  static const std::array<Operation, 256> table = [] {
    std::array<Operation, 256> t{};
    for (int code = 0; code < 256; ++code) t[code] = binary_operation(static_cast<uint8_t>(code));
    return t;
  }();
  return table;
}

// What the token machine does for one step of a chain, after its reads. Operands are never
// matrices here, so the operators take the numbers' way (apply_operator's, without looking).
[[gnu::always_inline]] inline void run_step(const Work& w) {
  switch (w.step) {
    case Step::kLetter:
      recall_number_at(ram::letter_var(w.arg));
      break;
    case Step::kLiteral:
      break;  // the caller has put or read it
    case Step::kPostfix:
      dispatch_token(w.arg);
      break;
    case Step::kPush:
      push_value();
      push_operator_code(w.arg);
      clear_value_pending();
      break;
    case Step::kApply:
      pop_operator_code();
      if (w.arg == op::kPower) {
        apply_operator(w.arg);  // the power keeps its exponent aside
      } else {
        real_load(W2, W1);
        pop_value_into(W1);
        operations()[w.arg]();
        finish_number();
      }
      break;
    case Step::kStore:
      pop_operator_code();
      reg_put8(W1, top_value_slot());
      drop_value();
      store_from_text(w.arg);
      set_value_pending();
      break;
  }
}

// A chain, its reads' tick checks already taken: each step as the token machine makes it, with
// the parse pointer where next_token leaves it.
void run_chain(const Statement& s, int at) {
  ChecksAhead ahead(s.reads);
  const int end = ram_word(ram::kParseEnd);
  int read = 0;
  for (int i = 0; i < s.steps; ++i) {
    const Work& w = s.work[i];
    if (w.after != read) {
      parse_after(at, w.after, end);
      ahead.read(w.after - read);
      read = w.after;
    }
    if (w.step == Step::kLiteral) put_literal_value(s.literal[w.arg]);
    run_step(w);
  }
  if (s.reads != read) {
    parse_after(at, s.reads, end);
    ahead.read(s.reads - read);
  }
}

// The same with every token read where the token machine reads it (its literals through the
// number reader): for a chain among whose reads a tick check falls, or a break.
void run_chain_step_by_step(const Statement& s) {
  int read = 0;
  for (int i = 0; i < s.steps; ++i) {
    const Work& w = s.work[i];
    if (w.step == Step::kLiteral) {
      for (const int first = w.after - s.literal[w.arg].length; read < first; ++read) next_token();
      read_number_literal(next_token());
      read = w.after;
    }
    for (; read < w.after; ++read) next_token();
    run_step(w);
  }
  for (; read < s.reads; ++read) next_token();
}

bool is_simple_operator(uint8_t t) {
  return (t >= tok::kPlus && t <= tok::kDivide) || (t >= tok::kEqual && t <= tok::kGreaterEqual);
}

// The operand at p, moving p past it: a letter, or a literal read before.
bool operand_at(int& p, int end, Operand& o) {
  if (p >= end) return false;
  const uint8_t t = ram_byte(p);
  if (tok::is_letter(t)) {
    o.letter = t;
    o.length = 1;
  } else if (tok::is_number_start(t) && remembered_literal(p, &o.literal)) {
    o.letter = 0;
    o.length = o.literal.length;
  } else {
    // Not simple: up to the token after the tokens that might belong to a literal here.
    for (++p; p < end && (tok::is_number_start(ram_byte(p)) || ram_byte(p) == tok::kNegate);) ++p;
    return false;
  }
  p += o.length;
  return true;
}

// x op y[->v] at p: true with s filled and p on the line break or the text end; false
// with p on the token that decided it.
bool read_simple(int end, Statement& s, int& p) {
  if (!operand_at(p, end, s.x) || p >= end || !is_simple_operator(ram_byte(p))) return false;
  s.code = operator_code(ram_byte(p));
  s.operation = binary_operation(s.code);
  ++p;
  if (!operand_at(p, end, s.y)) return false;
  if (p < end && ram_byte(p) == tok::kSto) {
    ++p;
    if (p >= end || !tok::is_letter(ram_byte(p))) return false;
    s.target = ram_byte(p++);
    s.shape = Shape::kStore;
  } else {
    s.shape = Shape::kValue;
  }
  if (p < end && ram_byte(p) != tok::kLineBreak) {
    s.shape = Shape::kNone;
    return false;
  }
  s.reduced = static_cast<uint8_t>(s.x.length + s.y.length + 2);
  s.reads = static_cast<uint8_t>(s.reduced + (s.shape == Shape::kStore ? 2 : 0));
  s.sure = s.reduced;  // the operation follows
  return true;
}

bool is_chain_operator(uint8_t t) { return is_simple_operator(t) || t == tok::kPower; }
bool is_postfix(uint8_t t) { return t >= tok::kInverse && t <= tok::kDegreeMark; }

// A chain at `at`: operand {postfix} {operator operand {postfix}} [-> letter], then the end of
// the statement, each operand a letter or a literal read before. True with its steps in
// s.work, p on the line break or the text end; false with p on the token that decided it.
// The steps are the precedence machine's for these tokens: an operator first applies the
// pending ones of its class or above, -> and the end all of them.
bool read_chain(int at, int end, Statement& s, int& p) {
  int literals = 0;
  uint8_t pending[kMaxTokens];  // the operator codes pushed and not yet applied
  int depth = 0;
  int sure = kMaxTokens;
  const auto add = [&](Step step, int arg, int after) {
    if (s.steps == kMaxSteps) return false;
    s.work[s.steps++] = {step, static_cast<uint8_t>(arg), static_cast<uint8_t>(after)};
    if (step == Step::kPostfix || step == Step::kApply || step == Step::kStore)
      sure = std::min(sure, after);
    return true;
  };
  const auto reduce = [&](uint8_t class_at_least, int after) {
    while (depth > 0 && pending[depth - 1] >= class_at_least)
      if (!add(Step::kApply, pending[--depth], after)) return false;
    return true;
  };
  for (;;) {
    if (p >= end) return false;
    const uint8_t t = ram_byte(p);
    if (tok::is_letter(t)) {
      if (!add(Step::kLetter, t, ++p - at)) return false;
    } else {
      Operand o;
      if (literals == kMaxLiterals || !operand_at(p, end, o)) return false;
      s.literal[literals] = o.literal;
      if (!add(Step::kLiteral, literals++, p - at)) return false;
    }
    while (p < end && is_postfix(ram_byte(p))) {
      if (!add(Step::kPostfix, ram_byte(p), p + 1 - at)) return false;
      ++p;
    }
    if (p >= end || !is_chain_operator(ram_byte(p))) break;
    const uint8_t code = ram_byte(p) == tok::kPower ? op::kPower : operator_code(ram_byte(p));
    ++p;
    if (!reduce(op_class(code), p - at) || !add(Step::kPush, code, p - at)) return false;
    pending[depth++] = code;
    s.depth = std::max(s.depth, static_cast<uint8_t>(depth));
  }
  if (p < end && ram_byte(p) == tok::kSto) {
    ++p;
    if (!reduce(0, p - at) || !add(Step::kPush, op::kSto, p - at)) return false;
    s.depth = std::max(s.depth, uint8_t{1});
    if (p >= end || !tok::is_letter(ram_byte(p))) return false;
    if (!add(Step::kStore, ram_byte(p), p + 1 - at)) return false;
    ++p;
  }
  // The end: the line break read, or the end of the text read without moving.
  if (p < end && ram_byte(p) != tok::kLineBreak) return false;
  if (!reduce(0, p + 1 - at)) return false;
  s.reads = static_cast<uint8_t>(p + 1 - at);
  s.sure = static_cast<uint8_t>(std::min(sure, int{s.reads}));
  s.shape = Shape::kChain;
  return true;
}

// What the statement at `at` is, its tokens read up to p: the token at p (if any) decided it.
void keep(int at, int p, int end, const Statement& s) {
  const int after = p < end ? p + 1 : end;
  if (after - at > kMaxTokens) return;
  Statement& kept = g_statements[at % kSlots];
  kept = s;
  kept.at = static_cast<uint16_t>(at);
  kept.length = static_cast<uint8_t>(after - at);
  kept.ends_text = after == end;
  std::memcpy(kept.tokens, ram_ptr(at), kept.length);
}

}  // namespace

Remembered run_remembered_statement(int at) {
  const Statement& s = g_statements[at % kSlots];
  if (!same_text(s, at)) return Remembered::kUnknown;
  if (s.shape == Shape::kNone) return Remembered::kGeneral;
  // Only with nothing above the stack base does the machine take the statement this way.
  if (operators_above_base() != 0) return Remembered::kGeneral;
  if (s.shape == Shape::kChain) {
    // Without room for its pushes, a tick check may not run ahead of them.
    if (tick_checks_at_once(s.reads, room_for_values_and_operators(s.depth) ? s.sure : 0))
      run_chain(s, at);
    else
      run_chain_step_by_step(s);
    return Remembered::kRan;
  }
  if (room_for_value_and_operator() && tick_checks_at_once(s.reads, s.sure))
    run_at_once(s, at);
  else
    run_step_by_step(s);
  return Remembered::kRan;
}

[[gnu::noinline]] void remember_statement(int at) {
  const int end = ram_word(ram::kParseEnd);
  Statement s;
  int p = at;
  if (read_simple(end, s, p)) return keep(at, p, end, s);
  Statement chain;
  p = at;
  read_chain(at, end, chain, p);
  keep(at, p, end, chain);
}

}  // namespace vexa::eval

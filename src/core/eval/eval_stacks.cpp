/*
 * Keeps the evaluator's pending operators and values in one stretch of RAM, operators growing up
 * and values growing down towards them. A push checks its own stack's limit and that the two would
 * not overlap, and raises the error before writing anything. Pops and drops only lower a count and
 * check nothing, so the caller must know that an entry is there. The counts, the comma count and
 * the stack base also live in RAM.
 */
#include "core/eval/eval_stacks.h"

#include "core/base/error.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::eval {
namespace {

// Value slot j (0 = bottom) counted down from the top of the value area, so that the two
// stacks only meet when both are nearly full.
int value_slot(int j) { return ram::kEvalValueStack + ram::kRealSize * (ram::kEvalMaxValues - 1 - j); }

// The operator bytes [kEvalOperatorStack, +ops) and the value slots in use must not overlap.
bool stacks_collide(int ops, int values) {
  // Without values there is no lowest slot: value_slot(-1) would lie just above the value area.
  if (values == 0) return false;
  // Touching is allowed, overlapping is not. With 12 values the lowest slot is 0x1162, which
  // leaves room for 0x1162 - 0x114C = 22 operators; with 11 values it is 0x116A and 30 fit.
  return ram::kEvalOperatorStack + ops > value_slot(values - 1);
}

}  // namespace


void push_operator_code(uint8_t code) {
  int ops = ram_byte(ram::kEvalOperatorCount);
  if (ops >= ram::kEvalMaxOperators || stacks_collide(ops + 1, value_count())) raise_error(err::kStackOverflow);
  set_ram_byte(ram::kEvalOperatorStack + ops, code);
  set_ram_byte(ram::kEvalOperatorCount, static_cast<uint8_t>(ops + 1));
}

uint8_t pop_operator_code() {
  // The count is lowered first, so it is then the index of the code to return.
  int ops = ram_byte(ram::kEvalOperatorCount) - 1;
  set_ram_byte(ram::kEvalOperatorCount, static_cast<uint8_t>(ops));
  return ram_byte(ram::kEvalOperatorStack + ops);
}

int value_count() { return ram_byte(ram::kEvalValueCount); }

bool room_for_value_and_operator() { return room_for_values_and_operators(1); }

// Checking the final counts is enough: both stacks only grow on the way there, so no intermediate
// state is tighter.
bool room_for_values_and_operators(int n) {
  const int ops = ram_byte(ram::kEvalOperatorCount), values = value_count();
  return ops + n <= ram::kEvalMaxOperators && values + n <= ram::kEvalMaxValues &&
         !stacks_collide(ops + n, values + n);
}

void push_value() {
  int n = value_count();
  if (n >= ram::kEvalMaxValues || stacks_collide(ram_byte(ram::kEvalOperatorCount), n + 1)) {
    raise_error(err::kStackOverflow);
  }
  reg_get8(value_slot(n), W1);
  set_ram_byte(ram::kEvalValueCount, static_cast<uint8_t>(n + 1));
}

int top_value_slot() { return value_slot(value_count() - 1); }
int value_slot_at(int j) { return value_slot(j); }

// The bytes stay in place until a later push overwrites them.
void drop_value() { set_ram_byte(ram::kEvalValueCount, static_cast<uint8_t>(value_count() - 1)); }

void pop_value_into(int reg) {
  load_value(reg, top_value_slot());
  drop_value();
}

// Commas still expected in the innermost open list. open_argument_list saves the enclosing list's
// count in the operator code, and deliver_arguments restores it.
uint8_t comma_count() { return ram_byte(ram::kEvalCommaCount); }
void set_comma_count(uint8_t n) { set_ram_byte(ram::kEvalCommaCount, n); }
uint8_t stack_base() { return ram_byte(ram::kEvalStackBase); }
void set_stack_base(uint8_t n) { set_ram_byte(ram::kEvalStackBase, n); }

// The base must be cleared with the operator count: a base of 5 left over an empty stack would
// make operators_above_base() return -5.
void reset_stacks() {
  set_ram_byte(ram::kEvalValueCount, 0);
  set_ram_byte(ram::kEvalOperatorCount, 0);
  set_comma_count(0);
  set_stack_base(0);
}

}  // namespace vexa::eval

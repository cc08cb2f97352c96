// The evaluator's two stacks in the RAM image: pending operator codes (growing up from
// 0x114C) and pending values (8-byte stored reals or matrix references, growing down from the
// top of the value area at 0x1162-0x11C1), with the comma count and the stack base.
#pragma once
#include <cstdint>

#include "core/memory/ram.h"

namespace vexa::eval {

// Operators pushed since the innermost evaluation began (above the stack base).
inline int operators_above_base() { return ram_byte(ram::kEvalOperatorCount) - ram_byte(ram::kEvalStackBase); }
// Top operator code; only meaningful when operators_above_base() > 0.
inline uint8_t top_operator() { return ram_byte(ram::kEvalOperatorStack + ram_byte(ram::kEvalOperatorCount) - 1); }
// Pushes an operator code; error 0x87 beyond 30 operators or where it would reach a value.
void push_operator_code(uint8_t code);
uint8_t pop_operator_code();

int value_count();
// Pushing one more value, then one more operator code, would raise nothing.
bool room_for_value_and_operator();
// Pushing n values and n operator codes, in any order, would raise nothing.
bool room_for_values_and_operators(int n);
// Pushes the 8 bytes of W1 unchanged; error 0x87 beyond 12 values.
void push_value();
// RAM offset of the top value, and of pending value j counted from the bottom (0).
int top_value_slot();
int value_slot_at(int j);
// Drops the top value (after its bytes have been taken).
void drop_value();
// Pops the top value into register `reg`: a number unpacked (real_load), a matrix reference as
// its raw 8 bytes.
void pop_value_into(int reg);

uint8_t comma_count();
void set_comma_count(uint8_t n);
uint8_t stack_base();
void set_stack_base(uint8_t n);

// Empties both stacks and zeroes the comma count and the stack base.
void reset_stacks();

}  // namespace vexa::eval

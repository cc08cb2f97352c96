// Operator codes of the precedence machine: the high nibble is the precedence class (lower
// classes bind more weakly), the low nibble the operator.
#pragma once
#include <cstdint>

namespace vexa::eval {

namespace op {
inline constexpr uint8_t kEnd = 0x00;
inline constexpr uint8_t kSto = 0x01;
inline constexpr uint8_t kClose = 0x02;
inline constexpr uint8_t kComma = 0x03;
inline constexpr uint8_t kEqual = 0x10;
inline constexpr uint8_t kNotEqual = 0x11;
inline constexpr uint8_t kLess = 0x12;
inline constexpr uint8_t kLessEqual = 0x13;
inline constexpr uint8_t kGreater = 0x14;
inline constexpr uint8_t kGreaterEqual = 0x15;
inline constexpr uint8_t kAdd = 0x30;
inline constexpr uint8_t kSub = 0x31;
inline constexpr uint8_t kMul = 0x40;
inline constexpr uint8_t kDiv = 0x41;
inline constexpr uint8_t kNcr = 0x50;
inline constexpr uint8_t kNpr = 0x51;
inline constexpr uint8_t kImplicitBeforeFunction = 0x60;
inline constexpr uint8_t kPrefixFirst = 0x70;  // prefix function token + 0x43
inline constexpr uint8_t kPrefixLast = 0x87;
inline constexpr uint8_t kPrefixFromToken = 0x43;
inline constexpr uint8_t kImplicitBeforeOperand = 0x90;
inline constexpr uint8_t kPower = 0xA0;
inline constexpr uint8_t kDisp = 0xAF;
inline constexpr uint8_t kParen = 0xB0;     // + the enclosing comma count
inline constexpr uint8_t kArgList = 0xC0;   // + the enclosing comma count
inline constexpr uint8_t kClassMask = 0xF0;
inline constexpr uint8_t kCountMask = 0x0F;
inline constexpr uint8_t kNoReduceBelow = 0x10;  // a comma stops below this class
}  // namespace op

constexpr uint8_t op_class(uint8_t code) { return code & op::kClassMask; }
constexpr bool is_open_item(uint8_t code) { return code >= op::kParen; }
constexpr bool is_arg_list(uint8_t code) { return code >= op::kArgList; }
constexpr bool is_prefix_code(uint8_t code) { return code >= op::kPrefixFirst && code <= op::kPrefixLast; }

// Pushes operator `code` after an operand: checks for the pending value, reduces what binds at
// least as strongly, closes parentheses and argument lists, and pushes the value and the code.
void push_operator(uint8_t code);

// Implicit multiplication `code` when a value is pending.
void implicit_multiply_if_pending(uint8_t code);

// Pushes an opening item (a prefix function, a parenthesis, an argument list) without
// reducing; error 0x87 beyond 30 operators.
void push_open_item(uint8_t code);

// What a binary operator code does to two numbers: W1 := W1 (left) op W2 (right), unpacked;
// null for a code that is no binary operator.
using Operation = void (*)();
Operation binary_operation(uint8_t code);

// Applies one popped operator code to W1 (prefix) or to the top value and W1 (binary).
void apply_operator(uint8_t code);

}  // namespace vexa::eval

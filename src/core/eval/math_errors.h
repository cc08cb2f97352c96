// Evaluation that ignores math errors: what a graph point or a value field does with an
// expression whose value cannot be computed.
#pragma once
#include <cstdint>

#include "core/base/error.h"
#include "core/memory/error_state.h"

namespace vexa {

// True for the codes eval_ignoring_math_errors swallows: 0x81-0x85, their forms without bit 7
// (0x01-0x05), and break 0x93.
constexpr bool is_ignorable_math_error(uint8_t code) {
  return code == err::kBreak || static_cast<uint8_t>(code | err::kProgramPositionBit) < err::kSyntax;
}

// What the ignoring handler does after a swallowed error: clears the program pointer (word
// ram::kParsePtr) and flags::kValuePending (no operand value present).
void forget_value_after_math_error();

// Evaluates with a trap armed: eval() runs; a swallowed math error (see above) makes the
// result absent; every other error is raised again. Returns true when eval() completed.
template <class Eval>
bool eval_ignoring_math_errors(Eval&& eval) {
  return with_error_trap(
      [&]() -> bool {
        eval();
        return true;
      },
      [](uint8_t code) -> bool {
        if (!is_ignorable_math_error(code)) raise_error(code);
        forget_value_after_math_error();
        return false;
      });
}

}  // namespace vexa

/*
 * Clears two pieces of evaluator state so later code cannot mistake leftovers for a result.
 */
#include "core/eval/math_errors.h"

#include "core/memory/ram.h"

namespace vexa {

void forget_value_after_math_error() {
  set_ram_word(ram::kParsePtr, 0);
  clear_flag(flags::kValuePending);
}

}  // namespace vexa

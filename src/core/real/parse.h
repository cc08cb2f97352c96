// Number entry: a sequence of number-literal tokens read into a real.
#pragma once
#include <cstdint>
#include <type_traits>

namespace vexa {

// Supplies the next token of the text being read.
using TokenSource = uint8_t (*)(void* context);

// Reads a number starting with token `first` (a digit, point or EE), taking further tokens from
// next(context) until one is not part of the number; returns that token. Leaves the value packed in
// W1 and sets flags::kValuePending (an operand value is present). Errors: 0x86 for a malformed
// number, 0x81 for 10^100 or more. W: W1. X: W2 (exponent accumulator in byte 1).
uint8_t parse_number(uint8_t first, TokenSource next, void* context);

// The same with any callable returning the next token.
template <class Next>
  requires std::is_invocable_r_v<uint8_t, Next&>
uint8_t parse_number(uint8_t first, Next&& next) {
  using N = std::remove_reference_t<Next>;
  return parse_number(
      first, [](void* c) -> uint8_t { return (*static_cast<N*>(c))(); },
      const_cast<void*>(static_cast<const void*>(&next)));
}

// Test and setup helper: reads decimal text ("12.5", "-3E-7", "E5"; a leading '-' negates, 'E' is
// EE and a '-' right after it the negation token) through parse_number, then loads the value
// unpacked into `reg`. X: W1, W2.
void real_from_text(int reg, const char* text);

}  // namespace vexa

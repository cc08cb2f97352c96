// The binary value of the digits 1-14 that the last product or quotient wrote into W1, kept
// beside those digits, so that a division by that result takes the value without converting
// the digits back (the loop body 1/K^2 divides by the square it has just formed). Only a true
// pair is ever kept: digits_to_bin returns bcd::to_bin(digits) whichever way it goes.
#pragma once
#include <cstdint>

#include "core/real/bcd.h"

namespace vexa::memo {

struct DigitsValue {
  uint64_t digits;  // digits 1-14 as bytes 1-7 of a register hold them (56 bits)
  uint64_t value;   // bcd::to_bin(digits)
};

// Zero digits have the value 0: a true pair before any operation has run.
inline DigitsValue g_last_result{0, 0};

inline void remember_result(uint64_t digits, uint64_t value) { g_last_result = {digits, value}; }

// A pair that no digits read from a register can match (they have 56 bits), for the tests that
// run an operation the long way.
inline void forget_result() { g_last_result = {~uint64_t{0}, 0}; }

// bcd::to_bin of digits 1-14, from the kept pair when they are the last result's.
inline uint64_t digits_to_bin(uint64_t digits) {
  if (digits == g_last_result.digits) [[likely]]
    return g_last_result.value;
  return bcd::to_bin(digits);
}

}  // namespace vexa::memo

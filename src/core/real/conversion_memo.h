// Binary values of register digits kept beside the digits, so that a division takes them
// without converting the digits again: the digits 1-14 that the last product or quotient wrote
// into W1 (the loop body 1/K^2 divides by the square it has just formed), and the last
// dividend (the 1 of 1/K^2 comes back every pass). Only true pairs are ever kept: the lookups
// return bcd::to_bin(digits) whichever way they go.
#pragma once
#include <cstdint>

#include "core/real/bcd.h"
#include "core/real/rounding.h"

namespace vexa::memo {

struct DigitsValue {
  uint64_t digits;  // digits 1-14 as bytes 1-7 of a register hold them (56 bits)
  uint64_t value;   // bcd::to_bin(digits)
};

// The rounded digits of a product or quotient beside its 16 digits in binary before rounding,
// from which their value follows in a few steps (rounding::rounded_digits14): the operation
// itself only stores the two.
struct ResultDigits {
  uint64_t digits;    // digits 1-14 as bytes 1-7 of a register hold them (56 bits)
  uint64_t digits16;  // rounding::rounded_digits14(digits16) == bcd::to_bin(digits)
};

// Zero digits have the value 0: true pairs before any operation has run.
inline ResultDigits g_last_result{0, 0};
inline DigitsValue g_last_dividend{0, 0};

inline void remember_result(uint64_t digits, uint64_t digits16) {
  g_last_result = {digits, digits16};
}

// Pairs that no digits read from a register can match (they have 56 bits), for the tests that
// run an operation the long way.
inline void forget() {
  g_last_result = {~uint64_t{0}, 0};
  g_last_dividend = {~uint64_t{0}, 0};
}

// bcd::to_bin of digits 1-14, from the kept pair when they are the last result's.
inline uint64_t digits_to_bin(uint64_t digits) {
  if (digits == g_last_result.digits) [[likely]]
    return rounding::rounded_digits14(g_last_result.digits16);
  return bcd::to_bin(digits);
}

// bcd::to_bin of a dividend's digits 1-14, from the kept pair when they are the last dividend's
// (which they then become).
inline uint64_t dividend_to_bin(uint64_t digits) {
  if (digits == g_last_dividend.digits) [[likely]]
    return g_last_dividend.value;
  const uint64_t value = bcd::to_bin(digits);
  g_last_dividend = {digits, value};
  return value;
}

}  // namespace vexa::memo

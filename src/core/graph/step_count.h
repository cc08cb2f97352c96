// The step counter shared by the parametric T values and the tick marks.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kMaxSteps = 9999;

// Number of values from `from` in steps of `step` up to `to` (stored reals): the integer part
// of (to - from) / step rounded to 10 significant digits, plus 1, and 9999 when that quotient
// is 9999 or more; error 0x11 for a quotient of 10000 or more or any error of the arithmetic
// (a zero step). Negative quotients count by their magnitude. X: W1-W3.
int step_count(const uint8_t* from, const uint8_t* to, const uint8_t* step);

}  // namespace vexa

// Tracing the selected functions (or parametric pairs) on the graph screen. The traced
// function's number is kept at RAM 0x10B9 and the step at 0x10BB: the pixel column in
// function mode, the T index in parametric mode.
#pragma once
#include <cstdint>

namespace vexa {

// Starts on the first selected function at the middle step (column 48 for every Xres; the T
// index n / 2 rounded up); false, and no trace, when none is selected. Sets flag 2.5 and shows
// the first point.
bool trace_start();

// An arrow key while tracing: up and down go to the previous or next selected function
// (wrapping round) at the same step; right and left move one step (Xres columns, or one T
// index within the T values). In function mode a step beyond column 95 or 0 pans the graph
// instead and continues at column 88 or 7.
void trace_key(uint8_t key);

}  // namespace vexa

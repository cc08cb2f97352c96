// Matrix results that have to wait. Every matrix operation leaves its result in the result area
// (0x0C3F), which the next matrix operation, the argument buffer, the power function and the
// drawing of text also write. A pending result stays there while only stored matrices and
// numbers are read; just before one of those writes, it is moved into the free program memory,
// at the top of the free block just below the statistics data, and its reference follows it
// there. Programs and data are never touched: the free block holds nothing between two
// evaluations. The evaluator reaches these through its command table.
#pragma once

namespace vexa::matstat {

// When the 8-byte value at RAM offset `off` (a register or a value slot) refers to the result
// area, moves that matrix into a free block of program memory that no pending value uses and
// points the reference at it. Error 0x89 when no such block is left. W1-W5 are kept.
void keep_matrix_aside(int off);
// The same for every pending value on the value stack: called before the result area is
// written while values wait. W1-W5 are kept.
void keep_waiting_matrices_aside();

}  // namespace vexa::matstat

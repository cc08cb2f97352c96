// The matrices [A], [B], [C] and their dimensions Arow .. Ccol as variables of an expression,
// reached by the evaluator's recall and store through its command table.
#pragma once
#include <cstdint>

namespace vexa::matstat {

// W1 := a reference to the stored matrix [A] .. [C], or the dimension Arow .. Ccol as a
// number; the value becomes pending.
void recall_matrix_variable(uint8_t token);
// [A] .. [C] := the matrix referenced by W1, which then refers to the stored copy; a graph
// that read the old elements becomes dirty. Arow .. Ccol := the number in W1, an integer 1-6
// (error 0x96): the matrix is resized, new rows and columns zero, the others kept.
void store_matrix_variable(uint8_t token);

}  // namespace vexa::matstat

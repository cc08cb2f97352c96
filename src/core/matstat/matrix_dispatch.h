// The matrix operations an expression reaches, as the evaluator hands them over through its
// command table. Operands are matrix references in W1 (and on the value stack, or a number
// there); results are left pending in W1, a matrix reference or, for det, a number.
#pragma once
#include <cstdint>

namespace vexa::matstat {

// A binary operator with at least one matrix operand: matrix + - x matrix and number x matrix;
// every other combination is error 0x86. The left operand is the top value, the right one W1.
void matrix_binary(uint8_t code, bool left_matrix, bool right_matrix);
// A prefix function of a matrix in W1: det and negation; others are error 0x86. `index` is the
// function's position in token order from IPart.
void matrix_prefix(int index);
// A postfix operator on a matrix in W1: inverse, square, transpose; others are error 0x86.
void matrix_postfix(uint8_t token);
// Round( of the matrix in W1, element by element: to `places` decimals, or to 10 significant
// digits when places is negative.
void round_matrix_value(int places);
// RowSwap(, Row+(, *Row(, *Row+( on the arguments in the argument buffer.
void matrix_row_operation(uint8_t token);

}  // namespace vexa::matstat

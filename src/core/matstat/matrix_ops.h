// Matrix operations. Operands are where the evaluator leaves them: matrix references (or a
// number) in W1 and W2; the result is left in W1, a matrix reference or, for det, a number.
#pragma once

namespace vexa::matstat {

void matrix_add();        // W1 + W2
void matrix_subtract();   // W1 - W2
void matrix_multiply();   // W1 x W2, two matrices
void matrix_scale();      // W1 x W2, a number times a matrix
void matrix_det();        // det W1, a number
void matrix_negate();     // -W1
void matrix_inverse();    // W1^-1
void matrix_square();     // W1 x W1
void matrix_transpose();  // the transpose of W1
// Round( element by element: to `places` decimals, or to 10 significant digits when places is
// negative.
void matrix_round(int places);
// RowSwap(, Row+(, *Row(, *Row+( on the arguments in the argument buffer.
void matrix_row_swap();
void matrix_row_add();
void matrix_row_multiply();
void matrix_row_multiply_add();

}  // namespace vexa::matstat

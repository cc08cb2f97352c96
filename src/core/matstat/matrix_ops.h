// Matrix operations on matrix references in the work registers. A reference (tag bit 2 in byte
// 7) carries the columns in byte 2, the rows in byte 3 and the address of element (1, 1) in
// bytes 4-5; elements lie in rows of 48 bytes whatever the column count. Every operation that
// gives a matrix writes it into the result area (0x0C3F) and leaves W1 referring to it; det
// leaves a number in W1 (a register, not yet packed). W2-W5 are scratch.
//
// Errors: 0x85 for mismatched or impossible dimensions, a non-square det or inverse, a zero
// pivot column in the inverse and bad row numbers; 0x82 for a zero diagonal met while inverting;
// 0x81 for overflow; 0x86 for a number where a matrix is required or the reverse. The source
// matrices are never written.
#pragma once

namespace vexa::matstat {

// W1 := W1 + W2, W1 - W2, element by element (equal dimensions).
void matrix_add();
void matrix_subtract();
// W1 := W1 x W2 (columns of W1 = rows of W2); each element summed from the last term to the
// first, every product and partial sum rounded.
void matrix_multiply();
// W1 := W1 x W2 for the number in W1 (unpacked) and the matrix in W2.
void matrix_scale();
// W1 := det W1 (square); Crout's factorisation with partial pivoting in the result area.
void matrix_det();
// W1 := -W1, element by element.
void matrix_negate();
// W1 := W1^-1 (square), from the same factorisation.
void matrix_inverse();
// W1 := W1 x W1.
void matrix_square();
// W1 := the transpose of W1.
void matrix_transpose();
// W1 := W1 with every element rounded to `places` decimals, or to 10 significant digits when
// places is negative.
void matrix_round(int places);

// The row operations read their arguments from the argument buffer (last argument at 0x0C3F,
// then 0x0C47, 0x0C4F, 0x0C57) and work on a copy of the matrix in the result area. Row numbers
// are one-digit integers from 1 to the row count.
// RowSwap(matrix, a, b): rows a and b exchanged.
void matrix_row_swap();
// Row+(matrix, a, b): row b := row a + row b.
void matrix_row_add();
// *Row(k, matrix, a): row a := k x row a.
void matrix_row_multiply();
// *Row+(k, matrix, a, b): row b := k x row a + row b.
void matrix_row_multiply_add();

}  // namespace vexa::matstat

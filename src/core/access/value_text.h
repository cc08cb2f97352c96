// The access operations that turn stored values into display text for the PC side: each
// leaves its text in the display text buffer (RAM 0x031F), right-aligned, settings applied.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kVariableTextWidth = 16;
inline constexpr int kMatrixElementTextWidth = 12;

// A letter variable, range variable or statistics result, recalled as an expression does.
void format_variable(uint8_t code);
// Element (row, column), counted from 1, of matrix 0, 1 or 2 ([A], [B], [C]).
void format_matrix_element(int matrix, int row, int col);
// The x (list 0) or y (list 1) of statistics point `point`, counted from 1.
void format_stat_point(int list, int point);

// Ans: its rows and columns when it is a matrix (false when it is a number).
bool ans_is_matrix(int* rows, int* cols);
// The number Ans in a full display line, as the home screen shows a result.
void format_ans();
// Element (row, column) of the matrix Ans, counted from 1, as the home screen shows it.
void format_ans_element(int row, int col);

}  // namespace vexa

// The access operations that turn stored values into display text for the PC side. Each
// formats into the display text buffer (RAM 0x031F), right-aligned, settings applied, and
// gives the field it wrote: character codes, the end mark (bit 7) on the last one. A value
// that cannot be formatted raises its error (CalcError).
#pragma once
#include <cstdint>
#include <vector>

namespace vexa {

inline constexpr int kVariableTextWidth = 16;
inline constexpr int kMatrixElementTextWidth = 12;

using ValueField = std::vector<uint8_t>;

// A letter variable, range variable or statistics result, recalled as an expression does.
ValueField format_variable(uint8_t code);
// Element (row, column), counted from 1, of matrix 0, 1 or 2 ([A], [B], [C]).
ValueField format_matrix_element(int matrix, int row, int col);
// The x (list 0) or y (list 1) of statistics point `point`, counted from 1.
ValueField format_stat_point(int list, int point);

// Ans: its rows and columns when it is a matrix (false when it is a number).
bool ans_is_matrix(int* rows, int* cols);
// The number Ans in a full display line, as the home screen shows a result.
ValueField format_ans();
// Element (row, column) of the matrix Ans, counted from 1, as the home screen shows it.
ValueField format_ans_element(int row, int col);

// Keeps the work registers W1-W5 across its scope: formatting works in them, and the
// calculator, waiting for a key, finds them as it left them.
class KeptWorkRegisters {
 public:
  KeptWorkRegisters();
  ~KeptWorkRegisters();
  KeptWorkRegisters(const KeptWorkRegisters&) = delete;
  KeptWorkRegisters& operator=(const KeptWorkRegisters&) = delete;

 private:
  std::vector<uint8_t> saved_;
};

}  // namespace vexa

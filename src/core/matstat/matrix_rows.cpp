// Row operations: RowSwap(, Row+(, *Row( and *Row+(. The arguments are read from the argument
// buffer before the matrix is copied into the result area, which the buffer overlaps.
#include <cstring>

#include "core/base/error.h"
#include "core/eval/arg_lists.h"
#include "core/eval/evaluator.h"
#include "core/eval/variables.h"
#include "core/matstat/matrix_operand.h"
#include "core/matstat/matrix_ops.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

using eval::argument_slot;

// A row number: a one-digit integer from 1 to `rows` (error 0x85); a matrix is error 0x86.
int row_number(int slot, int rows) {
  if (is_matrix_value(slot)) raise_error(err::kSyntax);
  reg_put8(W1, slot);
  return eval::small_integer_in_w1(1, rows, err::kDimMismatch);
}

// The factor k into W5, unpacked; a matrix is error 0x86.
void factor_into_w5(int slot) {
  if (is_matrix_value(slot)) raise_error(err::kSyntax);
  real_load(W5, slot);
}

// The whole matrix, all 36 element slots, into the result area with tag bit 1 of every element
// cleared.
void copy_to_result(const Matrix& m) {
  std::memmove(ram_ptr(ram::kResultArea), ram_ptr(m.first), ram::kResultAreaSize);
  for (int i = 0; i < ram::kMatrixMaxDim * ram::kMatrixMaxDim; ++i) {
    uint8_t* last = ram_ptr(ram::kResultArea + ram::kRealSize * i + real::kLastByte);
    *last &= static_cast<uint8_t>(~ram::kTagGraphRead);
  }
}

// Row `target` of the result := W1 after compute(c) for every column c, stored element by
// element.
template <class Compute>
void each_column(const Matrix& m, int target, Compute compute) {
  for (int c = 1; c <= m.cols; ++c) {
    compute(c);
    real_store(result_element(target, c));
  }
}

}  // namespace

void matrix_row_swap() {
  const Matrix m = matrix_at(argument_slot(2));
  const int a = row_number(argument_slot(1), m.rows);
  const int b = row_number(argument_slot(0), m.rows);
  copy_to_result(m);
  uint8_t row[ram::kMatrixRowStride];
  ram_copy_out(row, result_element(a, 1), sizeof row);
  std::memmove(ram_ptr(result_element(a, 1)), ram_ptr(result_element(b, 1)), sizeof row);
  ram_copy_in(result_element(b, 1), row, sizeof row);
  result_in_w1(m.rows, m.cols);
}

void matrix_row_add() {
  const Matrix m = matrix_at(argument_slot(2));
  const int a = row_number(argument_slot(1), m.rows);
  const int b = row_number(argument_slot(0), m.rows);
  copy_to_result(m);
  each_column(m, b, [&](int c) {
    real_load(W1, result_element(a, c));
    real_load(W2, result_element(b, c));
    real_add();
  });
  result_in_w1(m.rows, m.cols);
}

void matrix_row_multiply() {
  factor_into_w5(argument_slot(2));
  const Matrix m = matrix_at(argument_slot(1));
  const int a = row_number(argument_slot(0), m.rows);
  copy_to_result(m);
  each_column(m, a, [&](int c) {
    reg_copy(W1, W5);
    real_load(W2, result_element(a, c));
    real_mul();
  });
  result_in_w1(m.rows, m.cols);
}

void matrix_row_multiply_add() {
  factor_into_w5(argument_slot(3));
  const Matrix m = matrix_at(argument_slot(2));
  const int a = row_number(argument_slot(1), m.rows);
  const int b = row_number(argument_slot(0), m.rows);
  copy_to_result(m);
  each_column(m, b, [&](int c) {
    reg_copy(W1, W5);
    real_load(W2, result_element(a, c));
    real_mul();
    real_load(W2, result_element(b, c));
    real_add();
  });
  result_in_w1(m.rows, m.cols);
}

}  // namespace vexa::matstat

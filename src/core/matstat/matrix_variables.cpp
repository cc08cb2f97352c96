// Recall and store of the matrices and their dimensions.
#include "core/matstat/matrix_variables.h"

#include <cstring>

#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/eval/value.h"
#include "core/eval/variables.h"
#include "core/memory/error_state.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

// Record offset and dimension byte of a dimension variable (Arow ... Ccol).
int matrix_of_dimension(uint8_t t) { return ram::matrix_record((t - tok::kArow) / 2); }
// Row and column tokens alternate from kArow, two to a matrix: Bcol is kArow + 3, so 3 / 2 picks
// record 1 and the odd remainder picks the column byte.
bool is_row_dimension(uint8_t t) { return (t - tok::kArow) % 2 == 0; }

// A stored zero has zero digits but its exponent byte at the bias, so clearing the bytes alone
// would not make one.
void zero_element(int off) {
  std::memset(ram_ptr(off), 0, ram::kRealSize);
  set_ram_byte(off, real::kBias);
}

// New rows and columns of a resized matrix become zero; the others stay where they are.
void resize_matrix(int record, int rows, int cols) {
  int old_rows = ram_byte(record + ram::kMatrixRows);
  int old_cols = ram_byte(record + ram::kMatrixCols);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      // The old size decides what is new: going from 2x2 to 3x2 zeroes only row 3. Shrinking
      // zeroes nothing; elements cut off are cleared when a later resize takes them in again.
      if (r > old_rows || c > old_cols) zero_element(ram::matrix_element(record, r, c));
    }
  }
  set_ram_byte(record + ram::kMatrixRows, static_cast<uint8_t>(rows));
  set_ram_byte(record + ram::kMatrixCols, static_cast<uint8_t>(cols));
}

void store_dimension(uint8_t t) {
  // A number out of range raises the error here, before the record is touched.
  int n = eval::small_integer_in_w1(1, ram::kMatrixMaxDim, err::kInvalidValue);
  int record = matrix_of_dimension(t);
  int rows = ram_byte(record + ram::kMatrixRows);
  int cols = ram_byte(record + ram::kMatrixCols);
  if (is_row_dimension(t)) {
    rows = n;
  } else {
    cols = n;
  }
  resize_matrix(record, rows, cols);
}

// Copies the matrix referenced by W1 into `record`; W1 then refers to the stored copy.
void store_matrix(int record) {
  int rows = eval::ref_rows(W1);
  int cols = eval::ref_cols(W1);
  int source = eval::ref_address(W1);
  int body = record + ram::kMatrixElements;
  // The graph-read marks sit in the old elements, so they are collected before the copy overwrites
  // them.
  bool was_read = false;
  for (int i = 0; i < ram::kMatrixMaxDim * ram::kMatrixMaxDim; ++i) {
    if (ram_byte(body + ram::kRealSize * i + real::kLastByte) & ram::kTagGraphRead) was_read = true;
  }
  // A matrix stored onto itself needs no copy. Otherwise a block of fixed size moves, whatever the
  // dimensions.
  if (source != body) std::memmove(ram_ptr(body), ram_ptr(source), ram::kResultAreaSize);
  for (int i = 0; i < ram::kMatrixMaxDim * ram::kMatrixMaxDim; ++i) {
    // Marks that came along with the source say nothing about the new contents, so they are
    // cleared.
    int last = body + ram::kRealSize * i + real::kLastByte;
    set_ram_byte(last, static_cast<uint8_t>(ram_byte(last) & ~ram::kTagGraphRead));
  }
  set_ram_byte(record + ram::kMatrixRows, static_cast<uint8_t>(rows));
  set_ram_byte(record + ram::kMatrixCols, static_cast<uint8_t>(cols));
  if (was_read) eval::mark_graph_dirty();
  eval::make_matrix_ref(rows, cols, body);
}

}  // namespace

void recall_matrix_variable(uint8_t t) {
  if (tok::is_dimension(t)) {
    int record = matrix_of_dimension(t);
    eval::set_w1_integer(
        ram_byte(record + (is_row_dimension(t) ? ram::kMatrixRows : ram::kMatrixCols)));
  } else {
    int record = ram::matrix_record(t - tok::kMatA);
    // The reference points into the record itself; no elements are copied.
    eval::make_matrix_ref(ram_byte(record + ram::kMatrixRows), ram_byte(record + ram::kMatrixCols),
                          record + ram::kMatrixElements);
  }
}

void store_matrix_variable(uint8_t t) {
  if (tok::is_dimension(t)) {
    store_dimension(t);
  } else {
    store_matrix(ram::matrix_record(t - tok::kMatA));
  }
}

}  // namespace vexa::matstat

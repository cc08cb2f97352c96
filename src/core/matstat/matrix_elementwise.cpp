// Element-by-element operations: sum, difference, a number times a matrix, negation, rounding
// and the transpose.
#include <cstring>

#include "core/base/error.h"
#include "core/matstat/matrix_operand.h"
#include "core/matstat/matrix_ops.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

// For every element (r, c) of `shape`: compute(r, c) leaves the result in W1, which is stored
// as result element (r, c). The result area may be an operand: each element is read before the
// same element is written.
template <class Compute>
void each_element(const Matrix& shape, Compute compute) {
  for (int r = 1; r <= shape.rows; ++r) {
    for (int c = 1; c <= shape.cols; ++c) {
      compute(r, c);
      real_store(result_element(r, c));
    }
  }
  result_in_w1(shape.rows, shape.cols);
}

void add_or_subtract(void (*operation)()) {
  const Matrix a = matrix_at(W1);
  const Matrix b = matrix_at(W2);
  if (a.rows != b.rows || a.cols != b.cols) raise_error(err::kDimMismatch);
  each_element(a, [&](int r, int c) {
    real_load(W1, element_at(a, r, c));
    real_load(W2, element_at(b, r, c));
    operation();
  });
}

}  // namespace

void matrix_add() { add_or_subtract(real_add); }

void matrix_subtract() { add_or_subtract(real_sub); }

void matrix_scale() {
  const Matrix m = matrix_at(W2);
  reg_copy(W5, W1);  // the number, for every element
  each_element(m, [&](int r, int c) {
    reg_copy(W1, W5);
    real_load(W2, element_at(m, r, c));
    real_mul();
  });
}

void matrix_negate() {
  const Matrix m = matrix_at(W1);
  each_element(m, [&](int r, int c) {
    reg_set_small(W1, 1);
    real_negate();
    real_load(W2, element_at(m, r, c));
    real_mul();
  });
}

void matrix_round(int places) {
  const Matrix m = matrix_at(W1);
  each_element(m, [&](int r, int c) {
    real_load(W1, element_at(m, r, c));
    if (places < 0) {
      real_round_sig10();
    } else {
      real_round_places(places);
    }
  });
}

void matrix_transpose() {
  const Matrix m = matrix_at(W1);
  Grid source;  // the result area may be the source
  ram_copy_out(source.bytes, m.first, ram::kResultAreaSize);
  for (int r = 1; r <= m.rows; ++r) {
    for (int c = 1; c <= m.cols; ++c) {
      uint8_t* element = source.at(r, c);
      element[real::kLastByte] &= static_cast<uint8_t>(~ram::kTagGraphRead);
      ram_copy_in(result_element(c, r), element, ram::kRealSize);
    }
  }
  result_in_w1(m.cols, m.rows);
}

}  // namespace vexa::matstat

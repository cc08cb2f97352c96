// Determinant and inverse by Crout's factorisation with partial pivoting: the matrix is copied
// into the result area and factored there into L (on and below the diagonal) and U (above it,
// with an implied unit diagonal), rows exchanged as the pivots are chosen.
#include <algorithm>
#include <cstring>
#include <utility>

#include "core/base/error.h"
#include "core/matstat/matrix_operand.h"
#include "core/matstat/matrix_ops.h"
#include "core/matstat/matrix_sums.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

// The factored matrix: element (i, j) of L or U.
constexpr int lu(int i, int j) { return result_element(i, j); }

struct Factors {
  int perm[ram::kMatrixMaxDim + 1];  // perm[i]: the original row now at row i (from 1)
  bool negative;                     // an odd number of row exchanges
};

Matrix square(Matrix m) {
  if (m.rows != m.cols) raise_error(err::kDimMismatch);
  return m;
}

void abs_w2() { set_ram_byte(W2 + real::kTag, 0); }

// The row i >= j with the largest |L(i, j)|, the first of equal magnitudes.
int pivot_row(int j, int n) {
  int p = j;
  for (int i = j + 1; i <= n; ++i) {
    real_load(W1, lu(i, j));
    real_abs();
    real_load(W2, lu(p, j));
    abs_w2();
    if (real_compare() == real::kGreater) p = i;
  }
  return p;
}

void exchange_rows(int a, int b) {
  uint8_t row[ram::kMatrixRowStride];
  std::memcpy(row, ram_ptr(lu(a, 1)), sizeof row);
  std::memmove(ram_ptr(lu(a, 1)), ram_ptr(lu(b, 1)), sizeof row);
  std::memcpy(ram_ptr(lu(b, 1)), row, sizeof row);
}

// Factors the n x n matrix (n >= 2) copied into the result area. Returns false when a column
// has no non-zero pivot. The last column has no rows left to choose from, so its diagonal is
// not tested here: a zero there makes det 0 and the inverse meets it as a zero divisor.
bool factor(const Matrix& m, Factors& f) {
  const int n = m.rows;
  std::memmove(ram_ptr(ram::kResultArea), ram_ptr(m.first), ram::kResultAreaSize);
  for (int i = 1; i <= n; ++i) f.perm[i] = i;
  f.negative = false;
  for (int j = 1; j <= n; ++j) {
    // L(i, j) = a(i, j) - sum over k < j of L(i, k) U(k, j).
    for (int i = j; i <= n; ++i) {
      sum_of_products(1, j - 1, false, [&](int k) {
        real_load(W1, lu(i, k));
        real_load(W2, lu(k, j));
      });
      reg_copy(W2, W1);
      real_load(W1, lu(i, j));
      real_sub();
      real_store(lu(i, j));
    }
    if (j < n) {
      const int p = pivot_row(j, n);
      real_load(W1, lu(p, j));
      if (real_is_zero(W1)) return false;
      if (p != j) {
        exchange_rows(p, j);
        std::swap(f.perm[p], f.perm[j]);
        f.negative = !f.negative;
      }
    }
    // U(j, c) = (a(j, c) - sum over k < j of L(j, k) U(k, c)) / L(j, j).
    for (int c = j + 1; c <= n; ++c) {
      sum_of_products(1, j - 1, false, [&](int k) {
        real_load(W1, lu(j, k));
        real_load(W2, lu(k, c));
      });
      reg_copy(W2, W1);
      real_load(W1, lu(j, c));
      real_sub();
      real_load(W2, lu(j, j));
      real_div();
      real_store(lu(j, c));
    }
  }
  return true;
}

// W1 := -W1 / L(i, i).
void negate_and_divide_by_diagonal(int i) {
  real_negate();
  real_load(W2, lu(i, i));
  real_div();
}

}  // namespace

void matrix_det() {
  const Matrix m = square(matrix_at(W1));
  const int n = m.rows;
  if (n == 1) {
    real_load(W1, m.first);
    return;
  }
  Factors f;
  if (!factor(m, f)) {
    reg_set_small(W1, 0);
    return;
  }
  // (-1 after an odd number of exchanges) x L(n, n) x ... x L(1, 1), from 1.
  reg_set_small(W1, 1);
  if (f.negative) real_negate();
  for (int i = n; i >= 1; --i) {
    real_load(W2, lu(i, i));
    real_mul();
  }
}

void matrix_inverse() {
  const Matrix m = square(matrix_at(W1));
  const int n = m.rows;
  if (n == 1) {
    reg_set_small(W1, 1);
    real_load(W2, m.first);
    real_div();
    real_store(result_element(1, 1));
    result_in_w1(1, 1);
    return;
  }
  Factors f;
  if (!factor(m, f)) raise_error(err::kDimMismatch);

  // L^-1: diagonal 1 / L(i, i); below it -(sum over k = j .. i-1 of L(i, k) L^-1(k, j)) / L(i, i).
  Grid l_inv;
  for (int j = 1; j <= n; ++j) {
    reg_set_small(W1, 1);
    real_load(W2, lu(j, j));
    real_div();
    store_into(l_inv, j, j);
    for (int i = j + 1; i <= n; ++i) {
      sum_of_products(j, i - 1, false, [&](int k) {
        real_load(W1, lu(i, k));
        load_from(W2, l_inv, k, j);
      });
      negate_and_divide_by_diagonal(i);
      store_into(l_inv, i, j);
    }
  }
  // U^-1: unit diagonal; above it -(sum over k = i+1 .. j of U(i, k) U^-1(k, j)).
  Grid u_inv;
  for (int j = 1; j <= n; ++j) {
    reg_set_small(W1, 1);
    store_into(u_inv, j, j);
    for (int i = j - 1; i >= 1; --i) {
      sum_of_products(i + 1, j, false, [&](int k) {
        real_load(W1, lu(i, k));
        load_from(W2, u_inv, k, j);
      });
      real_negate();
      store_into(u_inv, i, j);
    }
  }
  // X = U^-1 L^-1, then column perm(j) of the result := column j of X.
  Grid x;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      sum_of_products(std::max(i, j), n, false, [&](int k) {
        load_from(W1, u_inv, i, k);
        load_from(W2, l_inv, k, j);
      });
      store_into(x, i, j);
    }
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) ram_copy_in(result_element(i, f.perm[j]), x.at(i, j), ram::kRealSize);
  }
  result_in_w1(n, n);
}

}  // namespace vexa::matstat

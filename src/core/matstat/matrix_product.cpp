// Matrix product and square.
#include "core/base/error.h"
#include "core/matstat/matrix_operand.h"
#include "core/matstat/matrix_ops.h"
#include "core/matstat/matrix_sums.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa::matstat {
namespace {

// Result := a x b; element (i, j) summed from the last term to the first. The product is
// formed aside and then copied, since an operand may be the result area.
void multiply(const Matrix& a, const Matrix& b) {
  if (a.cols != b.rows) raise_error(err::kDimMismatch);
  Grid product;
  for (int i = 1; i <= a.rows; ++i) {
    for (int j = 1; j <= b.cols; ++j) {
      sum_of_products(1, a.cols, true, [&](int k) {
        real_load(W1, element_at(a, i, k));
        real_load(W2, element_at(b, k, j));
      });
      store_into(product, i, j);
    }
  }
  for (int i = 1; i <= a.rows; ++i) ram_copy_in(result_element(i, 1), product.at(i, 1), ram::kRealSize * b.cols);
  result_in_w1(a.rows, b.cols);
}

}  // namespace

void matrix_multiply() { multiply(matrix_at(W1), matrix_at(W2)); }

void matrix_square() {
  const Matrix a = matrix_at(W1);
  multiply(a, a);
}

}  // namespace vexa::matstat

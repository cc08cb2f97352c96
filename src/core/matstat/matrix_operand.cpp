/*
 * Decodes matrix references into bounds-checked descriptors that operations read through, and
 * passes single elements between registers and grids.
 */
#include "core/matstat/matrix_operand.h"

#include "core/base/error.h"
#include "core/eval/evaluator.h"
#include "core/eval/value.h"
#include "core/memory/error_state.h"
#include "core/real/real.h"

namespace vexa::matstat {

Matrix matrix_at(int off) {
  if (!is_matrix_value(off)) raise_error(err::kSyntax);
  Matrix m{eval::ref_rows(off), eval::ref_cols(off), eval::ref_address(off)};
  auto valid_dim = [](int d) { return d >= 1 && d <= ram::kMatrixMaxDim; };
  // The bound takes all 36 element slots even for a 1 x 1 matrix, because factoring and
  // transposing copy the whole block.
  if (!valid_dim(m.rows) || !valid_dim(m.cols) || m.first + ram::kResultAreaSize > ram::kImageSize)
    raise_error(err::kDimMismatch);
  return m;
}

// Overwrites W1, so callers decode their operands first.
void result_in_w1(int rows, int cols) { eval::make_matrix_ref(rows, cols, ram::kResultArea); }

void load_from(int reg, Grid& g, int r, int c) { real_load_bytes(reg, g.at(r, c)); }

void store_into(Grid& g, int r, int c) { real_store_bytes(g.at(r, c)); }

}  // namespace vexa::matstat

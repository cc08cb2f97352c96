// The matrix and statistics operations that are not built yet: each raises error 0x86.
#include "core/base/error.h"
#include "core/matstat/matrix_ops.h"
#include "core/matstat/statistics.h"

namespace vexa::matstat {
namespace {
// raise_error throws, so a stub leaves the work registers and result area untouched; matrix_at
// raises the same code for a number operand.
[[noreturn]] void not_built() { raise_error(err::kSyntax); }
}  // namespace

// A program can link only one definition of each operation, so this stub and the matrix_add of
// another source file exclude each other.
void matrix_add() { not_built(); }
void matrix_subtract() { not_built(); }
void matrix_multiply() { not_built(); }
void matrix_scale() { not_built(); }
void matrix_det() { not_built(); }
void matrix_negate() { not_built(); }
void matrix_inverse() { not_built(); }
void matrix_square() { not_built(); }
void matrix_transpose() { not_built(); }
void matrix_round(int) { not_built(); }
void matrix_row_swap() { not_built(); }
void matrix_row_add() { not_built(); }
void matrix_row_multiply() { not_built(); }
void matrix_row_multiply_add() { not_built(); }

void compute_statistics() { not_built(); }
void sort_statistics(bool) { not_built(); }

}  // namespace vexa::matstat

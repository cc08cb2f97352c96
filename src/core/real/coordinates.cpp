// R>P( and P>R(.
#include "core/real/coordinates.h"

#include "core/memory/ram.h"
#include "core/real/angle.h"
#include "core/real/log_trig_digits.h"
#include "core/real/logarithm.h"
#include "core/real/real.h"

namespace vexa {

// Both conversions use the two input registers as scratch, so operands and partial results are
// held in SavedReg copies and W1 and W2 get their final values only at the end.
void real_rect_to_polar() {
  accept_operand(W1);
  accept_operand(W2);
  const SavedReg x = save_reg(W1);
  const SavedReg y = save_reg(W2);
  real_square();
  const SavedReg x_squared = save_reg(W1);
  restore_reg(W1, y);
  real_square();
  restore_reg(W2, x_squared);
  real_add();
  real_sqrt();
  const SavedReg r = save_reg(W1);
  restore_reg(W1, y);
  restore_reg(W2, x);
  angle_of_pair();
  reg_copy(W2, W1);
  restore_reg(W1, r);
}

void real_polar_to_rect() {
  accept_operand(W1);
  accept_operand(W2);
  const SavedReg r = save_reg(W1);
  reg_copy(W1, W2);
  angle_sin_cos();  // one kernel run gives both
  const SavedReg sine = save_reg(W1);
  reg_copy(W1, W2);
  // The sine was saved before this point because W1 takes the cosine here, and r is reloaded for
  // each product.
  restore_reg(W2, r);
  real_mul();
  const SavedReg x = save_reg(W1);
  restore_reg(W1, sine);
  restore_reg(W2, r);
  real_mul();
  reg_copy(W2, W1);
  restore_reg(W1, x);
}

}  // namespace vexa

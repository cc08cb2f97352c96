#include "core/eval/value.h"

#include "core/eval/evaluator.h"
#include "core/memory/ram.h"
#include "core/real/real.h"

namespace vexa {


namespace eval {


void load_value(int reg, int off) {
  if (is_matrix_value(off)) {
    reg_put8(reg, off);
    set_ram_byte(reg + real::kGuard, 0);
    set_ram_byte(reg + real::kTag, 0);
  } else {
    real_load(reg, off);
  }
}

// The register as real_load leaves it: the tag nibble cleared, guard 0, tag the sign, written
// in the register's two access shapes.
void unpack_w1() { real_load(W1, W1); }

void finish_number() {
  real_pack();
  set_value_pending();
}

void make_matrix_ref(int rows, int cols, int elements) {
  for (int i = 0; i < ram::kWorkRegSize; ++i) set_ram_byte(W1 + i, 0);
  set_ram_byte(W1 + kRefCols, static_cast<uint8_t>(cols));
  set_ram_byte(W1 + kRefRows, static_cast<uint8_t>(rows));
  set_ram_word(W1 + kRefAddress, static_cast<uint16_t>(elements));
  set_ram_byte(W1 + kRefTagByte, ram::kTagMatrixRef);
  set_value_pending();
}

int ref_rows(int off) { return ram_byte(off + kRefRows); }
int ref_cols(int off) { return ram_byte(off + kRefCols); }
int ref_address(int off) { return ram_word(off + kRefAddress); }

void set_w1_integer(int n) {
  real_from_int(W1, n);
  finish_number();
}

}  // namespace eval
}  // namespace vexa

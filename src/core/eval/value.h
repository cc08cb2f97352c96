// Values as the evaluator carries them: W1 holds the pending value in stored (packed) form, a
// number or a matrix reference (tag bit 2; byte 2 columns, byte 3 rows, bytes 4-5 the address
// of element (1, 1)); flags::kValuePending says whether a value is pending.
#pragma once
#include <cstdint>

#include "core/memory/ram.h"

namespace vexa::eval {

// Byte positions of a matrix reference.
inline constexpr int kRefCols = 2;
inline constexpr int kRefRows = 3;
inline constexpr int kRefAddress = 4;  // word
inline constexpr int kRefTagByte = 7;

inline bool value_pending() { return flag(flags::kValuePending); }
inline void set_value_pending() { set_flag(flags::kValuePending); }
inline void clear_value_pending() { clear_flag(flags::kValuePending); }

// reg := the value at RAM offset `off`: a number unpacked (real_load), a matrix reference
// copied raw.
void load_value(int reg, int off);
// W1 (a stored number) unpacked in place for the arithmetic.
void unpack_w1();
// W1 (an arithmetic result) packed to stored form (error 0x81 at 10^100 or more); the value
// becomes pending.
void finish_number();

// W1 := a reference to the matrix of `rows` x `cols` whose element (1, 1) is at `elements`;
// the value becomes pending.
void make_matrix_ref(int rows, int cols, int elements);
int ref_rows(int off);
int ref_cols(int off);
int ref_address(int off);

// W1 := the small integer n (0-9999) in stored form; the value becomes pending.
void set_w1_integer(int n);

}  // namespace vexa::eval

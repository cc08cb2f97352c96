// The functions applied when an argument list closes. Each reads its `count` arguments from
// the argument buffer (argument_slot) and leaves its value pending in W1.
#pragma once
#include <cstdint>

namespace vexa::eval {

void apply_round(uint8_t token, int count);
void apply_rect_to_polar(uint8_t token, int count);
void apply_polar_to_rect(uint8_t token, int count);
void apply_row_operation(uint8_t token, int count);
void apply_nderiv(uint8_t token, int count);
void apply_list_element(uint8_t token, int count);
void apply_matrix_element(uint8_t token, int count);

// NDeriv( does not evaluate its first argument: it is delimited up to its comma and its text
// range waits on the value stack.
void open_nderiv_expression();
// The text range [start, end) of an NDeriv( expression from its value-stack form.
int nderiv_text_start(int slot);
int nderiv_text_end(int slot);

// The number argument at `slot` into W1 (error 0x86 for a matrix).
void load_number_argument(int slot);

}  // namespace vexa::eval

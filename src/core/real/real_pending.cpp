// Temporary bodies while the arithmetic is being written.
#include "core/real/format.h"
#include "core/real/parse.h"
#include "core/real/real.h"

namespace vexa {
// Empty bodies let callers of the arithmetic, formatting and parsing functions link: registers and
// memory stay untouched, so after an operation W1 still holds its operand. The constant table is
// all zero bytes, and the tests give a fixed answer whatever the register holds. A program may
// define each function only once, so a body here has to go as soon as its working version is
// linked in.
const uint8_t kRealConstants[real::kConstCount][ram::kRealSize] = {};
void real_load(int, int) {}
void real_load_bytes(int, const uint8_t*) {}
void real_pack() {}
void real_store(int) {}
void real_store_bytes(uint8_t*) {}
void reg_copy(int, int) {}
void reg_exchange_w1_w2() {}
void reg_put8(int, int) {}
void reg_get8(int, int) {}
void reg_set_small(int, int) {}
void real_const(int, int) {}
void real_from_int(int, long long) {}
void real_round() {}
void real_normalize() {}
void real_add() {}
void real_sub() {}
void real_mul() {}
void real_mul_unrounded() {}
void real_div() {}
void real_sqrt() {}
int real_compare() { return 0; }
void real_negate() {}
uint8_t real_abs() { return 0; }
bool real_is_negative(int) { return false; }
bool real_is_zero(int) { return false; }
bool real_is_integer() { return false; }
bool real_is_nonneg_integer() { return false; }
bool real_ipart_is_odd() { return false; }
void real_fpart() {}
void real_ipart() {}
void real_floor() {}
void real_round_places(int) {}
void real_round_sig10() {}
void real_factorial() {}
unsigned real_to_uint() { return 0; }
void real_exponent_inc() {}
void real_exponent_dec() {}
void format_real(int, bool) {}
// The token source is not called, so no input is consumed and the first byte comes back as given.
uint8_t parse_number(uint8_t first, TokenSource, void*) { return first; }
void real_from_text(int, const char*) {}
}  // namespace vexa

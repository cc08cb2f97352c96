// Rounding steps shared by the arithmetic operations, working on a register whose new 16-digit
// mantissa is already at hand.
#pragma once
#include <cstdint>

namespace vexa::rounding {

// Round: tag := sign only, guard := 0, digit 14 rounds half up into digit 13; a carry out of
// digit 1 gives 1.000 and raises the exponent (error 0x81 on wrap). Writes `m` rounded into r.
void round_into(uint8_t* r, uint64_t m);
// Normalise `m` (shift left, lower the exponent; zero when nothing is left or the exponent
// would go below 0x00), then round_into.
void normalize_into(uint8_t* r, uint64_t m);
// Exponent byte + 1, error 0x81 past 0xFF.
void raise_exponent(uint8_t* r);

}  // namespace vexa::rounding

// Stored reals written from decimal text: the exact 8-byte form of constants such as the
// reset values, without the arithmetic of the real-number layer.
#pragma once
#include <cstdint>

namespace vexa {

// Writes the real given as decimal text (an optional '-', digits, an optional '.', an
// optional exponent "e-12") at RAM offset `off`, rounded to 13 significant digits.
void store_decimal_real(int off, const char* text);

}  // namespace vexa

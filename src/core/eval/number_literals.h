// Number literals of the evaluated text. A loop reads the same literals again and again, so
// each one read is remembered by its place with its tokens and its value; reading it again
// replays the same token reads (each with its tick and break check) and gives the same
// registers, without the digit-by-digit entry. What is remembered is checked against the text
// every time, so an edited text is always read afresh.
#pragma once
#include <cstdint>

namespace vexa::eval {

// The literal that starts with `first`, the token just read: W1 := its value (packed), flag
// 0.5 set, W2 byte 1 as the exponent entry leaves it; the parse pointer after the literal.
// Errors as parse_number raises them.
void read_number_literal(uint8_t first);

}  // namespace vexa::eval

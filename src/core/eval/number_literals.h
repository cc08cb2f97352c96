// Number literals of the evaluated text. A loop reads the same literals again and again, so
// each one read is remembered by its place with its tokens and its value; reading it again
// replays the same token reads (each with its tick and break check) and gives the same
// registers, without the digit-by-digit entry. What is remembered is checked against the text
// every time, so an edited text is always read afresh.
#pragma once
#include <cstdint>

#include "core/memory/ram.h"

namespace vexa::eval {

// The literal that starts with `first`, the token just read: W1 := its value (packed), flag
// 0.5 set, W2 byte 1 as the exponent entry leaves it; the parse pointer after the literal.
// Errors as parse_number raises them.
void read_number_literal(uint8_t first);

// What reading a literal leaves: its token count, W1, and W2 byte 1 after an exponent entry.
struct LiteralValue {
  uint8_t length = 0;
  bool exponent = false;
  uint8_t exponent_digits = 0;
  uint8_t w1[ram::kWorkRegSize] = {};
};

// The literal read before whose first token is at `at`, when the text (up to the parse end)
// still holds it and ends it the same way: true, and *out its value.
bool remembered_literal(int at, LiteralValue* out);

// The n tokens at RAM offset `at` are the n bytes at `kept` (an array that runs on to a whole
// number of 8-byte words): compared a word at a time where the image holds whole words.
bool same_tokens(int at, const uint8_t* kept, int n);

// The registers and flag 0.5 as reading the literal leaves them (the token reads aside).
void put_literal_value(const LiteralValue& v);

}  // namespace vexa::eval

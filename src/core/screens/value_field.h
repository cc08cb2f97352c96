// The one-line value field of the number editors (RANGE, zoom factors): a number shown after an
// equals sign and edited in place with the line editor over the value buffer
// (ram::kValueFieldBuffer, up to 16 tokens). flags::kFieldChanged: the value was changed;
// flags::kFieldUntouched: it is untouched (the next typed token replaces it). The field never
// leaves its row.
#pragma once
#include <cstdint>

namespace vexa {

// Shows the real at RAM offset `off` from the cursor to the end of the row (plain format,
// leading blanks dropped); the cursor is kept.
void value_field_show(int off);
// Opens the field at the text cursor, which stands just after the equals sign: the characters
// shown from there to the end of the row become the field's tokens, after the gap.
void value_field_open();
// A typed number token (digit, point, EE, negation), LEFT, RIGHT, DEL or CLEAR. Returns false
// for any other key.
bool value_field_key(uint8_t key);
// Evaluates the field's text, leaving Ans as it is. True when it gave a value and the field was
// changed; the value is then in W1 (stored form) for the caller to store.
bool value_field_evaluate();
// Forgets the parse position once a field's value has been dealt with.
void value_field_done();

}  // namespace vexa

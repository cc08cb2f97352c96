// The keys that editors handle alike: in a token text (the Y= editor and the program editor)
// and between the fields of a data editor (the matrix and statistics editors).
#pragma once
#include <cstdint>

namespace vexa {

// RIGHT leaves insert mode and moves one token right; INS turns insert mode on or off. False
// for every other key.
bool text_edit_key(uint8_t key);

// ENTER and DOWN go to the next field, UP to the one before, through `move(step)`. False for
// every other key.
bool field_move_key(uint8_t key, void (*move)(int step));

}  // namespace vexa

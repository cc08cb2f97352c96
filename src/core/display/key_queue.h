// Pending keys: a queue of two key codes (ram::kPendingKey1 front, ram::kPendingKey2; 0 = empty).
// Screens post internal keys (a menu posts the chosen item, the error handler posts 0xFD); after a
// key handler returns, the key loop takes the pending keys one by one as if typed.
#pragma once
#include <cstdint>

namespace vexa {

// Appends a key to the pending queue (front slot if empty, else the second slot).
void post_key(uint8_t key);
// Puts a key at the front of the queue; the old front moves to the second slot.
void push_front_key(uint8_t key);
// The front pending key (0 if none); the second moves to the front.
uint8_t take_pending_key();

}  // namespace vexa

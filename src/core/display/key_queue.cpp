// The pending key queue: two key codes in RAM, front first.
#include "core/display/key_queue.h"

#include "core/memory/ram.h"

namespace vexa {

void post_key(uint8_t key) {
  if (ram_byte(ram::kPendingKey1) == 0)
    set_ram_byte(ram::kPendingKey1, key);
  else
    set_ram_byte(ram::kPendingKey2, key);
}

void push_front_key(uint8_t key) {
  set_ram_byte(ram::kPendingKey2, ram_byte(ram::kPendingKey1));
  set_ram_byte(ram::kPendingKey1, key);
}

uint8_t take_pending_key() {
  uint8_t key = ram_byte(ram::kPendingKey1);
  set_ram_byte(ram::kPendingKey1, ram_byte(ram::kPendingKey2));
  set_ram_byte(ram::kPendingKey2, 0);
  return key;
}

}  // namespace vexa

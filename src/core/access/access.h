// The one interface through which the shell and the PC utilities read and change calculator
// data during a key wait: sizes and copies of the stored areas, program names and bodies, and
// (value_text.h) stored values as display text.
#pragma once
#include <cstdint>

#include "core/memory/areas.h"

namespace vexa {

inline constexpr int kTransferNamePos = 12;  // program name in the transfer buffer
inline constexpr int kTransferBodyPos = 20;  // program body in the transfer buffer
inline constexpr int kAreaCopySize = 2400;   // the PC side's area copy

// Flag byte 1 masked with 0xC0: bit 7 results valid, bit 6 one-variable results.
uint8_t stat_result_flags();
// Copies the 360 bytes of the function area into `area_copy` (2400 bytes).
void copy_function_area(uint8_t* area_copy);
// Copies the 2400 bytes of the program area into `area_copy`.
void copy_program_area(uint8_t* area_copy);
// 2 while the program editor is active, 3 while the Y= editor is (directly or under a menu),
// otherwise 0.
int editing_context();
// True while the programs may be read but not replaced: the program editor is active, a
// program runs (waiting for Input or at a Pause), or the error menu offers to go to an error
// position inside a program (an import would move the program under that position).
bool programs_held();
// Copies the slot's 8 name bytes to transfer[pos]; the result is 8.
int copy_program_name(int slot, uint8_t* transfer, int pos);
// Sum of the sizes of the programs after `slot`.
int program_tail_size(int slot);
// Puts the program held in `transfer` (name at 12, body at 20) into `slot` in place of its
// old body. The caller has checked that free + old_size >= new_size; arguments that do not
// describe the current memory (a slot out of range, sizes that do not fit) change nothing
// and give false.
bool insert_program(int tail_size, int free_memory, int old_size, int new_size, int slot,
                    const uint8_t* transfer);

}  // namespace vexa

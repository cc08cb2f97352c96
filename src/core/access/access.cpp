// The operations the shell and the utilities use on calculator data.
#include "core/access/access.h"

#include <cstring>

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr uint8_t kStatFlagsMask = 0xC0;
constexpr int kShiftFlagByte = 1;

// The current context, or the one below when a menu is open over it.
int screen_under_menu() {
  int context = ram_byte(ram::kContext);
  return context == ctx::kMenu ? ram_byte(ram::kPrevContext) : context;
}

}  // namespace

uint8_t stat_result_flags() { return flag_byte(kShiftFlagByte) & kStatFlagsMask; }

void copy_function_area(uint8_t* area_copy) {
  ram_copy_out(area_copy, ram::kFunctionArea, ram::kFunctionAreaSize);
}

void copy_program_area(uint8_t* area_copy) {
  ram_copy_out(area_copy, ram::kProgramArea, ram::kProgramAreaSize);
}

int editing_context() {
  int context = screen_under_menu();
  return (context == ctx::kProgramEditor || context == ctx::kFunctionEditor) ? context : 0;
}

bool programs_held() {
  int context = screen_under_menu();
  if (context == ctx::kProgramEditor || context == ctx::kProgramInput) return true;
  if (context != ctx::kErrorMenu || !(ram_byte(ram::kLastError) & err::kProgramPositionBit)) return false;
  int pos = ram_word(ram::kParsePtr);
  return pos >= ram::kProgramArea && pos < ram::kProgramAreaEnd;
}

int copy_program_name(int slot, uint8_t* transfer, int pos) {
  ram_copy_out(transfer + pos, ram::program_name(slot), ram::kProgramNameSize);
  return ram::kProgramNameSize;
}

int program_tail_size(int slot) {
  return ram_word(ram::kProgramEndWord) - ram_word(ram::program_offset_word(slot + 1));
}

bool insert_program(int tail_size, int free_memory, int old_size, int new_size, int slot,
                    const uint8_t* transfer) {
  if (slot < 0 || slot >= ram::kProgramSlots || old_size < 0 || new_size < 0 ||
      free_memory < 0 || tail_size < 0)
    return false;
  int start = ram_word(ram::program_offset_word(slot));
  int end = ram_word(ram::kProgramEndWord);
  // The whole move must stay inside the program area and agree with the tables.
  if (new_size > free_memory + old_size || old_size != program_size(slot) ||
      tail_size != program_tail_size(slot) || free_memory != free_program_memory() ||
      start < ram::kProgramArea || end + free_memory > ram::kProgramAreaEnd)
    return false;
  // The tail moves up out of the way, into the top of the free space ...
  if (tail_size != 0) std::memmove(ram_ptr(end - tail_size + free_memory), ram_ptr(end - tail_size), tail_size);
  ram_copy_in(start, transfer + kTransferBodyPos, new_size);
  // ... and back down behind the new body.
  if (tail_size != 0)
    std::memmove(ram_ptr(start + new_size), ram_ptr(end - tail_size + free_memory), tail_size);
  int delta = new_size - old_size;
  for (int s = slot + 1; s <= ram::kProgramSlots; ++s) {
    int word = ram::program_offset_word(s);
    set_ram_word(word, static_cast<uint16_t>(ram_word(word) + delta));
  }
  ram_copy_in(ram::program_name(slot), transfer + kTransferNamePos, ram::kProgramNameSize);
  return true;
}

}  // namespace vexa

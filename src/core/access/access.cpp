// The stored data the shell and the PC utilities read and change.
#include "core/access/access.h"

#include <algorithm>
#include <cstring>

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/areas.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

// Entry `index` of an area: it starts after the sizes of those before it. Empty (at the
// area's start) when it does not lie inside the area.
template <typename SizeOf>
std::span<const uint8_t> area_entry(int area, int area_size, int index, SizeOf size_of) {
  int at = 0;
  for (int i = 0; i < index; ++i) at += size_of(i);
  int size = size_of(index);
  if (at < 0 || size < 0 || at + size > area_size) return {ram_ptr(area), size_t{0}};
  return {ram_ptr(area + at), static_cast<size_t>(size)};
}

int program_tail_size(int slot) {
  return ram_word(ram::kProgramEndWord) - ram_word(ram::program_offset_word(slot + 1));
}

// The integer value of a count variable clamped to 0..max; 0 when it cannot be read.
int count_of(uint8_t code, int max) {
  int n = 0;
  try {
    n = variable_as_integer(code);
  } catch (const CalcError&) {
    n = 0;
  }
  return std::clamp(n, 0, max);
}

// The current context, or the one below when a menu is open over it.
int screen_under_menu() {
  int context = ram_byte(ram::kContext);
  return context == ctx::kMenu ? ram_byte(ram::kPrevContext) : context;
}

}  // namespace

StoredProgram stored_program(int slot) {
  return {ProgramName(ram_ptr(ram::program_name(slot)), kProgramNameSize),
          area_entry(ram::kProgramArea, kProgramAreaSize, slot, program_size)};
}

std::span<const uint8_t> stored_function(int function) {
  return area_entry(ram::kFunctionArea, kFunctionAreaSize, function, function_size);
}

int free_program_memory() {
  int used = ram_word(ram::kProgramEndWord) - ram::kProgramArea;
  return kProgramAreaSize - used - kStatPointSize * variable_as_integer(tok::kDimX);
}

bool store_program(int slot, ProgramName name, std::span<const uint8_t> body) {
  if (slot < 0 || slot >= kProgramSlots) return false;
  const int free_memory = free_program_memory();
  const int old_size = program_size(slot);
  const int tail_size = program_tail_size(slot);
  const int new_size = static_cast<int>(body.size());
  const int start = ram_word(ram::program_offset_word(slot));
  const int end = ram_word(ram::kProgramEndWord);
  // The whole move must stay inside the program area.
  if (free_memory < 0 || old_size < 0 || tail_size < 0 || new_size > free_memory + old_size ||
      start < ram::kProgramArea || end + free_memory > ram::kProgramAreaEnd)
    return false;
  // The tail moves up out of the way, into the top of the free space ...
  if (tail_size != 0) std::memmove(ram_ptr(end - tail_size + free_memory), ram_ptr(end - tail_size), tail_size);
  ram_copy_in(start, body.data(), new_size);
  // ... and back down behind the new body.
  if (tail_size != 0)
    std::memmove(ram_ptr(start + new_size), ram_ptr(end - tail_size + free_memory), tail_size);
  const int delta = new_size - old_size;
  for (int s = slot + 1; s <= kProgramSlots; ++s) {
    const int word = ram::program_offset_word(s);
    set_ram_word(word, static_cast<uint16_t>(ram_word(word) + delta));
  }
  ram_copy_in(ram::program_name(slot), name.data(), kProgramNameSize);
  return true;
}

MatrixSize matrix_size(int matrix) {
  const uint8_t rows = static_cast<uint8_t>(tok::kArow + 2 * matrix);
  const uint8_t cols = static_cast<uint8_t>(tok::kAcol + 2 * matrix);
  return {count_of(rows, kMatrixMaxDim), count_of(cols, kMatrixMaxDim)};
}

int stat_point_count() { return count_of(tok::kDimX, kMaxStatPoints); }

StatResults stat_results() {
  if (!flag(flags::kStatValid)) return StatResults::kNotValid;
  return flag(flags::kStatOneVar) ? StatResults::kOneVariable : StatResults::kTwoVariable;
}

int editing_context() {
  int context = screen_under_menu();
  return (context == ctx::kProgramEditor || context == ctx::kFunctionEditor) ? context : 0;
}

bool programs_held() {
  int context = screen_under_menu();
  if (context == ctx::kProgramEditor || context == ctx::kProgramInput) return true;
  if (context != ctx::kErrorMenu || !(ram_byte(ram::kLastError) & err::kProgramPositionBit))
    return false;
  int pos = ram_word(ram::kParsePtr);
  return pos >= ram::kProgramArea && pos < ram::kProgramAreaEnd;
}

}  // namespace vexa

// Program ranges, statement boundaries and labels over the parse pointers.
#include "core/programs/program_text.h"

#include <cstring>

#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa::programs {
namespace {

int table_word(int slot) { return ram_word(ram::program_offset_word(slot)); }

bool table_in_order() {
  int prev = ram::kProgramArea;
  for (int s = 0; s <= ram::kProgramSlots; ++s) {
    int w = table_word(s);
    if (w < prev || w > ram::kProgramAreaEnd) return false;
    prev = w;
  }
  return true;
}

// The first line break at or after `p` before `end`, or `end`.
int line_end(int p, int end) {
  if (p >= end) return end;
  const void* hit = std::memchr(ram_ptr(p), tok::kLineBreak, static_cast<size_t>(end - p));
  return hit == nullptr ? end : static_cast<int>(static_cast<const uint8_t*>(hit) - ram_ptr(0));
}

}  // namespace

ProgramRange program_range(int slot) {
  if (slot < 0 || slot >= ram::kProgramSlots || !table_in_order()) return {ram::kProgramArea, ram::kProgramArea};
  return {table_word(slot), table_word(slot + 1)};
}

bool in_program_area(int offset) { return offset >= ram::kProgramArea && offset < ram::kProgramAreaEnd; }

void skip_statement() {
  int end = ram_word(ram::kParseEnd);
  int p = line_end(ram_word(ram::kParsePtr), end);
  if (p < end) ++p;
  set_ram_word(ram::kParsePtr, static_cast<uint16_t>(p));
}

int find_label(uint8_t id) {
  int end = ram_word(ram::kParseEnd);
  const uint8_t* ram = ram_ptr(0);
  // Statement by statement; lines are short, so a plain scan beats a library call per line.
  for (int p = ram_word(ram::kParseStart); p < end;) {
    if (ram[p] == tok::kLbl && p + 1 < end && ram[p + 1] == id) {
      if (p + 2 == end) return end;
      if (ram[p + 2] == tok::kLineBreak) return p + 3;
    }
    while (p < end && ram[p++] != tok::kLineBreak) {
    }
  }
  return -1;
}

}  // namespace vexa::programs

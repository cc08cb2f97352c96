// Program ranges, statement boundaries and labels over the parse pointers.
#include "core/programs/program_text.h"

#include <cstring>

#include "core/base/tokens.h"
#include "core/eval/shortcuts.h"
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

// The label statement at `at` in [start, end): Lbl `id` alone on its line.
bool is_label_at(int at, int start, int end, uint8_t id) {
  if (at < start || at + 2 > end) return false;
  if (ram_byte(at) != tok::kLbl || ram_byte(at + 1) != id) return false;
  if (at > start && ram_byte(at - 1) != tok::kLineBreak) return false;
  return at + 2 == end || ram_byte(at + 2) == tok::kLineBreak;
}

int after_label(int at, int end) { return at + 2 == end ? end : at + 3; }

// Statement by statement; lines are short, so a plain scan beats a library call per line.
int scan_for_label(int start, int end, uint8_t id) {
  const uint8_t* ram = ram_ptr(0);
  for (int p = start; p < end;) {
    if (ram[p] == tok::kLbl && p + 1 < end && ram[p + 1] == id && (p + 2 == end || ram[p + 2] == tok::kLineBreak))
      return p;
    while (p < end && ram[p++] != tok::kLineBreak) {
    }
  }
  return -1;
}

struct FoundLabel {
  uint16_t start, end;  // the program's text
  uint16_t at;          // its Lbl statement
  uint8_t id;
};
constexpr int kFoundLabels = 16;
FoundLabel g_found[kFoundLabels];
int g_found_count = 0;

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

void forget_labels() { g_found_count = 0; }

int find_label(uint8_t id) {
  int start = ram_word(ram::kParseStart), end = ram_word(ram::kParseEnd);
  bool program = in_program_area(start);
  if (program && eval::shortcuts_on()) {
    for (int i = 0; i < g_found_count; ++i) {
      const FoundLabel& f = g_found[i];
      if (f.id == id && f.start == start && f.end == end && is_label_at(f.at, start, end, id))
        return after_label(f.at, end);
    }
  }
  int at = scan_for_label(start, end, id);
  if (at < 0) return -1;
  if (program && g_found_count < kFoundLabels)
    g_found[g_found_count++] = {static_cast<uint16_t>(start), static_cast<uint16_t>(end), static_cast<uint16_t>(at), id};
  return after_label(at, end);
}

}  // namespace vexa::programs

// What the program benchmarks share: a memory that runs one program in process.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/contexts.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"

namespace vexa::bench {

// Memory with `body` as program 1 and the entry "Prgm1"; the screen of a running program is
// already current, so the run stays in process without a key wait.
inline void load_program(const std::vector<uint8_t>& body) {
  install_core_modules();
  reset_memory();
  std::memcpy(ram_ptr(ram::kProgramArea), body.data(), body.size());
  for (int s = 2; s <= ram::kProgramSlots; ++s)
    set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(ram::kProgramArea + body.size()));
  set_ram_byte(ram::kContext, ctx::kProgramInput);
  set_ram_byte(ram::kEntryLine, tok::kPrgm);
  set_ram_byte(ram::kEntryLine + 1, tok::kDigit1);
}

}  // namespace vexa::bench

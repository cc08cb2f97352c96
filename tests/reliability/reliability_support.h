// What the kill and signal tests read from a saved memory file.
#pragma once
#include <cstdint>
#include <string>

#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/memory/ram_map.h"
#include "core/memory/stored_real.h"
#include "shell/memory_file.h"
#include "support/run_vexa.h"

namespace vexa::test {

inline constexpr int kMemoryFile = kMemoryFileSize;

// The RAM byte at `off` of a saved file, 0 when the file is too short.
inline uint8_t saved_byte(const Bytes& file, int off) {
  const size_t at = static_cast<size_t>(kMemoryHeaderSize + off);
  return at < file.size() ? file[at] : 0;
}

// The 8 bytes of letter variable `letter` ('A'-'Z') in a saved file (empty when short).
inline Bytes letter_value(const Bytes& file, char letter) {
  const size_t at = static_cast<size_t>(kMemoryHeaderSize + ram::letter_var(tok::kA + (letter - 'A')));
  if (file.size() < at + ram::kRealSize) return {};
  return Bytes(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + ram::kRealSize));
}

// A whole number as the calculator stores it, through the RAM image of this process.
inline Bytes stored_integer(long n) {
  const int at = ram::letter_var(tok::kA);
  store_decimal_real(at, std::to_string(n).c_str());
  return Bytes(g_ram + at, g_ram + at + ram::kRealSize);
}

}  // namespace vexa::test

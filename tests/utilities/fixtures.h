// Calculator memory for the utilities' tests, written straight into the RAM image after a
// reset: programs, functions, statistics points and results, matrices and variables.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/tokens.h"
#include "core/memory/ram.h"
#include "core/memory/stored_real.h"

namespace vexa::test {

using Tokens = std::vector<uint8_t>;

// The 8 name bytes of a program name typed as capital letters and digits (theta as '@').
inline Tokens name_tokens(const std::string& name) {
  Tokens t(ram::kProgramNameSize, tok::kSpace);
  for (size_t i = 0; i < name.size() && i < t.size(); ++i) {
    char c = name[i];
    t[i] = c == '@' ? tok::kTheta
                    : c >= '0' && c <= '9' ? static_cast<uint8_t>(tok::kDigit0 + c - '0')
                                           : static_cast<uint8_t>(tok::kA + c - 'A');
  }
  return t;
}

struct ProgramFixture {
  int slot;
  std::string name;
  Tokens body;
};

// Programs packed in slot order from the start of the program area; all other slots empty.
inline void put_programs(std::vector<ProgramFixture> programs) {
  std::vector<Tokens> bodies(ram::kProgramSlots);
  for (const ProgramFixture& p : programs) {
    bodies[static_cast<size_t>(p.slot)] = p.body;
    Tokens n = name_tokens(p.name);
    ram_copy_in(ram::program_name(p.slot), n.data(), ram::kProgramNameSize);
  }
  int at = ram::kProgramArea;
  for (int s = 0; s < ram::kProgramSlots; ++s) {
    set_ram_word(ram::program_offset_word(s), static_cast<uint16_t>(at));
    const Tokens& b = bodies[static_cast<size_t>(s)];
    if (!b.empty()) ram_copy_in(at, b.data(), static_cast<int>(b.size()));
    at += static_cast<int>(b.size());
  }
  set_ram_word(ram::kProgramEndWord, static_cast<uint16_t>(at));
}

// The ten functions' bodies (Y1-Y4, X1t-Y3t), packed from the start of the function area.
inline void put_functions(const std::vector<Tokens>& bodies) {
  int at = ram::kFunctionArea;
  for (int f = 0; f < ram::kFunctionCount; ++f) {
    set_ram_word(ram::function_offset_word(f), static_cast<uint16_t>(at));
    if (static_cast<size_t>(f) < bodies.size() && !bodies[static_cast<size_t>(f)].empty()) {
      const Tokens& b = bodies[static_cast<size_t>(f)];
      ram_copy_in(at, b.data(), static_cast<int>(b.size()));
      at += static_cast<int>(b.size());
    }
  }
  set_ram_word(ram::kFunctionEndWord, static_cast<uint16_t>(at));
}

// Statistics points (x, y) as decimal texts, and Dim{x}.
inline void put_stat_points(const std::vector<std::pair<std::string, std::string>>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    store_decimal_real(ram::stat_point_x(static_cast<int>(i) + 1), points[i].first.c_str());
    store_decimal_real(ram::stat_point_y(static_cast<int>(i) + 1), points[i].second.c_str());
  }
  store_decimal_real(ram::kDimX, std::to_string(points.size()).c_str());
}

// Matrix m (0 [A], 1 [B], 2 [C]) of the given size, element (r, c) from `value`.
template <typename Value>
void put_matrix(int m, int rows, int cols, Value value) {
  int record = ram::matrix_record(m);
  set_ram_byte(record + ram::kMatrixRows, static_cast<uint8_t>(rows));
  set_ram_byte(record + ram::kMatrixCols, static_cast<uint8_t>(cols));
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) store_decimal_real(ram::matrix_element(record, r, c), value(r, c).c_str());
}

// The display settings: notation 0 Normal, 1 Sci, 3 Eng; decimals 0-9 Fix, 0xFF Float.
inline void put_display_mode(uint8_t notation, uint8_t decimals) {
  set_ram_byte(ram::kNotation, notation);
  set_ram_byte(ram::kDecimals, decimals);
}

// `text` right-aligned in a field of `width` characters.
inline std::string field(const std::string& text, int width = 16) {
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

}  // namespace vexa::test

// Sizes and counts read from the stored areas: what the menus and the PC side show.
#include "core/memory/areas.h"

#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kRealExponentBias = 0x80;
constexpr int kRealDigits = 13;
constexpr int kDimVarCount = 6;  // Arow, Acol, Brow, Bcol, Crow, Ccol

// Truncated integer value of a stored real (non-negative values below 10^13).
int real_as_integer(int off) {
  int exponent = ram_byte(off) - kRealExponentBias;
  if (exponent < 0) return 0;
  int value = 0;
  for (int i = 0; i <= exponent && i < kRealDigits; ++i) {
    int b = ram_byte(off + 1 + i / 2);
    value = value * 10 + ((i % 2 == 0) ? b >> 4 : b & 0x0F);
  }
  return value;
}

}  // namespace

int variable_as_integer(uint8_t code) {
  if (code == tok::kDimX) return real_as_integer(ram::kDimX);
  if (code >= tok::kArow && code < tok::kArow + kDimVarCount) {
    int index = code - tok::kArow;
    int record = ram::matrix_record(index / 2);
    return ram_byte(record + (index % 2 == 0 ? ram::kMatrixRows : ram::kMatrixCols));
  }
  return 0;
}

int function_size(int function) {
  return ram_word(ram::function_offset_word(function + 1)) -
         ram_word(ram::function_offset_word(function));
}

int program_size(int slot) {
  return ram_word(ram::program_offset_word(slot + 1)) - ram_word(ram::program_offset_word(slot));
}

}  // namespace vexa

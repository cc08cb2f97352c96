/*
 * Formats stored values through work register W1: a variable is recalled by its code, other values
 * are copied in by load_stored, then formatted() runs the formatter and copies the text out. The
 * format functions do not restore the work registers themselves, so a caller acting during a key
 * wait holds a KeptWorkRegisters around them.
 */
#include "core/access/value_text.h"

#include "core/eval/evaluator.h"
#include "core/memory/ram.h"
#include "core/real/format.h"

namespace vexa {
namespace {

constexpr bool kApplySettings = true;

// W1 := the stored real at `off`, in the stored form the formatter reads.
void load_stored(int off) {
  ram_copy_in(ram::kW1, ram_ptr(off), ram::kRealSize);
  // Zeroing the rest of the register keeps bytes of an earlier value out of the number being
  // formatted.
  for (int i = ram::kRealSize; i < ram::kWorkRegSize; ++i) set_ram_byte(ram::kW1 + i, 0);
}

// Formats W1 into a field of `width` and gives the field.
ValueField formatted(int width) {
  format_real(width, kApplySettings);
  // Copied out, because the next call writes its text into the same buffer.
  return ValueField(ram_ptr(ram::kDisplayText), ram_ptr(ram::kDisplayText + width));
}

// Bytes from the start of W1 to the end of W5, saved and restored as one block.
constexpr int kWorkRegisters = ram::kW5 + ram::kWorkRegSize - ram::kW1;

}  // namespace

ValueField format_variable(uint8_t code) {
  recall_variable(code);
  return formatted(kVariableTextWidth);
}

ValueField format_matrix_element(int matrix, int row, int col) {
  load_stored(ram::matrix_element(ram::matrix_record(matrix), row, col));
  return formatted(kMatrixElementTextWidth);
}

bool ans_is_matrix(int* rows, int* cols) {
  *rows = ram_byte(ram::kAns + ram::kMatrixRows);
  *cols = ram_byte(ram::kAns + ram::kMatrixCols);
  // Both outputs are written even when this is false; they are dimensions only when it is true.
  return *rows >= 1 && *rows <= ram::kMatrixMaxDim && *cols >= 1 && *cols <= ram::kMatrixMaxDim;
}

ValueField format_ans() {
  load_stored(ram::kAnsReal);
  return formatted(kVariableTextWidth);
}

ValueField format_ans_element(int row, int col) {
  load_stored(ram::matrix_element(ram::kAns, row, col));
  return formatted(kMatrixElementTextWidth);
}

ValueField format_stat_point(int list, int point) {
  load_stored(list == 0 ? ram::stat_point_x(point) : ram::stat_point_y(point));
  return formatted(kVariableTextWidth);
}

KeptWorkRegisters::KeptWorkRegisters()
    : saved_(ram_ptr(ram::kW1), ram_ptr(ram::kW1 + kWorkRegisters)) {}

// Runs during unwinding too, so the registers are put back even when formatting raises a
// CalcError.
KeptWorkRegisters::~KeptWorkRegisters() { ram_copy_in(ram::kW1, saved_.data(), kWorkRegisters); }

}  // namespace vexa

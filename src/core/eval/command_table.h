// The commands of the feature modules (matrices, statistics, drawing, programs) that the
// evaluator reaches. The evaluator owns this table; the top of the core installs the feature
// modules' functions at start-up (access/core_entry.cpp), naming each entry; an entry left out
// does not compile. Until then every entry raises error 0x86.
#pragma once
#include <cstdint>

#include "core/base/table_entry.h"

namespace vexa::eval {

struct CommandTable {
  // Matrices: operands as the evaluator leaves them (matrix references or numbers in W1 and
  // W2), the result in W1. The row operations take their arguments from the argument buffer.
  TableEntry<void()> matrix_add;        // W1 + W2
  TableEntry<void()> matrix_subtract;   // W1 - W2
  TableEntry<void()> matrix_multiply;   // W1 x W2, two matrices
  TableEntry<void()> matrix_scale;      // W1 x W2, a number times a matrix
  TableEntry<void()> matrix_det;        // det W1, a number
  TableEntry<void()> matrix_negate;     // -W1
  TableEntry<void()> matrix_inverse;    // W1^-1
  TableEntry<void()> matrix_square;     // W1 x W1
  TableEntry<void()> matrix_transpose;  // the transpose of W1
  // Element by element; places < 0: 10 significant digits.
  TableEntry<void(int places)> matrix_round;
  TableEntry<void()> matrix_row_swap;          // RowSwap(
  TableEntry<void()> matrix_row_add;           // Row+(
  TableEntry<void()> matrix_row_multiply;      // *Row(
  TableEntry<void()> matrix_row_multiply_add;  // *Row+(

  // Statistics: the model byte and the one-variable flag are set; the results go to the
  // statistics working copy. Sorting orders the data points by x or by y.
  TableEntry<void()> compute_statistics;
  TableEntry<void(bool by_y)> sort_statistics;
  // Hist, Scatter, xyLine, once the statement is known to hold the command alone.
  TableEntry<void(uint8_t token)> statistics_plot;

  // Token handlers (token_handlers.h) of the commands the evaluator hands on whole: each reads
  // its own arguments and ends the statement.
  TableEntry<bool(uint8_t token)> drawing_command;  // Line( .. DispGraph: drawing, screen
  TableEntry<bool(uint8_t token)> program_call;     // Prgm followed by a program's identifier
  TableEntry<bool(uint8_t token)> program_command;  // Disp .. DS<(: control, input, output

  // The Disp operator applied to the value the evaluator has just finished.
  TableEntry<void()> display_value;
};

// Replaces the table (an entry given as null keeps raising error 0x86).
void install_commands(const CommandTable& table);
const CommandTable& commands();

// What a command whose module is not built yet does: error 0x86.
[[noreturn]] void operation_not_built();

}  // namespace vexa::eval

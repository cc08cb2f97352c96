// The commands of the feature modules (matrices, statistics, drawing, programs) that the
// evaluator reaches. The evaluator owns this table; the top of the core installs the feature
// modules' functions at start-up (screens/core_entry.cpp). Until it does, every entry raises
// error 0x86, as does a feature function that is not built yet.
#pragma once
#include <cstdint>

namespace vexa::eval {

struct CommandTable {
  // Matrices: operands as the evaluator leaves them (matrix references or numbers in W1 and
  // W2), the result in W1. The row operations take their arguments from the argument buffer.
  void (*matrix_add)();           // W1 + W2
  void (*matrix_subtract)();      // W1 - W2
  void (*matrix_multiply)();      // W1 x W2, two matrices
  void (*matrix_scale)();         // W1 x W2, a number times a matrix
  void (*matrix_det)();           // det W1, a number
  void (*matrix_negate)();        // -W1
  void (*matrix_inverse)();       // W1^-1
  void (*matrix_square)();        // W1 x W1
  void (*matrix_transpose)();     // the transpose of W1
  void (*matrix_round)(int places);  // element by element; places < 0: 10 significant digits
  void (*matrix_row_swap)();      // RowSwap(
  void (*matrix_row_add)();       // Row+(
  void (*matrix_row_multiply)();  // *Row(
  void (*matrix_row_multiply_add)();  // *Row+(

  // Statistics: the model byte and the one-variable flag are set; the results go to the
  // statistics working copy. Sorting orders the data points by x or by y.
  void (*compute_statistics)();
  void (*sort_statistics)(bool by_y);
  // Hist, Scatter, xyLine, once the statement is known to hold the command alone.
  void (*statistics_plot)(uint8_t token);

  // Token handlers (token_handlers.h) of the commands the evaluator hands on whole: each reads
  // its own arguments and ends the statement.
  bool (*drawing_command)(uint8_t token);  // Line( .. DispGraph: drawing and screen commands
  bool (*program_call)(uint8_t token);     // Prgm followed by a program's identifier
  bool (*program_command)(uint8_t token);  // Disp .. DS<(: program control, input and output

  // The Disp operator applied to the value the evaluator has just finished.
  void (*display_value)();
};

// Replaces the table (entries left null keep raising error 0x86).
void install_commands(const CommandTable& table);
const CommandTable& commands();

// What a command whose module is not built yet does: error 0x86.
[[noreturn]] void operation_not_built();

}  // namespace vexa::eval

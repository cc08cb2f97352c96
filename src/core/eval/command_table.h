// The commands of the feature modules (matrices, statistics, drawing, programs) that the
// evaluator reaches. The evaluator owns this table; the top of the core installs the feature
// modules' functions at start-up (access/core_entry.cpp), naming each entry; an entry left out
// does not compile. Until then every entry raises error 0x86, but for the two that keep matrix
// results aside, which do nothing: only the matrix operations put a matrix there.
#pragma once
#include <cstdint>

#include "core/base/table_entry.h"

namespace vexa::eval {

struct CommandTable {
  // Matrices (core/matstat): the evaluator hands over an operator or function that meets a
  // matrix reference (is_matrix_value) and the matrix code leaves the result pending in W1, a
  // matrix reference or, for det, a number. Every other combination is error 0x86.
  // A binary operator on the top value (left) and W1 (right), one of them a matrix.
  TableEntry<void(uint8_t code, bool left_matrix, bool right_matrix)> matrix_binary;
  // A prefix function of the matrix in W1; `index` counts in token order from IPart.
  TableEntry<void(int index)> matrix_prefix;
  TableEntry<void(uint8_t token)> matrix_postfix;  // ^-1, ^2, ' of the matrix in W1
  // Round( of the matrix in W1; places < 0: 10 significant digits.
  TableEntry<void(int places)> round_matrix_value;
  // RowSwap(, Row+(, *Row(, *Row+( on the arguments in the argument buffer.
  TableEntry<void(uint8_t token)> matrix_row_operation;
  // [A](r, c) as its argument list closes: the element recalled, or stored after STO.
  TableEntry<void(uint8_t token, int count)> matrix_element;
  // [A] .. [C] and Arow .. Ccol recalled into W1, or stored from it (a matrix into [A] .. [C],
  // a number into a dimension).
  TableEntry<void(uint8_t token)> recall_matrix_variable;
  TableEntry<void(uint8_t token)> store_matrix_variable;
  // A matrix result waiting in the result area (0x0C3F) moves out of the way before that area
  // is written: the one at RAM offset `off`, or every one on the value stack. W1-W5 are kept.
  TableEntry<void(int off)> keep_matrix_aside;
  TableEntry<void()> keep_waiting_matrices_aside;

  // Statistics: the model byte and the one-variable flag are set; the results go to the
  // statistics working copy. Sorting orders the data points by x or by y.
  TableEntry<void()> compute_statistics;
  TableEntry<void(bool by_y)> sort_statistics;
  // {x}(i), {y}(i) as its argument list closes: the data value recalled, or stored after STO.
  TableEntry<void(uint8_t token, int count)> list_element;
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

// Replaces the table (an entry given as null keeps what it did before the install).
void install_commands(const CommandTable& table);
const CommandTable& commands();
// Puts back the table of a core with no feature module installed, so that the evaluator runs
// alone again in a process that installed the modules before.
void remove_commands();

// What a command whose module is not built yet does: error 0x86.
[[noreturn]] void operation_not_built();

}  // namespace vexa::eval

// Variable storage as the evaluator sees it: addresses, tagged recall and the store rule
// shared by every number variable.
#pragma once
#include <cstdint>

namespace vexa::eval {

// RAM offset of the stored real of a number variable: A-Z, theta, the range variables, the
// statistics results and Dim{x}; -1 for any other token.
int number_variable_address(uint8_t token);

// W1 := the stored real at `off`, stored form, tag bit 1 cleared in the copy; while a graph is
// drawn (flags::kRedrawInProgress) the variable's own tag bit 1 is set first. A variable holds a
// number, so a matrix tag read from memory is dropped in the copy. The value becomes pending.
void recall_number_at(int off);

// Stores the number in W1 (stored form) at `off`: an equal value is not written; a different
// one marks the graph dirty when the variable's tag bit 1 is set. W1 keeps the stored value.
void store_number_at(int off);

// Dim{x}, the number of statistics data points, never more than the program area can hold.
int data_point_count();

// A store made by the evaluated text (STO, R>P(, P>R(): storing into Y is refused inside a Y=
// function (error 0x97) and otherwise recorded in flags::kYStored; then store_variable.
void store_from_text(uint8_t token);

// The statistics results stop being valid (flag 1.7 cleared; nothing happens when it is
// already clear); a graph that read one of them must be redrawn.
void invalidate_stat_results();
// Marks the graph dirty when a data value (x or y of a point up to Dim{x}) was read by the last
// graph, before the data are reordered or cleared.
void mark_dirty_if_data_read();

// Flag 3.0: the graph must be redrawn.
void mark_graph_dirty();

// The parse pointer lies in the function area: a Y= function is being evaluated.
bool inside_function_text();

// Raises 0x97 there: for the commands that take the screen, the keyboard or the graph, which
// cannot run where a function is evaluated for the graph or for a value (a drawing command
// plotted with its function would redraw the graph inside its own redraw).
void refuse_inside_function();

// The integer value of the number in W1 (stored form) when it lies in [lo, hi] (lo >= 1,
// hi <= 9); otherwise raises `error`.
int small_integer_in_w1(int lo, int hi, uint8_t error);

}  // namespace vexa::eval

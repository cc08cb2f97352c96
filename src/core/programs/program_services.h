// What program execution needs from the screens and the graph, which lie beside or above the
// program module: the screen of a running program, the answers to Input and the graph. The top
// of the core installs them at start-up (access/core_entry.cpp); until then a program runs
// without a screen of its own and every Input answer is empty.
#pragma once
#include "core/base/table_entry.h"

#include "core/base/error.h"

namespace vexa::programs {

struct ProgramServices {
  // The screen of a running program (context 10) takes the keyboard if it does not have it.
  TableEntry<void()> enter_program_screen;
  // Input with a variable: the answer typed on the program's screen after the input prompt.
  // Leaves the tokens at the start of the entry line (RAM 0x0F20) and their count at 0x10AC;
  // ON ends it with the break request set.
  TableEntry<void()> read_input_line;
  // An Input answer whose evaluation failed with `error` (its position in the entry line): the
  // error menu over the program's screen while the program still waits. Go-to puts the answer
  // back after the prompt; returns once an answer has been entered again (left as by
  // read_input_line). QUIT abandons the program; without the screens the error goes on.
  TableEntry<void(const CalcError& error)> answer_failed;
  // Input without a variable: the graph with the free cursor, moved by the arrows, until
  // ENTER; ON ends it with the break request set.
  TableEntry<void()> graph_input;
  // The graph brought up to date on the LCD (redrawn when dirty).
  TableEntry<void()> show_graph;
};

// Replaces the services (entries left null do nothing).
void install_program_services(const ProgramServices& services);
const ProgramServices& program_services();

}  // namespace vexa::programs

// The program texts as execution reads them: where a slot's program lies, the statement
// boundaries, the labels, and the unwinding of Stop.
#pragma once
#include <cstdint>

namespace vexa::programs {

// A slot's program, [start, end) in the program area. A table that is not in order (a damaged
// memory) gives an empty program inside the area, so nothing outside it is ever read.
struct ProgramRange {
  int start, end;
};
ProgramRange program_range(int slot);

// The offset lies in the program area: the text being evaluated is a program's.
bool in_program_area(int offset);

// Moves the parse pointer past the next statement: up to and including its line break, or to
// the end of the text.
void skip_statement();

// The place just after the statement that consists of exactly Lbl `id` (at the start of the
// text or after a line break) in the text being evaluated: after its line break, or the end of
// the text. -1 when the text holds no such statement.
int find_label(uint8_t id);

// Labels found in the programs of one run are remembered until the run ends: nothing changes
// a program while programs run (the editor is not open, the PC utilities leave the programs
// alone while one runs). The outermost call forgets them when it starts and when it ends.
void forget_labels();

// Thrown by Stop inside a program; the outermost program call catches it, so that every
// running program ends and the text that called the first one goes on.
struct ProgramStop {};

}  // namespace vexa::programs

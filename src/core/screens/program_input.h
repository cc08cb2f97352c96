// Program input (context 10): the home screen while a program runs or waits for the answer to
// an Input. Its keys are the home screen's, except that ENTER hands the answer to the program,
// CLEAR starts a new prompt on a clear screen and QUIT abandons the program.
#pragma once

#include "core/base/error.h"
#include "core/screens/screen.h"

namespace vexa {

extern const Screen kProgramInputScreen;

// QUIT during a program's Input, or the program's screen taken away while it waited (a memory
// reset from the RESET menu): every running program is abandoned. The home entry that ran them
// catches it.
struct ProgramQuit {};

// The answer to Input: a new row with the input prompt, the key loop run in context 10 until
// ENTER (or ON, which leaves the break request set). The tokens are left at the start of the
// entry line and their count at RAM 0x10AC.
void read_program_input();

// An Input answer that failed with `error`: the error menu over the program's screen, the
// program still waiting; go-to puts the answer back after the prompt, and the key loop runs in
// context 10 until ENTER as in read_program_input. QUIT abandons the program.
void read_failed_answer(const CalcError& error);

// Input without a variable: the graph is shown with the free cursor at column 48, row 32; the
// arrows move it (X and Y follow it) and other keys are ignored until ENTER or ON (which leaves
// the break request set).
void graph_input_wait();

}  // namespace vexa

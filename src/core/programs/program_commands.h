// What the evaluator asks of the program module: calling a program and the program commands.
#pragma once
#include <cstdint>

namespace vexa::programs {

// Token handlers (eval/token_handlers.h): each is called with its token just read, reads its
// own arguments and ends the statement.
// Prgm followed by a program's identifier: runs that program.
bool program_call(uint8_t token);
// Disp, Input, Pause, End, Stop, Lbl, Goto, If, IS>(, DS<(.
bool program_command(uint8_t token);

// The Disp operator applied to the value the evaluator has just finished (in W1).
void display_value();

}  // namespace vexa::programs

// The handlers of the program commands, one per token. Each is called with its token just read
// at the start of a statement, reads its own arguments and returns true when it has ended the
// statement (Disp of a value returns false: the evaluator reads the value, then applies Disp).
#pragma once
#include <cstdint>

namespace vexa::programs {

// Flow: program_flow.cpp.
bool on_if(uint8_t token);
bool on_increment_skip(uint8_t token);  // IS>( and DS<(
bool on_label(uint8_t token);
bool on_goto(uint8_t token);
bool on_end(uint8_t token);
bool on_stop(uint8_t token);

// Input and output: program_io.cpp.
bool on_disp(uint8_t token);
bool on_input(uint8_t token);
bool on_pause(uint8_t token);

}  // namespace vexa::programs

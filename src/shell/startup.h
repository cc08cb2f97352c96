// The program's entry and exit: start-up in the order the machine needs it, the hand-over
// to the calculator core, and the shutdown that restores the machine and saves the memory.
#pragma once
#include <string>

#include "shell/memory_file.h"

namespace vexa {

// Reads the DOS switches ("/R", "\R", "/S", "\S", any case) from the arguments.
void read_switches(int argc, const char* const* argv);

// Runs the whole program on the installed PC, its memory in `memory_file`; returns the
// process exit status.
int run_program(int argc, const char* const* argv,
                const std::string& memory_file = kMemoryFileName);

// Restores the machine, saves the memory file and ends the run with status 0 (by unwinding
// to run_program). Called only from the key service.
[[noreturn]] void shutdown();

}  // namespace vexa

// The program's entry and exit: start-up in the order the machine needs it, the hand-over
// to the calculator core, and the shutdown that restores the machine and saves the memory.
#pragma once
#include <string>

#include "shell/memory_file.h"

namespace vexa {

// Reads the DOS switches ("/R", "\R", "/S", "\S", any case) from the arguments.
void read_switches(int argc, const char* const* argv);

// The exit status of a run that did not write the memory file: another running copy holds
// it, or the save failed (its messages say why).
inline constexpr int kMemoryNotSavedStatus = 1;

// Runs the whole program on the installed PC, its memory in `memory_file`; returns the
// process exit status: 0, or kMemoryNotSavedStatus.
int run_program(int argc, const char* const* argv,
                const std::string& memory_file = kMemoryFileName);

// Restores the machine, saves the memory file and ends the run (by unwinding to run_program)
// with status 0, or kMemoryNotSavedStatus when the memory was not saved. Called only from the
// key service.
[[noreturn]] void shutdown();

}  // namespace vexa

// The command-line utilities beside the emulator: "render-print", "prg2txt" and "txt2prg".
#pragma once

namespace vexa {

// Runs the utility named by argv[1], if it is one; *status is then the exit status.
bool run_utility_command(int argc, char** argv, int* status);

}  // namespace vexa

// Entry of the terminal host: runs the program on a TerminalPc in the process's terminal.
#pragma once
#include <functional>

#include "hosts/posix/printer_port.h"

namespace vexa::terminal {

// Takes over the terminal, runs `program` (the whole program) on it, gives the terminal back
// and writes the console lines of the run to standard output; returns the program's exit
// status. Without a terminal it says so on standard error and returns 1.
int run_terminal(bool no_mouse, const posix::PrinterOptions& printer, const std::function<int()>& program);

}  // namespace vexa::terminal

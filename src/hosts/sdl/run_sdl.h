// Entry of the desktop window host: runs the program on an SdlPc.
#pragma once
#include <functional>
#include <string>

#include "hosts/posix/printer_port.h"

namespace vexa::sdl {

// Opens the window, its title naming `memory_file`, and runs `program` (the whole program) in
// it, the window's PC in use meanwhile; returns the program's exit status. Without a display
// it says so on standard error and returns 1.
int run_sdl(bool no_mouse, const posix::PrinterOptions& printer, const std::string& memory_file,
            const std::function<int()>& program);

}  // namespace vexa::sdl

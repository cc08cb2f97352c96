// Entry of the desktop window host: runs the program on an SdlPc.
#pragma once

namespace vexa::sdl {

// Opens the window and runs the whole program in it; returns the exit status. Without a
// display it says so on standard error and returns 1.
int run_sdl(bool no_mouse, int argc, const char* const* argv);

}  // namespace vexa::sdl

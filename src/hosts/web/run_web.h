// Entry of the web host: runs the program in the page, again and again (EXIT ends a run; a
// key or a click starts the next, and a memory file the user loads starts one at once).
#pragma once
#include <functional>
#include <string>

namespace vexa::web {

// Runs `program` (the whole program, its memory in `memory_file`) on the page's PC; never
// returns while the page lives.
void run_web(bool no_mouse, const std::string& memory_file, const std::function<int()>& program);

}  // namespace vexa::web

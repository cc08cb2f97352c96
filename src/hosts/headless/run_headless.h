// Entry of the headless host: runs the program on a HeadlessPc.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/headless_pc.h"

namespace vexa::headless {

// Runs `program` (the whole program) on a headless PC made from the options, the PC in use
// meanwhile; returns the program's exit status.
int run_headless(HeadlessOptions options, const std::function<int()>& program);

// Opens a script file ("-" for standard input) to be read as the run goes on; false with a
// message when the file cannot be read. A malformed item stops the run when it is reached.
bool open_script(const std::string& file, std::shared_ptr<ScriptReader>* reader,
                 std::string* error);

}  // namespace vexa::headless

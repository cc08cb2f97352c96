// Entry of the headless host: runs the program on a HeadlessPc.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "hosts/headless/headless_pc.h"

namespace vexa::headless {

// Runs `program` (the whole program) on a headless PC made from the options, the PC in use
// meanwhile; returns the program's exit status.
int run_headless(HeadlessOptions options, const std::function<int()>& program);

// Reads a script file ("-" for standard input) and parses it; false with a message when the
// file cannot be read or the script is malformed.
bool load_script(const std::string& file, std::vector<Step>* steps, std::string* error);

}  // namespace vexa::headless

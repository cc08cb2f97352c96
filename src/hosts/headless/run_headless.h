// Entry of the headless host: runs the program on a HeadlessPc.
#pragma once
#include "hosts/headless/headless_pc.h"

namespace vexa::headless {

// Runs the whole program from the options' script; returns the exit status.
int run_headless(HeadlessOptions options, int argc, const char* const* argv);

// Reads a script file ("-" for standard input) and parses it; false with a message when the
// file cannot be read or the script is malformed.
bool load_script(const std::string& file, std::vector<Step>* steps, std::string* error);

}  // namespace vexa::headless

// The command-line utilities beside the emulator: "render-print", "prg2txt" and "txt2prg".
// Each returns the exit status: 0 done, 1 failed (with a message on standard error).
#pragma once
#include <string>

namespace vexa {

// Draws the pages a dot-matrix printer would print from `printout` into `out` (.pdf, .png).
int render_print_command(const std::string& printout, const std::string& out);
// Writes the program file `path` as text on standard output.
int prg2txt_command(const std::string& path);
// Turns the program text `text_file` into the program file `out`.
int txt2prg_command(const std::string& text_file, const std::string& out);

}  // namespace vexa

/*
 * Reads a key script into steps and runs the program on a headless PC. The script's text is
 * gathered whole, from standard input or a file, before parse_script sees it.
 */
#include "hosts/headless/run_headless.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>


namespace vexa::headless {

bool load_script(const std::string& file, std::vector<Step>* steps, std::string* error) {
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems, so folders are turned away first.
    if (std::filesystem::is_directory(file, ec)) {
      *error = "cannot read the script " + file + " (a folder)";
      return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      *error = "cannot read the script " + file;
      return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
      *error = "cannot read the script " + file;
      return false;
    }
    text = s.str();
  }
  return parse_script(text, steps, error);
}

int run_headless(HeadlessOptions options, const std::function<int()>& program) {
  HeadlessPc pc(std::move(options));
  pc::set_pc(&pc);
  int status = program();
  // The PC is a local object, so it is unset before it goes out of scope.
  pc::set_pc(nullptr);
  return status;
}

}  // namespace vexa::headless

// The key-script interpreter, a harness above the shell: it runs a script's steps on the
// headless PC as a patient user would, one input at a time while the program waits, and
// writes what the script asks to see through the shell's host view interface.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "hosts/headless/key_script.h"

namespace vexa::headless {

class HeadlessPc;

class ScriptHarness {
 public:
  // The steps come from `reader` when there is one (a script read as it runs), from `script`
  // otherwise.
  ScriptHarness(const std::vector<Step>& script, ScriptReader* reader, HeadlessPc* pc);
  // Runs steps until one gives the program input or time (true), or the script ends (false).
  bool run_next();
  // Every step has been run: the user is gone. A script still coming through a pipe is not
  // used up.
  bool used_up() { return reader_ ? reader_->used_up() : next_step_ >= script_.size(); }
  // Whether used_up() keeps its answer until the next step is run: no more of the script can
  // arrive meanwhile.
  bool settled() const { return !reader_ || reader_->input_ended(); }

 private:
  bool run_step(const Step& step);
  [[noreturn]] void fail_script(const Step& step, const std::string& problem);
  void write_screen_png(const Step& step);
  void write_lcd_png(const Step& step);

  const std::vector<Step>& script_;
  ScriptReader* reader_;
  HeadlessPc* pc_;
  size_t next_step_ = 0;
};

}  // namespace vexa::headless

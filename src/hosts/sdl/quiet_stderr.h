// Standard error sent nowhere while an object lives: the libraries SDL loads behind its calls
// (ALSA without a sound card, Wayland without a runtime folder) print lines of their own there;
// the program says in its own words what failed.
#pragma once

namespace vexa::sdl {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the standard error put back at the end, -1 when none was moved
};

}  // namespace vexa::sdl

#include "hosts/terminal/run_terminal.h"

#include <cstdio>
#include <string>

#include "hosts/terminal/terminal_pc.h"
#include "hosts/terminal/terminal_screen.h"

namespace vexa::terminal {

namespace {
constexpr int kNoTerminalStatus = 1;
}  // namespace

int run_terminal(bool no_mouse, const posix::PrinterOptions& printer, const std::function<int()>& program) {
  std::string why;
  if (!terminal_available(&why)) {
    std::fprintf(stderr,
                 "vexa: the terminal host needs a terminal (%s); without one run the headless "
                 "host: vexa --headless --script FILE\n",
                 why.c_str());
    return kNoTerminalStatus;
  }
  if (!start_screen(no_mouse)) {
    std::fprintf(stderr, "vexa: the terminal host does not know this terminal (TERM)\n");
    return kNoTerminalStatus;
  }
  int status;
  std::string transcript;
  {
    TerminalPc pc(no_mouse);
    pc.set_printer(printer);
    pc::set_pc(&pc);
    try {
      status = program();
    } catch (...) {
      // The terminal is given back before the failure goes on.
      pc::set_pc(nullptr);
      end_screen();
      throw;
    }
    pc::set_pc(nullptr);
    transcript = pc.transcript();
  }
  end_screen();
  // What the program wrote to its console, now that the terminal shows its own lines again.
  std::fputs(transcript.c_str(), stdout);
  std::fflush(stdout);
  return status;
}

}  // namespace vexa::terminal

#include "shell/exit_request.h"

#include <csignal>

#include "pc/pc.h"

namespace vexa {
namespace {

volatile std::sig_atomic_t g_signalled = 0;

void on_exit_signal(int) { g_signalled = 1; }

}  // namespace

void install_exit_signals() {
  g_signalled = 0;
  std::signal(SIGINT, on_exit_signal);
  std::signal(SIGTERM, on_exit_signal);
  std::signal(SIGHUP, on_exit_signal);
  // A file-size limit must not end the program: a write past it then fails (EFBIG), which
  // the file calls treat as a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // Nor a standard output that has gone away (the reader of a pipe ended): the console lines
  // written to it are lost (EPIPE), the memory is still saved.
  std::signal(SIGPIPE, SIG_IGN);
}

bool exit_signalled() { return g_signalled; }

bool exit_requested() { return g_signalled || pc::the_pc().quit_requested(); }

}  // namespace vexa

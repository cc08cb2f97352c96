// The user's request to end the program from outside the calculator: SIGINT, SIGTERM or
// SIGHUP, a closed window, the end of a key script. The shell then breaks a running
// computation, cancels prompts and runs the normal shutdown at its next key wait.
#pragma once

namespace vexa {

// Installs the signal handlers (and ignores SIGXFSZ and SIGPIPE); a request from an earlier
// run is forgotten.
void install_exit_signals();
bool exit_requested();
// Whether one of the signals has asked for the end (exit_requested also asks the PC).
bool exit_signalled();

}  // namespace vexa

// The calculator core's two entries. Neither returns normally: the run ends when the shell's
// shutdown throws ShutdownRequest (core/hook.h) from inside a key wait.
#pragma once

namespace vexa {

// Memory reset (the whole image cleared and set to its reset values), then the key loop.
void core_cold_start();
// Data as loaded; back to an empty home screen, then the key loop.
void core_warm_start();

}  // namespace vexa

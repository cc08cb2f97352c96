// The calculator core's two entries. Neither returns normally: the run ends when the shell's
// shutdown throws ShutdownRequest (core/base/hook.h) from inside a key wait.
#pragma once

namespace vexa {

// Hands the feature modules (matrices, statistics, graph, programs) to the evaluator's command
// table and the screens' cursor drawing to the cursor. Both entries do it first; code that
// runs parts of the core without them (tests) calls it itself.
void install_core_modules();

// Memory reset (the whole image cleared and set to its reset values), then the key loop.
void core_cold_start();
// Data as loaded; back to an empty home screen, then the key loop.
void core_warm_start();

}  // namespace vexa

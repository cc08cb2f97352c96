// The memory reset as the cold start and RESET do it: the data reset, then the display steps
// (the start message on a clear screen, scrolling allowed, a fresh entry line), the LCD
// refresh allowed, and the one key that takes the start message away. The key loop (running
// or about to start) then carries on with the fresh memory.
#pragma once

namespace vexa {

void reset_memory_with_start_message();

}  // namespace vexa

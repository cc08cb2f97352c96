// The memory reset: the whole RAM image cleared and every setting and store given its reset
// value. Used by the cold start and by RESET.
#pragma once

namespace vexa {

// Clears the image and writes the reset values of the memory areas (settings, variables,
// range, matrices, statistics, seeds, program and function tables). The display steps
// (start message, cursor, entry line) are done by the caller on top of this.
void reset_memory();

}  // namespace vexa

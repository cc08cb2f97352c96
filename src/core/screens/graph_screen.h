// The graph screen (context 1): the graph picture, the free cursor and its read-out, trace
// with panning, the zooms and the interactive drawing items.
#pragma once

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kGraphScreen;

// The free cursor over a graph shown by a command (a program's Input without a variable):
// started at column 48, row 32 (placed one column right and moved left), X and Y following it
// with the read-out; the arrows move it; the end removes its marks and read-out.
void free_cursor_start();
void free_cursor_key(uint8_t key);
void free_cursor_end();

}  // namespace vexa

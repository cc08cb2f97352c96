// Movement of the key highlight with the PC cursor keys (no Shift held).
#pragma once
#include "shell/shell_state.h"

namespace vexa {

enum class Direction { kUp, kDown, kLeft, kRight };

// The position the highlight moves to from `pos` in the calculator view: rows and columns
// wrap, and the top row continues into the three buttons.
int highlight_step_calculator(int pos, Direction dir);
// The position the highlight moves to in the display view, along the cycle of its keys.
int highlight_step_display(int pos, Direction dir);

}  // namespace vexa

// Operations of the core that the shell's tick service calls: cursor_on, cursor_off and
// draw_busy_mark, all in the display's cursor code.
#pragma once
#include "core/display/cursor.h"

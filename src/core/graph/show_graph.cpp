// Making the LCD show the graph for a command: the home screen kept aside, then the picture,
// redrawn first when it is out of date.
#include "core/base/contexts.h"
#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/saved_home.h"
#include "core/graph/graph_commands.h"
#include "core/graph/redraw.h"
#include "core/memory/ram.h"

namespace vexa::graph {

void show_graph() {
  if (!flag(flags::kLcdShowsGraph)) {
    // The cursor goes first, so that the kept shadow holds what it covered.
    cursor_disable();
    // Only a command run from the home screen (or a running program's) has the home screen on
    // the LCD; every other screen was left, and the home screen saved, before the graph came.
    uint8_t context = ram_byte(ram::kContext);
    if (context == ctx::kHome || context == ctx::kProgramInput) save_home_screen(lcd_cursor_word());
    set_flag(flags::kLcdShowsGraph);
    clear_flag(flags::kShadowOn);
  }
  // A dirty picture is cleared by the redraw itself, once the range has passed its checks, so
  // that a range error leaves the picture as it was.
  show_graph_picture();
}

}  // namespace vexa::graph

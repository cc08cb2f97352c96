// The way back from the graph to the text screen for DispHome and ClrHome.
#include "core/graph/graph_display.h"

#include "core/display/cursor.h"
#include "core/display/saved_home.h"
#include "core/display/text_screen.h"
#include "core/memory/ram.h"

namespace vexa {

void return_to_text_screen() {
  cursor_disable();
  if (!flag(flags::kLcdShowsGraph)) return;
  restore_home_screen();
  text_screen_return();
}

}  // namespace vexa

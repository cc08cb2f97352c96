// The graph module's entries that are not built yet: the commands raise error 0x86, the graph
// screen shows a cleared display and there is no graph cursor.
#include "core/base/error.h"
#include "core/display/lcd_text.h"
#include "core/graph/graph_commands.h"
#include "core/memory/ram.h"

namespace vexa::graph {

bool drawing_command(uint8_t) { raise_error(err::kSyntax); }
void statistics_plot(uint8_t) { raise_error(err::kSyntax); }

void show_graph() {
  set_flag(flags::kShadowOn);
  clear_flag(flags::kScrollAllowed);
  lcd_home_clear();
}

void cursor_blink() {}
void cursor_steady() {}

}  // namespace vexa::graph

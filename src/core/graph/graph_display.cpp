// The graph shown by a command, and the way back to the text screen.
#include "core/graph/graph_display.h"

#include "core/display/cursor.h"
#include "core/display/lcd_text.h"
#include "core/display/saved_home.h"
#include "core/graph/graph_commands.h"
#include "core/graph/redraw.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr uint8_t kTextDisplayFlags = 1u << flags::kShadowOn.bit | 1u << flags::kScrollAllowed.bit;

}  // namespace

namespace graph {

void show_graph() {
  if (!flag(flags::kLcdShowsGraph)) {
    // The cursor goes first, so that the kept shadow holds what it covered.
    cursor_disable();
    save_home_screen(lcd_cursor_word());
    set_flag(flags::kLcdShowsGraph);
    clear_flag(flags::kShadowOn);
  }
  show_graph_picture();
}

}  // namespace graph

void return_to_text_screen() {
  cursor_disable();
  if (!flag(flags::kLcdShowsGraph)) return;
  restore_home_screen();
  clear_flag(flags::kLcdShowsGraph);
  set_flag_byte(flags::kDisplayFlagByte, kTextDisplayFlags);
  lcd_redraw_from_shadow();
}

}  // namespace vexa

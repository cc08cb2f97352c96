// Making the LCD show the graph: the home screen kept aside, then the picture, redrawn first
// when it is out of date.
#include <cstring>

#include "core/base/contexts.h"
#include "core/graph/graph_commands.h"
#include "core/graph/pixels.h"
#include "core/graph/redraw.h"
#include "core/memory/ram.h"

namespace vexa::graph {
namespace {

constexpr int kShadowBytes = ram::kTextRows * ram::kTextCols;
constexpr int kEditDescriptorBytes = 8;

// The home screen's text, cursor, edit descriptor and flag 5.0, as the home screen saves them
// when it is left. Only a command run from the home screen (or a running program's) has them on
// the screen; every other screen was left, and the home screen saved, before the graph came.
void keep_home_screen() {
  uint8_t context = ram_byte(ram::kContext);
  if (context != ctx::kHome && context != ctx::kProgramInput) return;
  std::memmove(ram_ptr(ram::kHomeSavedShadow), ram_ptr(ram::kTextShadow), kShadowBytes);
  set_ram_word(ram::kHomeSavedShadow + kShadowBytes, ram_word(ram::kCursorRow));
  std::memmove(ram_ptr(ram::kHomeSavedEdit), ram_ptr(ram::kEditStart), kEditDescriptorBytes);
  set_ram_byte(ram::kHomeSavedStateFlag, flag(flags::kHomeStateFlag));
}

}  // namespace

void show_graph() {
  if (!flag(flags::kLcdShowsGraph)) {
    keep_home_screen();
    set_flag(flags::kLcdShowsGraph);
    clear_flag(flags::kShadowOn);
  }
  if (flag(flags::kGraphDirty)) clear_picture();
  show_graph_picture();
}

}  // namespace vexa::graph

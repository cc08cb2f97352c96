// The utility screen: the text-mode menu reached with F9 or the UTILS button, its selection
// bar by keys and by mouse, and the dispatch of its 25 items.
#include "utilities/utility_screen.h"

#include "pc/pc.h"
#include "shell/console.h"
#include "shell/key_service.h"
#include "shell/mouse_input.h"
#include "shell/pc_screen.h"
#include "shell/shell_state.h"
#include "shell/utility_hook.h"
#include "utilities/memory_report.h"
#include "utilities/program_transfer.h"
#include "utilities/screen_print_item.h"
#include "utilities/snapshots.h"
#include "utilities/utility_layout.h"
#include "utilities/utility_prompts.h"
#include "utilities/utility_text.h"

namespace vexa {
namespace {

constexpr int kUtilsPointerX = 465, kUtilsPointerY = 15;  // over the UTILS button
constexpr int kFirstFileItem = kLastReportItem + 1, kFirstScreenItem = kLastFileItem + 1;
constexpr int kCell = 8;

// What each item runs, by item number from 1.
using ItemHandler = void (*)(int item);
constexpr ItemHandler kReport = print_report;
constexpr ItemHandler kScreenPrint = print_screen;
constexpr ItemHandler kHandlers[kItemCount] = {
    kReport, kReport, kReport, kReport, kReport, kReport, kReport, kReport, kReport,
    kReport, kReport, kReport, kReport, kReport, kReport, kReport, kReport, kReport,
    [](int) { load_program_file(); },
    [](int) { save_program_file(); },
    kScreenPrint, kScreenPrint, kScreenPrint,
    [](int) { save_tiff(); },
    [](int) { save_eps(); },
};

// The arrows: Up and Down step through all 25 items with wraps; Left and Right jump between
// the three menus.
int item_after_key(int item, int key) {
  switch (key) {
    case pc::kKeyUp: return item == 1 ? kItemCount : item - 1;
    case pc::kKeyDown: return item == kItemCount ? 1 : item + 1;
    case pc::kKeyLeft:
      if (item <= kLastReportItem) return kFirstScreenItem;
      if (item <= kLastFileItem) return 1;
      return kFirstFileItem;
    case pc::kKeyRight:
      if (item <= kLastReportItem) return kFirstFileItem;
      if (item <= kLastFileItem) return kFirstScreenItem;
      return 1;
    default: return item;
  }
}

void mouse_to_item(int item) {
  int x = 0, y = 0;
  item_place(item, &x, &y);
  place_pointer(x, y);
}

int presses(int button) {
  if (!g_shell.has_mouse) return 0;
  int x = 0, y = 0;
  return pc::the_pc().mouse_presses(button, &x, &y);
}

void enter_text_mode() {
  pc::Pc& pc = pc::the_pc();
  hide_pointer();
  set_lcd_refresh(false);
  pc.set_video_mode(pc::VideoMode::kText);
  clear_text_screen();
  if (g_shell.has_mouse) {
    pc.mouse_set_x_limits(kMenuMouseMinX, kMenuMouseMaxX);
    pc.mouse_set_y_limits(kMenuMouseMinY, kMenuMouseMaxY);
    place_pointer(kMenuMouseMinX, kMenuMouseMinY);
    pc.mouse_set_event_handler(0, nullptr);
  }
  draw_utility_screen();
}

void return_to_graphics() {
  pc::Pc& pc = pc::the_pc();
  pc.set_video_mode(pc::VideoMode::kGraphics);
  View view = g_shell.current_view;
  draw_view(view, ViewParts::kFaceAndLcd);
  set_pointer_for_view(view);
  install_mouse_handler();
  place_pointer(kUtilsPointerX, kUtilsPointerY);
  show_pointer();
  set_lcd_refresh(true);
}

void move_bar(int* current, int item) {
  if (item == *current) return;
  unhighlight(*current);
  *current = item;
  highlight(*current);
}

// The item chosen with Enter or the left button, or 0 when the user leaves the screen.
int choose_item(int* current) {
  // A button held down since the calculator screen, or pressed before, chooses nothing.
  discard_presses();
  pc::Pc& pc = pc::the_pc();
  for (;;) {
    int key = poll_key();
    if (key != 0) {
      move_bar(current, item_after_key(*current, key));
      mouse_to_item(*current);
      if (key == pc::kKeyEnter) return *current;
      if (key == kPcKeyEsc) return 0;
      continue;
    }
    if (g_shell.has_mouse) {
      int x = 0, y = 0, buttons = 0;
      pc.mouse_state(&x, &y, &buttons);
      move_bar(current, item_at_cell(x / kCell, y / kCell));
      if (presses(pc::kMouseLeft) > 0) return *current;
      if (presses(pc::kMouseRight) > 0) return 0;
    }
    pc.wait_for_event();
  }
}

}  // namespace

void run_utility_menu() {
  enter_text_mode();
  int current = 1;
  highlight(current);
  highlight(kHighlightSelectionBar);
  for (;;) {
    int item = choose_item(&current);
    if (item == 0) break;
    clear_message_area();
    unhighlight(kHighlightSelectionBar);
    show_item_start(item);
    kHandlers[item - 1](item);
    clear_message_area();
    write_help_text();
    highlight(kHighlightSelectionBar);
    mouse_to_item(item);
  }
  return_to_graphics();
}

void install_utility_screen() { set_utility_screen(run_utility_menu); }

}  // namespace vexa

// The menu screen (context 11): the keys of an open menu.
#include "core/screens/menu_screen.h"

#include "core/base/contexts.h"
#include "core/base/error.h"
#include "core/base/key_codes.h"
#include "core/display/menu.h"
#include "core/display/menu_data.h"
#include "core/display/start_screen.h"
#include "core/memory/ram.h"
#include "core/screens/error_menu.h"

namespace vexa {
namespace {

constexpr int kVisibleItems = 7;  // rows 1-7

bool is_error_menu() {
  int id = menu_current_id();
  return id == menu_id::kErrorGoTo || id == menu_id::kErrorQuit;
}

// The menu a menu key opens, by the screen below; -1 when the key goes back to that screen.
int menu_for_key(uint8_t key) {
  uint8_t below = ram_byte(ram::kPrevContext);
  if (below == ctx::kProgramInput &&
      (key == key::kPrgm || key == key::kZoom || key == key::kDraw || key == key::kStat))
    return -1;
  if (key == key::kMode) return below == ctx::kProgramEditor ? menu_id::kMode : -1;
  if (key == key::kPrgm && below == ctx::kProgramEditor) return menu_id::kPrgmEditor;
  // The menu keys MODE .. PRGM have consecutive codes in menu order.
  return key - key::kMode;
}

bool is_menu_key(uint8_t key) { return key >= key::kMode && key <= key::kPrgm; }

// CLEAR: the screen below is resumed through its enter handler.
void resume_below() {
  uint8_t below = menu_screen_below();
  set_ram_byte(ram::kContext, below);
  screen_for(below).enter();
  clear_flag(flags::kSuspended);
}

void move_highlight(int step) {
  int h = menu_highlighted_item() + step;
  if (h < 0 || h >= menu_item_count()) return;  // no wrap
  int first = menu_first_shown_item();
  if (h < first) first = h;
  if (h >= first + kVisibleItems) first = h - kVisibleItems + 1;
  set_ram_byte(ram::kMenuItem, static_cast<uint8_t>(h));
  set_ram_byte(ram::kMenuFirstShown, static_cast<uint8_t>(first));
  menu_draw();
}

void change_submenu(int step) {
  int count = menu_submenu_count();
  if (count <= 1) return;
  menu_set_submenu((menu_current_submenu() + step + count) % count);
  menu_draw();
}

}  // namespace

void menu_key(uint8_t key) {
  if (is_menu_key(key)) {
    int id = menu_for_key(key);
    if (id < 0)
      menu_close_with_key(key);
    else
      menu_open(id);
    return;
  }
  if (key == key::kErrorOccurred) {
    // An error while a menu is open: the error menu takes this menu's place.
    bool go_to = ram_byte(ram::kLastError) & err::kProgramPositionBit;
    menu_load(go_to ? menu_id::kErrorGoTo : menu_id::kErrorQuit);
    error_menu_key(key);
    return;
  }
  if (is_error_menu()) {
    error_menu_key(key);
    return;
  }
  switch (key) {
    case key::kClear:
      resume_below();
      return;
    case key::kEnter:
      menu_choose(menu_highlighted_item());
      return;
    case key::kUp:
      move_highlight(-1);
      return;
    case key::kDown:
      move_highlight(1);
      return;
    case key::kRight:
      change_submenu(1);
      return;
    case key::kLeft:
      change_submenu(-1);
      return;
    case key::kResetMemory:
      // The key loop that is running carries on with the fresh memory.
      reset_memory_with_start_message();
      return;
    case key::kEraseProgram:
      menu_erase_key();
      return;
    default:
      break;
  }
  int index = menu_item_index_for_key(key);
  if (index >= 0) {
    if (index < menu_item_count()) menu_choose(index);
    return;
  }
  menu_close_with_key(key);
}

const Screen kMenuScreen = {error_menu_suspend, error_menu_leave, overlay_enter, menu_key};

}  // namespace vexa

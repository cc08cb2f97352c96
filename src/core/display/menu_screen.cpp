// The menus: opening, the menu state and the keys.
#include "core/display/menu_screen.h"

#include "core/display/charset.h"
#include "core/display/contexts.h"
#include "core/display/error_menu.h"
#include "core/base/key_codes.h"
#include "core/display/menu_data.h"
#include "core/display/start_screen.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kVisibleItems = 7;  // rows 1-7
constexpr int kDigitItems = 9;    // items 1-9 are numbered by the digits 1-9
constexpr int kZeroItem = 9;      // item 10 is numbered 0
constexpr int kFirstLetterItem = 10;

void set_submenu(int s) {
  set_ram_byte(ram::kMenuSubmenu, static_cast<uint8_t>(s));
  set_ram_word(ram::kMenuSubmenuCopy, static_cast<uint16_t>(ram::kMenuCopies + ram::kMenuCopySize * s));
  set_ram_byte(ram::kMenuItem, 0);
  set_ram_byte(ram::kMenuFirstShown, 0);
}

int item_count() { return ram_byte(menu_submenu_copy() + kSubmenuItemCount); }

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

// The screen below the menu; a damaged image that names no screen gives the home screen.
uint8_t screen_below() {
  uint8_t below = ram_byte(ram::kPrevContext);
  return below < ctx::kCount && !ctx::is_overlay(below) ? below : ctx::kHome;
}

// CLEAR: the screen below is resumed through its enter handler.
void resume_below() {
  uint8_t below = screen_below();
  set_ram_byte(ram::kContext, below);
  kEnterHandlers[below]();
  clear_flag(flags::kSuspended);
}

void move_highlight(int step) {
  int h = menu_highlighted_item() + step;
  if (h < 0 || h >= item_count()) return;  // no wrap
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
  set_submenu((menu_current_submenu() + step + count) % count);
  menu_draw();
}

}  // namespace

int menu_current_id() { return ram_byte(ram::kMenuId); }
int menu_submenu_count() {
  int n = ram_byte(ram::kMenuSubmenuCount);
  return n <= kMenuMaxSubmenus ? n : kMenuMaxSubmenus;  // a damaged image stays in the copies
}
int menu_current_submenu() { return ram_byte(ram::kMenuSubmenu); }
int menu_highlighted_item() { return ram_byte(ram::kMenuItem); }
int menu_first_shown_item() { return ram_byte(ram::kMenuFirstShown); }

int menu_submenu_copy() {
  // The copy address follows from the submenu number, which keeps a damaged image in bounds.
  int s = menu_current_submenu();
  if (s >= kMenuMaxSubmenus) s = 0;
  return ram::kMenuCopies + ram::kMenuCopySize * s;
}

uint8_t menu_item_number_char(int index) {
  if (index < kDigitItems) return static_cast<uint8_t>(ch::kDigit0 + 1 + index);
  if (index == kZeroItem) return ch::kDigit0;
  return program_slot_char(index);  // 'A' for item 11 onwards
}

int menu_item_index_for_key(uint8_t key) {
  if (key >= tok::kDigit1 && key <= tok::kDigit9) return key - tok::kDigit1;
  if (key == tok::kDigit0) return kZeroItem;
  if (key >= tok::kA && key <= tok::kTheta) return kFirstLetterItem + (key - tok::kA);
  return -1;
}

bool menu_load(int id) {
  const uint8_t* def = menu_definition(id);
  if (def == nullptr) return false;
  set_ram_byte(ram::kMenuId, static_cast<uint8_t>(id));
  int count = def[0];
  set_ram_byte(ram::kMenuSubmenuCount, static_cast<uint8_t>(count));
  const uint8_t* sub = def + 1;
  for (int s = 0; s < count; ++s) {
    ram_copy_in(ram::kMenuCopies + ram::kMenuCopySize * s, sub, submenu_size(sub));
    sub += submenu_size(sub);
  }
  set_submenu(0);
  return true;
}

void menu_open(int id) {
  if (menu_load(id)) menu_draw();
}

void menu_choose(int index) {
  int copy = menu_submenu_copy();
  uint8_t prefix = ram_byte(copy + kSubmenuPrefix);
  if (prefix != 0) post_key(prefix);
  post_key(ram_byte(copy + kSubmenuItems + index));
}

void menu_close_with_key(uint8_t key) {
  push_front_key(key);
  set_ram_byte(ram::kContext, screen_below());
}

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
    if (index < item_count()) menu_choose(index);
    return;
  }
  menu_close_with_key(key);
}

}  // namespace vexa

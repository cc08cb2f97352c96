// The menu engine: opening a menu, the menu state, choosing and closing.
#include "core/display/menu.h"

#include "core/display/charset.h"
#include "core/base/contexts.h"
#include "core/display/key_queue.h"
#include "core/base/key_codes.h"
#include "core/display/menu_data.h"
#include "core/base/error.h"
#include "core/base/tokens.h"
#include "core/memory/ram.h"

namespace vexa {
namespace {

constexpr int kDigitItems = 9;    // items 1-9 are numbered by the digits 1-9
constexpr int kZeroItem = 9;      // item 10 is numbered 0
constexpr int kFirstLetterItem = 10;





}  // namespace

void menu_set_submenu(int s) {
  set_ram_byte(ram::kMenuSubmenu, static_cast<uint8_t>(s));
  set_ram_word(ram::kMenuSubmenuCopy, static_cast<uint16_t>(ram::kMenuCopies + ram::kMenuCopySize * s));
  set_ram_byte(ram::kMenuItem, 0);
  set_ram_byte(ram::kMenuFirstShown, 0);
}

int menu_item_count() { return ram_byte(menu_submenu_copy() + kSubmenuItemCount); }

// The screen below the menu; a damaged image that names no screen gives the home screen.
uint8_t menu_screen_below() {
  uint8_t below = ram_byte(ram::kPrevContext);
  return below < ctx::kCount && !ctx::is_overlay(below) ? below : ctx::kHome;
}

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
  menu_set_submenu(0);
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
  set_ram_byte(ram::kContext, menu_screen_below());
}

}  // namespace vexa

// The menu engine of the overlay menus (context 11, screens/menu_screen.h): a title bar of submenus
// over a numbered list of items; choosing an item closes the menu and hands the item (after its
// prefix) to the screen below as keys. The state lives in RAM 0x0B22-0x0B28 with the submenu copies
// from ram::kMenuCopies.
#pragma once
#include <cstdint>

namespace vexa {

// Puts menu `id` (menu_data.h) into the menu state: its submenus copied, submenu 0 and item 0
// chosen. False for an unknown id.
bool menu_load(int id);
// menu_load, then menu_draw.
void menu_open(int id);
// Redraws the whole menu (title bar, items, the RESET memory line); the erase confirmation
// in its own layout.
void menu_draw();
// The erase confirmation for the program held in the error byte: the erase token, the
// identifier and the name, the question, and the choices with the highlighted one's number in
// inverse video.
void draw_erase_confirmation();
// Chooses item `index` (from 0) of the current submenu: posts the prefix, if any, then the item.
void menu_choose(int index);
// Closes the menu with `key`: the key goes to the front of the pending keys and the screen
// below becomes current again without any of its handlers being called.
void menu_close_with_key(uint8_t key);

// The menu state.
// Submenu s becomes current, its first item highlighted and shown first.
void menu_set_submenu(int s);
int menu_item_count();
// The screen below the menu; a damaged image that names no screen gives the home screen.
uint8_t menu_screen_below();
int menu_current_id();
int menu_submenu_count();
int menu_current_submenu();
int menu_highlighted_item();
int menu_first_shown_item();
// RAM offset of the current submenu's copy.
int menu_submenu_copy();

// The character that numbers item `index` (from 0): 1-9, 0, then the letters.
uint8_t menu_item_number_char(int index);
// Item index (from 0) chosen by a digit, letter or theta token, or -1 for other keys.
int menu_item_index_for_key(uint8_t key);
// Program slot 0-36 of an identifier token (digits, A-Z, theta), or -1.
int program_slot_of(uint8_t token);
// The character that shows slot `slot`'s identifier.
uint8_t program_slot_char(int slot);

// Erase: with an identifier pending (chosen in the erase list) shows the confirmation for its
// program; without one (erase confirmed) erases the program held in the error byte and posts
// QUIT.
void menu_erase_key();
// Removes program `slot`: the programs after it move down, the later table words shrink by
// its size, its name becomes blanks. Does nothing when the table is not in order.
void program_erase(int slot);

// Five characters of `value` (0-99999) with leading zeros shown as blanks, at the cursor.
void menu_put_number5(int value);

}  // namespace vexa

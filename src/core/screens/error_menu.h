// The error menu (context 9): the error code and its message, go-to-error where a position is
// known, and QUIT.
#pragma once
#include <cstdint>

#include "core/screens/screen.h"

namespace vexa {

extern const Screen kErrorMenuScreen;

void error_menu_suspend();
void error_menu_leave();
// Also the enter handler of the menus: ALPHA states cleared, busy mark off, no scrolling.
void overlay_enter();
void error_menu_key(uint8_t key);

// Message number of an error code's text.
int error_message(uint8_t code);
// The two digits shown for an error code (01-09, 10-12, 13-19: the low 7 bits in hex).
uint8_t error_display_code(uint8_t code);

}  // namespace vexa

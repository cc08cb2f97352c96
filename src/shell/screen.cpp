/*
 * Gives the screen functions empty bodies: nothing is drawn, both faces are null and no key has a
 * rectangle.
 */
#include "shell/screen.h"

namespace vexa {

void draw_face(const uint8_t*) {}
const uint8_t* calculator_face() { return nullptr; }
const uint8_t* display_face() { return nullptr; }
void draw_lcd_small() {}
void draw_lcd_large() {}
void toggle_key_rectangle(int) {}
void switch_view() {}
bool key_rectangle(View, int, int*, int*, int*, int*) { return false; }

}  // namespace vexa

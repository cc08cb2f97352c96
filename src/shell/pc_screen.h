// The two views on the 640x200 screen: face pictures, LCD expansion, key highlight
// rectangles and the view switch.
#pragma once
#include <cstdint>

#include "shell/shell_state.h"

namespace vexa {

// Copies a 16000-byte face to the screen, inverted when g_shell.reverse_video is set.
void draw_face(const uint8_t* face);
const uint8_t* calculator_face();
const uint8_t* display_face();

// The LCD memory at 2x1 into the calculator view, at 5x2 into the display view.
void draw_lcd_small();
void draw_lcd_large();
// Whether the screen shows the LCD memory as it is now, in `view` (drawn there since its
// face, and not changed since).
bool lcd_drawn_as_now(View view);
// A face was drawn over the LCD: the next refresh draws it whatever it holds.
void forget_drawn_lcd();

// What draw_view draws of a view.
enum class ViewParts { kFace, kLcd, kFaceAndLcd };
// Draws parts of `view` (its face, the LCD in its size) with the current view set to none
// meanwhile, so that the tick service keeps off the screen; `view` is current afterwards.
void draw_view(View view, ViewParts parts);

// Inverts the highlight rectangle of a key position in the current view (kNoKey: nothing).
void toggle_key_rectangle(int pos);

// Changes between the calculator and the display view.
void switch_view();

// Inclusive bounds of a key's inside in a view; false when the view does not show it.
bool key_rectangle(View view, int pos, int* x0, int* y0, int* x1, int* y1);

}  // namespace vexa

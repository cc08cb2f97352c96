// The mouse: driver set-up, pointer shape and limits per view, the event handler that keeps
// the pointer out of the LCD window, and the polling of clicks with arrow auto-repeat.
// Every operation does nothing when g_shell.has_mouse is false.
#pragma once
#include "shell/shell_state.h"

namespace vexa {

// Resets the driver and applies the speed settings; false when no mouse answers.
bool reset_mouse_driver();
// Pointer limits and hand shape (normal or reverse) for a view.
void set_pointer_for_view(View view);
// Registers on_mouse_event for pointer moves and right presses.
void install_mouse_handler();
void place_pointer(int x, int y);
void show_pointer();
void hide_pointer();
// Forgets the press counts of both buttons.
void discard_presses();
// Key position from a left click or the arrow auto-repeat, or kNoKey.
int poll_mouse();
void stop_auto_repeat();
// The driver's event handler.
void on_mouse_event(int events, int x, int y);

}  // namespace vexa

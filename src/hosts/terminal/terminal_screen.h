// The terminal through ncurses: started on the process's terminal, the frames drawn into it
// (ncurses sends only the cells that changed), its keys and mouse events read, ended again.
#pragma once
#include <string>

#include "hosts/terminal/terminal_picture.h"

namespace vexa::terminal {

// Whether standard input and output are a terminal the host can run on; when not, *why says so.
bool terminal_available(std::string* why);

// Starts ncurses on the terminal: keys without echo and line buffering (Ctrl+C still
// interrupts), the keypad's and function keys' sequences decoded, a short wait after Esc,
// mouse presses and releases reported (unless `no_mouse`: the mouse then stays the
// terminal's, for selecting text), colours when the terminal has them. False when ncurses
// does not know the terminal (TERM).
bool start_screen(bool no_mouse);
// Puts the terminal back as it was.
void end_screen();
bool screen_is_utf8();
void screen_size(int* width, int* height);

// Shows the frame; `force` draws every cell again (after a redraw request).
void show_frame(const Frame& frame, bool force);

// One key from ncurses, or -1 when none is waiting.
int next_key();
// The mouse event ncurses holds after it gave KEY_MOUSE: the cell and what the buttons did.
struct MouseEvent {
  int x = 0, y = 0;
  bool left_pressed = false, left_released = false;
  bool right_pressed = false, right_released = false;
};
bool take_mouse_event(MouseEvent* event);

}  // namespace vexa::terminal

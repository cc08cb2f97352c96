// The keys a terminal reports, as ncurses decodes them, and what each is to the host: a PC key
// (with or without Shift), the switch of what the plain arrow keys do, a redraw, a mouse event
// or a new terminal size.
#pragma once

namespace vexa::terminal {

enum class KeyAction {
  kNone,          // a key the PC side has no use for
  kPcKey,         // pc_key, with Shift held when `shift`
  kToggleArrows,  // the plain arrows become the calculator's arrows, or the highlight's again
  kRedraw,        // the whole screen drawn again
  kMouse,         // ncurses holds a mouse event
  kResize,        // the terminal has a new size
};

struct TerminalKey {
  KeyAction action = KeyAction::kNone;
  int pc_key = 0;
  bool shift = false;
};

// What the key ncurses gave (a character code or a KEY_ value) means.
TerminalKey terminal_key(int curses_key);

}  // namespace vexa::terminal

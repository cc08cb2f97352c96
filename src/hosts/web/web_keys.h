// The browser's key names (KeyboardEvent.key) as PC keys, and the keys the page keeps for
// itself (F12 screenshots); the window host's keys, as the browser names them.
#pragma once
#include <string>

namespace vexa::web {

enum class KeyAction {
  kNone,           // not ours: the browser keeps the key
  kPcKey,          // a PC key value for the program
  kScreenshot,     // F12: the screen as a PNG download
  kLcdScreenshot,  // Shift+F12: the LCD alone
};

struct KeyResult {
  KeyAction action = KeyAction::kNone;
  int pc_key = 0;
};

// What a key press means, from the browser's name of the key and whether Shift, Ctrl or Alt
// were held. A printable ASCII character is that character; Ctrl or Alt with a character key
// is the browser's (Ctrl+C and Ctrl+V reach the page as copy and paste).
KeyResult web_key(const std::string& key, bool shift, bool ctrl, bool alt);

}  // namespace vexa::web

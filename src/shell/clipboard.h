// The desktop clipboard in the key wait: Ctrl+C copies the last result (Ans) as text, Ctrl+V
// types the clipboard's text as keys (shell/paste.h).
#pragma once
#include <string>

namespace vexa {

// Ans as the home screen shows it in the current display settings: a number as its result
// line (without the blanks before it); a matrix one row a line, each row in brackets, its
// columns as wide as on the screen.
std::string result_text();

// Ctrl+C: result_text() to the clipboard.
void copy_result();
// Ctrl+V: starts typing the clipboard's text.
void paste_clipboard();

}  // namespace vexa

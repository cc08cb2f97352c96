// Pasted text as tokens: the shell's paste (Ctrl+V, shell/paste.h) reads the clipboard's text
// with the names that program texts use (utilities/program_text.h).
#pragma once

namespace vexa {

// Makes the program-text reader the shell's paste reader. The program does it before it
// starts.
void install_clipboard_text();

}  // namespace vexa

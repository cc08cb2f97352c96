// Pasted text as tokens: the shell's paste (Ctrl+V, shell/paste.h) reads the clipboard's text
// with the names that program texts use (utilities/program_plain_text.h) and, beside them, the
// spellings people type and the LCD shows: "sin(" for "sin (", "→", "−", "×", "÷", "√", "π",
// "²", "⁻¹", ... . Outside quotes a blank between tokens is skipped; a "-" where no value
// ends negates; an "E" between digits is the exponent mark; a lower-case letter that begins
// no name is its capital letter.
#pragma once

namespace vexa {

// Makes that reader the shell's paste reader. The program does it before it starts.
void install_clipboard_text();

}  // namespace vexa

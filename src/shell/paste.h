// Text pasted as keys (Ctrl+V): the clipboard's text, turned into tokens by the reader the
// program installs, is typed one token a key wait, each as the key (with 2nd or ALPHA) that
// gives it, so that the calculator takes it exactly as typed keys. A token that no key gives
// (one that a menu puts in) is handed over as the menu hands it over.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa {

inline constexpr int kPasteCapacity = 4096;  // tokens of one paste

// A token of a pasted text and the place it was read from: line and column (in characters),
// counted from 1.
struct PastedToken {
  uint8_t token;
  int line;
  int column;
};

// Turns text into tokens, at most `capacity` of them, up to the first place that is no token
// (or the capacity). When it stops short of the text's end, *stop says where and why
// ("line 1, column 3: ..."); it is left empty when the whole text was read.
using PasteReader = void (*)(const std::string& text, int capacity,
                             std::vector<PastedToken>* tokens, std::string* stop);
// The reader belongs to the utilities, a layer above the shell; the program installs it before
// it starts. Without one nothing is pasted.
void set_paste_reader(PasteReader reader);

// Starts typing `text`: its tokens up to the first that cannot be typed. The paste ends there
// with the bell and a note (pc::Pc::show_note) that says where and why; nothing of the text
// after that point is typed. A matrix as Ctrl+C copies it (shell/matrix_paste.h) is typed
// into the matrix editor.
void start_paste(const std::string& text);
// Tokens are left to type, or the bell of a paste that stopped short.
bool paste_running();
// The key code of the next pasted token, with the shift flags copy and the key highlight
// changed as the key's own press changes them; when the paste has run out it ends (with the
// bell when it stopped short of the text's end) and the result is -1.
int next_pasted_key();
// Ends a running paste at once: ESC or another key typed, ON, a break, an error.
void stop_paste();
// Forgets any paste (start-up).
void reset_paste();

// The key position (0-49) and shift block (0 plain, 1 2nd, 2 ALPHA) of the first key that gives
// `token`, plain keys first; false when none does.
bool key_for_token(uint8_t token, int* pos, int* block);

}  // namespace vexa

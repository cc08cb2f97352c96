// Programs as plain text, for editing on the PC: the program name on the first line, then one
// program line per text line, each token written as its printed name. Tokens that share a
// printed name get names of their own here, so every token survives the trip:
//   0x1B (exponent mark) "e"        0x30 (negation)      "~"
//   0xE7 "Prgm-Erase"   0xE8 "Prgm-Edit"   0xE9 "Edit-Matrix"   0xEB "Entry"
// Reading takes the longest name that matches. Where that would join a token with the text
// after it into a longer name ("^" followed by "2" reads as "^2"), the writer puts a "|"
// between them, which the reader skips; it also ends a line with "|" when the line would end
// in a space, so that editors that strip trailing blanks leave the program alone. A byte
// that is no token, and a line break inside the name, is written "\HH" (two hexadecimal
// digits); the reader accepts "\HH" for any byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/sizes.h"

namespace vexa {

struct TextProgram {
  uint8_t name[kProgramNameSize];  // unused positions hold the blank token 0x56
  std::vector<uint8_t> body;
};

// Where reading a text stopped, counted from 1 (column in bytes), and why.
struct TextError {
  int line = 0;
  int column = 0;
  std::string message;
};

// The name of `code` in the text form; nullptr for the line break and for bytes that are no
// token.
const char* text_token_name(uint8_t code);

// The text of a program: its 8 name tokens (trailing blanks left out) and its body.
std::string program_to_text(const uint8_t* name8, const uint8_t* body, size_t n);

// Reads a program text (lines end with LF or CRLF). A body may hold at most 2400 tokens and a
// name at most 8. On failure `out` is left as it was and `error` says where and why.
bool text_to_program(std::string_view text, TextProgram* out, TextError* error);

// Reads program lines (LF or CRLF, each line break read as the line break token) with the same
// names, at most `limit` tokens. On failure `tokens` holds the tokens read before the place
// that `error` names: the text is read up to there, no token of it half.
bool text_to_tokens(std::string_view text, std::vector<uint8_t>* tokens, size_t limit,
                    TextError* error);

// The token at the start of `s`, read as a program text reads it: the longest name that
// matches, or "\HH"; returns how many bytes it takes (0 when neither is there).
size_t read_token_at(std::string_view s, uint8_t* code);

// "FILE:LINE:COLUMN: message".
std::string format_text_error(const std::string& file, const TextError& error);

}  // namespace vexa

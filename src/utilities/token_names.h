// The printed names of the tokens (codes 7-236), as the PC side sends programs, program names
// and Y= functions to the printer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/tokens.h"

namespace vexa {

inline constexpr int kTokenNameMax = 11;  // longest printed name

// The printed name of `code`. Bytes outside 7-236 never come from the calculator but may come
// from an imported file; they print as a backslash and two upper-case hexadecimal digits.
const char* token_text(uint8_t code);

// The printed names of `n` tokens one after the other, nothing between them.
std::string detokenize(const uint8_t* tokens, size_t n);

// A program as the reports print it: "Prgm", the identifier, ": ", the 8 name tokens, CRLF,
// " :", the body (each line break opening a new " :" line), CRLF twice.
std::string printed_program(char identifier, const uint8_t* name8, const uint8_t* body,
                            size_t n);

}  // namespace vexa

// The text forms of the headless host's output: the calculator's 8x16 text shadow and the
// 80x25 text screen, in UTF-8.
#pragma once
#include <cstdint>
#include <string>

namespace vexa::headless {

// UTF-8 for one calculator character code.
std::string calculator_char_utf8(uint8_t code);
// The text shadow as 8 lines of 16 characters, each ending in a line break.
std::string text_shadow_lines(const uint8_t* shadow);
// UTF-8 for one character of the PC text screen (code page 437).
std::string pc_char_utf8(uint8_t code);
// The text screen as 25 lines, trailing spaces kept, each ending in a line break.
std::string text_screen_lines(const uint16_t* cells);

}  // namespace vexa::headless

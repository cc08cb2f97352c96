// The text form of the PC's 80x25 text screen, in UTF-8 (the calculator's text shadow is
// shell/host_view.h).
#pragma once
#include <cstdint>
#include <string>

namespace vexa::headless {

// UTF-8 for one character of the PC text screen (code page 437).
std::string pc_char_utf8(uint8_t code);
// The text screen as 25 lines, trailing spaces kept, each ending in a line break.
std::string text_screen_lines(const uint16_t* cells);

}  // namespace vexa::headless

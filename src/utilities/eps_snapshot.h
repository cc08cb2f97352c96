// The EPS snapshot of the LCD: the template head (73 lines, its title and creation date
// patched), 48 lines of image data, the template tail (8 lines); every line ends with CRLF.
#pragma once
#include <cstdint>
#include <string>

#include "pc/pc.h"

namespace vexa {

// The head with "%%Title: VEXA_x.EPS" for `identifier` and the creation date and time
// (MM/DD/YY HH:MM:SS, the year modulo 100).
std::string eps_head(char identifier, const pc::DateTime& when);
// The 768 LCD bytes as 48 lines of 16 groups of a space and two lower-case hex digits.
std::string eps_image_data(const uint8_t* lcd);
std::string eps_tail();
// The whole file.
std::string build_eps(const uint8_t* lcd, char identifier, const pc::DateTime& when);

}  // namespace vexa

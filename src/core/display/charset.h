// Text of the calculator's character codes for the PC side.
#pragma once
#include <cstdint>

#include "core/base/chars.h"

namespace vexa {

// UTF-8 text of a character code as the headless host prints it ("" for codes outside the
// set). Every code has its own text, so the mapping can be read back.
const char* char_utf8(uint8_t code);

}  // namespace vexa

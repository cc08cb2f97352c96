// How tokens look on the LCD: one display string per token 0x07-0xEA (1 to 11 character codes,
// bit 7 set on the last), and their widths.
#pragma once
#include <cstdint>

#include "core/base/tokens.h"

namespace vexa {

inline constexpr uint8_t kFirstDisplayToken = tok::kFirst;
inline constexpr uint8_t kLastDisplayToken = tok::kEditStat;

// The display string of `token`; a byte outside the token range shows as the blank token.
const uint8_t* token_string(uint8_t token);
// Number of characters of the token's display string (the line break counts as 0: it ends
// the display line instead).
int token_width(uint8_t token);

}  // namespace vexa

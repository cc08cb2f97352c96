// The hand-shaped mouse pointer: 16x16, hot spot at the tip of the forefinger.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kPointerRows = 16;
inline constexpr int kPointerHotX = 4;
inline constexpr int kPointerHotY = 0;

// The screen is ANDed with the screen mask, then XORed with the cursor mask.
extern const uint16_t kPointerScreenMask[kPointerRows];
extern const uint16_t kPointerCursorMask[kPointerRows];
extern const uint16_t kPointerCursorMaskReverse[kPointerRows];

}  // namespace vexa

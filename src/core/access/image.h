// The RAM image as a whole and the pictures in it, for the PC side during a key wait: what
// the memory file saves and loads, what a host dumps, the LCD picture and the text shadow.
#pragma once
#include <cstdint>
#include <span>

#include "core/base/sizes.h"

namespace vexa {

using ImageBytes = std::span<const uint8_t, kImageSize>;

// The whole image as it stands.
ImageBytes image();
// Replaces the whole image (a loaded memory file, or a copy taken before).
void load_image(ImageBytes bytes);
// True when an image read from a file may be warm-started: every structure the core indexes
// with lies inside its area.
bool image_can_warm_start(ImageBytes bytes);

// The LCD picture: kLcdRows rows of kLcdRowBytes, bit 7 leftmost, 1 = dark.
std::span<const uint8_t, kLcdSize> lcd_bytes();
// The text shadow: one character code per cell of the 8x16 text grid, row by row.
std::span<const uint8_t, kTextRows * kTextCols> text_shadow();
// UTF-8 text of a character code ("" for codes outside the set); each code has its own.
const char* char_text(uint8_t code);

}  // namespace vexa

/*
 * Gives the PC side views straight into the RAM image, without copying, so what a span shows
 * changes as the core runs; a caller who wants to restore a state later must copy it first.
 */
#include "core/access/image.h"

#include "core/display/charset.h"
#include "core/memory/image_check.h"
#include "core/memory/ram.h"

namespace vexa {

ImageBytes image() { return ImageBytes(g_ram, kImageSize); }

void load_image(ImageBytes bytes) { ram_copy_in(0, bytes.data(), kImageSize); }

// Judges only the bytes passed in, not g_ram, so it can run before load_image replaces anything.
bool image_can_warm_start(ImageBytes bytes) { return image_is_sound(bytes.data()); }

std::span<const uint8_t, kLcdSize> lcd_bytes() {
  return std::span<const uint8_t, kLcdSize>(ram_ptr(ram::kLcd), kLcdSize);
}

std::span<const uint8_t, kTextRows * kTextCols> text_shadow() {
  return std::span<const uint8_t, kTextRows * kTextCols>(ram_ptr(ram::kTextShadow),
                                                         kTextRows * kTextCols);
}

const char* char_text(uint8_t code) { return char_utf8(code); }

}  // namespace vexa

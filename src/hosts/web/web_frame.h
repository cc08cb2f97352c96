// The pictures the page shows and saves, as RGBA pixels (the canvas's order): the 640x200
// screen as the window shows it (hosts/posix/screen_pixels.h), in words whose bytes stand in
// the canvas's order, and the calculator's LCD.
#pragma once
#include <bit>
#include <cstdint>
#include <vector>

#include "hosts/posix/screen_pixels.h"
#include "pc/pc.h"

namespace vexa::web {

static_assert(std::endian::native == std::endian::little, "the page's pixels are RGBA bytes");

inline constexpr int kRgbaBytes = 4;
inline constexpr int kFramePixels = posix::kScreenPixels;

using Pointer = posix::PointerImage;

// The graphics surface, then the pointer over it (AND with the screen mask, XOR the cursor's).
inline void compose_graphics(const uint8_t* graphics, const Pointer& pointer, uint32_t* rgba) {
  posix::compose_graphics(graphics, pointer, posix::kRgbaBytes, rgba);
}

// The text cells (attribute << 8 | character); the cursor as an underline when on the
// screen, the text pointer (when shown) as an inverted cell at the pointer's position.
inline void compose_text(const uint16_t* cells, int cursor_row, int cursor_col,
                         const Pointer& pointer, uint32_t* rgba) {
  posix::compose_text(cells, cursor_row, cursor_col, pointer.visible, pointer.x, pointer.y,
                      posix::kRgbaBytes, rgba);
}

// The bytes of the pixels, in the canvas's order.
inline const uint8_t* rgba_bytes(const uint32_t* pixels) {
  return reinterpret_cast<const uint8_t*>(pixels);
}

// The LCD, each pixel `scale` x `scale`, dark pixels black on white (white on black under /R).
std::vector<uint8_t> lcd_rgba(int scale);

}  // namespace vexa::web

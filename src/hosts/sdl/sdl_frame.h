// Composes the picture the window shows: 640x200 pixels of 32-bit colour (0xAARRGGBB) from the
// graphics surface with the mouse pointer, the text screen in 8x8 cells, or the console lines
// (hosts/posix/screen_pixels.h).
#pragma once
#include <cstdint>

#include "hosts/posix/screen_pixels.h"
#include "pc/pc.h"

namespace vexa::sdl {

inline constexpr int kFramePixels = posix::kScreenPixels;

using PointerImage = posix::PointerImage;

// The graphics surface with the pointer drawn by its masks (AND, then XOR).
inline void compose_graphics(const uint8_t* graphics, const PointerImage& pointer, uint32_t* out) {
  posix::compose_graphics(graphics, pointer, posix::kArgbWords, out);
}

// The 80x25 text screen (attribute << 8 | character) in CGA colours, the text cursor as an
// underline when it is on the screen, and the mouse's text pointer as an inverted cell.
inline void compose_text(const uint16_t* cells, int cursor_row, int cursor_col,
                         bool pointer_visible, int pointer_x, int pointer_y, uint32_t* out) {
  posix::compose_text(cells, cursor_row, cursor_col, pointer_visible, pointer_x, pointer_y,
                      posix::kArgbWords, out);
}

}  // namespace vexa::sdl

// The PC's screen as the pictures of the window and the page show it: 640x200 pixels of 32-bit
// colour, in the byte order the host's surface wants, from the graphics surface with the mouse
// pointer or from the 80x25 text screen.
#pragma once
#include <cstdint>

#include "pc/pc.h"

namespace vexa::posix {

inline constexpr int kScreenPixels = pc::kScreenWidth * pc::kScreenHeight;

// Where each 8-bit channel of a pixel stands in its 32-bit word.
struct PixelFormat {
  int red_shift, green_shift, blue_shift, alpha_shift;
};
inline constexpr PixelFormat kArgbWords = {16, 8, 0, 24};  // 0xAARRGGBB
// Red, green, blue and alpha bytes in this order in memory, on a little-endian machine.
inline constexpr PixelFormat kRgbaBytes = {0, 8, 16, 24};

// An opaque colour 0xRRGGBB as a pixel of the format.
constexpr uint32_t pixel(uint32_t rgb, PixelFormat f) {
  return (rgb >> 16 & 0xFF) << f.red_shift | (rgb >> 8 & 0xFF) << f.green_shift |
         (rgb & 0xFF) << f.blue_shift | uint32_t{0xFF} << f.alpha_shift;
}

struct PointerImage {
  bool visible = false;
  int x = 0, y = 0;  // hot spot position on the screen
  int hot_x = 0, hot_y = 0;
  const uint16_t* screen_mask = nullptr;  // 16 rows each
  const uint16_t* cursor_mask = nullptr;
};

// The graphics surface with the pointer drawn by its masks (AND, then XOR).
void compose_graphics(const uint8_t* graphics, const PointerImage& pointer, PixelFormat format,
                      uint32_t* out);

// The text screen (attribute << 8 | character) in CGA colours, the text cursor as an underline
// when it is on the screen, and the mouse's text pointer (when shown) as an inverted cell.
void compose_text(const uint16_t* cells, int cursor_row, int cursor_col, bool pointer_visible,
                  int pointer_x, int pointer_y, PixelFormat format, uint32_t* out);

}  // namespace vexa::posix

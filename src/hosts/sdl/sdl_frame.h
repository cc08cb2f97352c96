// Composes the picture the window shows: 640x200 pixels of 32-bit colour from the graphics
// surface with the mouse pointer, the text screen in 8x8 cells, or the console lines.
#pragma once
#include <cstdint>

#include "pc/pc.h"

namespace vexa::sdl {

inline constexpr int kFramePixels = pc::kScreenWidth * pc::kScreenHeight;

struct PointerImage {
  bool visible = false;
  int x = 0, y = 0;  // hot spot position on the screen
  int hot_x = 0, hot_y = 0;
  const uint16_t* screen_mask = nullptr;
  const uint16_t* cursor_mask = nullptr;
};

// The graphics surface with the pointer drawn by its masks (AND, then XOR).
void compose_graphics(const uint8_t* graphics, const PointerImage& pointer, uint32_t* out);

// The 80x25 text screen (attribute << 8 | character) in CGA colours, the text cursor as an
// underline when it is on the screen, and the mouse's text pointer as an inverted cell.
void compose_text(const uint16_t* cells, int cursor_row, int cursor_col, bool pointer_visible,
                  int pointer_x, int pointer_y, uint32_t* out);

}  // namespace vexa::sdl

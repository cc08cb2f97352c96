// The pictures the page shows and saves, as RGBA pixels (the canvas's order): the 640x200
// graphics surface with the mouse pointer drawn by its masks, the 80x25 text screen in CGA
// colours, and the calculator's LCD.
#pragma once
#include <cstdint>
#include <vector>

#include "pc/pc.h"

namespace vexa::web {

inline constexpr int kRgbaBytes = 4;
inline constexpr int kFrameBytes = pc::kScreenWidth * pc::kScreenHeight * kRgbaBytes;

struct Pointer {
  bool visible = false;
  int x = 0, y = 0;  // hot spot position on the screen
  int hot_x = 0, hot_y = 0;
  const uint16_t* screen_mask = nullptr;  // 16 rows each
  const uint16_t* cursor_mask = nullptr;
};

// The graphics surface, then the pointer over it (AND with the screen mask, XOR the cursor's).
void compose_graphics(const uint8_t* graphics, const Pointer& pointer, uint8_t* rgba);

// The text cells (attribute << 8 | character); the cursor as an underline when on the
// screen, the text pointer (when shown) as an inverted cell at the pointer's position.
void compose_text(const uint16_t* cells, int cursor_row, int cursor_col, const Pointer& pointer,
                  uint8_t* rgba);

// The LCD, each pixel `scale` x `scale`, dark pixels black on white (white on black under /R).
std::vector<uint8_t> lcd_rgba(int scale);

}  // namespace vexa::web

// Small drawing helpers on a 640x200 one-bit picture (80 bytes a row, MSB leftmost).
#pragma once
#include <cstdint>

#include "pc/pc.h"
#include "shell/face_layout.h"

namespace vexa {

inline bool pixel_inside(int x, int y) {
  return x >= 0 && x < pc::kScreenWidth && y >= 0 && y < pc::kScreenHeight;
}
inline uint8_t pixel_mask(int x) { return static_cast<uint8_t>(0x80u >> (x & 7)); }
inline int pixel_index(int x, int y) { return y * pc::kScreenRowBytes + (x >> 3); }

inline bool get_pixel(const uint8_t* pic, int x, int y) {
  return pixel_inside(x, y) && (pic[pixel_index(x, y)] & pixel_mask(x));
}
inline void put_pixel(uint8_t* pic, int x, int y, bool white) {
  if (!pixel_inside(x, y)) return;
  if (white)
    pic[pixel_index(x, y)] |= pixel_mask(x);
  else
    pic[pixel_index(x, y)] &= static_cast<uint8_t>(~pixel_mask(x));
}

// Inverts every pixel of an inclusive rectangle, clipped to the screen.
void invert_rect(uint8_t* pic, const layout::Rect& r);
// Fills an inclusive rectangle with white or black, clipped to the screen.
void fill_rect(uint8_t* pic, const layout::Rect& r, bool white);

}  // namespace vexa

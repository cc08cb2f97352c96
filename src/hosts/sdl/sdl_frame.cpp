/*
 * Turns one-bit graphics or character cells into 32-bit pixels in the caller's buffer, which must
 * hold kFramePixels entries. Both composers redraw the whole picture and keep no state between
 * calls, so a moved pointer or cursor leaves no trace of its old place.
 */
#include "hosts/sdl/sdl_frame.h"

#include "pc/text_font.h"

namespace vexa::sdl {

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kPointerSize = 16;
constexpr int kCursorFirstRow = 6;  // the text cursor's underline: the cell's last two rows

// The sixteen colours of the CGA text attributes.
constexpr uint32_t kCgaPalette[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
    0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
    0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};
constexpr int kForegroundMask = 0x0F;
constexpr int kBackgroundShift = 4;
constexpr int kBackgroundMask = 0x07;  // bit 7 is blink, shown as steady

}  // namespace

void compose_graphics(const uint8_t* graphics, const PointerImage& pointer, uint32_t* out) {
  for (int i = 0; i < pc::kScreenBytes; ++i) {
    const uint8_t b = graphics[i];
    // The highest bit is the leftmost pixel: 0x80 in byte 1 makes pixel 8 white and pixels 9 to 15
    // black.
    for (int bit = 0; bit < 8; ++bit) out[i * 8 + bit] = (b & (0x80 >> bit)) ? kWhite : kBlack;
  }
  if (!pointer.visible || !pointer.screen_mask || !pointer.cursor_mask) return;
  const int left = pointer.x - pointer.hot_x, top = pointer.y - pointer.hot_y;
  for (int r = 0; r < kPointerSize; ++r) {
    const int y = top + r;
    // Clipping is done per pixel, so the pointer may hang over an edge: with x 0 and hot_x 5,
    // columns 0 to 4 are skipped.
    if (y < 0 || y >= pc::kScreenHeight) continue;
    for (int c = 0; c < kPointerSize; ++c) {
      const int x = left + c;
      if (x < 0 || x >= pc::kScreenWidth) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> c);
      bool white = out[y * pc::kScreenWidth + x] == kWhite;
      // Screen and cursor mask bits 1,0 keep the pixel, 1,1 invert it, 0,0 make it black and 0,1
      // make it white.
      white = (white && (pointer.screen_mask[r] & bit)) != ((pointer.cursor_mask[r] & bit) != 0);
      out[y * pc::kScreenWidth + x] = white ? kWhite : kBlack;
    }
  }
}

void compose_text(const uint16_t* cells, int cursor_row, int cursor_col, bool pointer_visible,
                  int pointer_x, int pointer_y, uint32_t* out) {
  // The pointer arrives in pixels and is marked by cell: (325, 90) falls in column 40, row 11.
  const int pointer_col = pointer_x / kTextGlyphSize, pointer_row = pointer_y / kTextGlyphSize;
  for (int row = 0; row < pc::kTextRows; ++row) {
    for (int col = 0; col < pc::kTextCols; ++col) {
      const uint16_t cell = cells[row * pc::kTextCols + col];
      const int attr = cell >> 8;
      uint32_t fg = kCgaPalette[attr & kForegroundMask];
      uint32_t bg = kCgaPalette[(attr >> kBackgroundShift) & kBackgroundMask];
      if (pointer_visible && row == pointer_row && col == pointer_col) {
        // Inverting also clears the alpha byte, so it is set again: 0xFFAAAAAA becomes 0xFF555555.
        fg = ~fg | kBlack;
        bg = ~bg | kBlack;
      }
      const uint8_t* glyph = text_glyph(static_cast<uint8_t>(cell & 0xFF));
      for (int gy = 0; gy < kTextGlyphSize; ++gy) {
        uint8_t bits = glyph[gy];
        // A cursor row or column outside the screen matches no cell, which is how callers hide the
        // cursor.
        if (row == cursor_row && col == cursor_col && gy >= kCursorFirstRow) bits = 0xFF;
        uint32_t* line = out + (row * kTextGlyphSize + gy) * pc::kScreenWidth + col * kTextGlyphSize;
        for (int gx = 0; gx < kTextGlyphSize; ++gx) line[gx] = (bits & (0x80 >> gx)) ? fg : bg;
      }
    }
  }
}

}  // namespace vexa::sdl

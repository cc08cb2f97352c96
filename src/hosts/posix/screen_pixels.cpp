/*
 * Composes the whole screen into 32-bit pixels, either from one-bit graphics or from text cells.
 * Both routines write every pixel of the caller's buffer, which must hold kScreenPixels words, and
 * keep nothing between calls. Colours are worked out as 0xRRGGBB and pass through pixel() for the
 * host's byte order and full opacity.
 */
#include "hosts/posix/screen_pixels.h"

#include "pc/text_font.h"

namespace vexa::posix {
namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr int kPointerSize = 16;
constexpr int kCursorFirstRow = 6;  // the text cursor's underline: the cell's last two rows

// The sixteen colours of the CGA text attributes, 0xRRGGBB.
constexpr uint32_t kCgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
constexpr int kForegroundMask = 0x0F;
constexpr int kBackgroundShift = 4;
constexpr int kBackgroundMask = 0x07;  // bit 7 is blink, shown as steady

}  // namespace

void compose_graphics(const uint8_t* graphics, const PointerImage& pointer, PixelFormat format,
                      uint32_t* out) {
  const uint32_t black = pixel(kBlack, format), white = pixel(kWhite, format);
  for (int i = 0; i < pc::kScreenBytes; ++i) {
    const uint8_t b = graphics[i];
    for (int bit = 0; bit < 8; ++bit) out[i * 8 + bit] = (b & (0x80 >> bit)) ? white : black;
  }
  if (!pointer.visible || !pointer.screen_mask || !pointer.cursor_mask) return;
  // The hot spot, not the corner, sits at the pointer's position, so the 16x16 shape can hang over
  // any edge; the checks below clip it.
  const int left = pointer.x - pointer.hot_x, top = pointer.y - pointer.hot_y;
  for (int r = 0; r < kPointerSize; ++r) {
    const int y = top + r;
    if (y < 0 || y >= pc::kScreenHeight) continue;
    for (int c = 0; c < kPointerSize; ++c) {
      const int x = left + c;
      if (x < 0 || x >= pc::kScreenWidth) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> c);
      uint32_t& p = out[y * pc::kScreenWidth + x];
      // The surface holds only black and white here, so one comparison recovers the bit. Screen
      // and cursor mask bits 1,0 keep the pixel, 0,0 give black, 0,1 white, and 1,1 invert it.
      const bool shown =
          (p == white && (pointer.screen_mask[r] & bit)) != ((pointer.cursor_mask[r] & bit) != 0);
      p = shown ? white : black;
    }
  }
}

void compose_text(const uint16_t* cells, int cursor_row, int cursor_col, bool pointer_visible,
                  int pointer_x, int pointer_y, PixelFormat format, uint32_t* out) {
  const int pointer_col = pointer_x / kTextGlyphSize, pointer_row = pointer_y / kTextGlyphSize;
  for (int row = 0; row < pc::kTextRows; ++row) {
    for (int col = 0; col < pc::kTextCols; ++col) {
      const uint16_t cell = cells[row * pc::kTextCols + col];
      // Cell 0x1E41 has attribute 0x1E: foreground 14 (0xFFFF55) on background 1 (0x0000AA), with
      // glyph 0x41.
      const int attr = cell >> 8;
      uint32_t fg = kCgaPalette[attr & kForegroundMask];
      uint32_t bg = kCgaPalette[(attr >> kBackgroundShift) & kBackgroundMask];
      if (pointer_visible && row == pointer_row && col == pointer_col) {
        // Inverted before conversion, so the opacity stays full: 0xAA5500 becomes 0x55AAFF.
        fg ^= kWhite;
        bg ^= kWhite;
      }
      const uint32_t fg_pixel = pixel(fg, format), bg_pixel = pixel(bg, format);
      const uint8_t* glyph = text_glyph(static_cast<uint8_t>(cell & 0xFF));
      for (int gy = 0; gy < kTextGlyphSize; ++gy) {
        uint8_t bits = glyph[gy];
        // A cursor row or column outside the grid matches no cell, which is how the cursor is
        // hidden.
        if (row == cursor_row && col == cursor_col && gy >= kCursorFirstRow) bits = 0xFF;
        uint32_t* line =
            out + (row * kTextGlyphSize + gy) * pc::kScreenWidth + col * kTextGlyphSize;
        for (int gx = 0; gx < kTextGlyphSize; ++gx)
          line[gx] = (bits & (0x80 >> gx)) ? fg_pixel : bg_pixel;
      }
    }
  }
}

}  // namespace vexa::posix

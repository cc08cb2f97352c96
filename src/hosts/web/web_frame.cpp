#include "hosts/web/web_frame.h"

#include "pc/text_font.h"
#include "shell/host_view.h"

namespace vexa::web {
namespace {

constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr uint8_t kOpaque = 255;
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

void put(uint8_t* rgba, int index, uint32_t colour) {
  uint8_t* p = rgba + static_cast<size_t>(index) * kRgbaBytes;
  p[0] = static_cast<uint8_t>(colour >> 16);
  p[1] = static_cast<uint8_t>(colour >> 8);
  p[2] = static_cast<uint8_t>(colour);
  p[3] = kOpaque;
}

bool is_white(const uint8_t* rgba, int index) { return rgba[static_cast<size_t>(index) * kRgbaBytes] != 0; }

}  // namespace

void compose_graphics(const uint8_t* graphics, const Pointer& pointer, uint8_t* rgba) {
  for (int i = 0; i < pc::kScreenBytes; ++i)
    for (int bit = 0; bit < 8; ++bit) put(rgba, i * 8 + bit, (graphics[i] & (0x80 >> bit)) ? kWhite : kBlack);
  if (!pointer.visible || !pointer.screen_mask || !pointer.cursor_mask) return;
  const int left = pointer.x - pointer.hot_x, top = pointer.y - pointer.hot_y;
  for (int r = 0; r < kPointerSize; ++r) {
    const int y = top + r;
    if (y < 0 || y >= pc::kScreenHeight) continue;
    for (int c = 0; c < kPointerSize; ++c) {
      const int x = left + c;
      if (x < 0 || x >= pc::kScreenWidth) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> c);
      const int i = y * pc::kScreenWidth + x;
      const bool white = (is_white(rgba, i) && (pointer.screen_mask[r] & bit)) != ((pointer.cursor_mask[r] & bit) != 0);
      put(rgba, i, white ? kWhite : kBlack);
    }
  }
}

void compose_text(const uint16_t* cells, int cursor_row, int cursor_col, const Pointer& pointer,
                  uint8_t* rgba) {
  const int pointer_col = pointer.x / kTextGlyphSize, pointer_row = pointer.y / kTextGlyphSize;
  for (int row = 0; row < pc::kTextRows; ++row) {
    for (int col = 0; col < pc::kTextCols; ++col) {
      const uint16_t cell = cells[row * pc::kTextCols + col];
      const int attr = cell >> 8;
      uint32_t fg = kCgaPalette[attr & kForegroundMask];
      uint32_t bg = kCgaPalette[(attr >> kBackgroundShift) & kBackgroundMask];
      if (pointer.visible && row == pointer_row && col == pointer_col) {
        fg ^= kWhite;
        bg ^= kWhite;
      }
      const uint8_t* glyph = text_glyph(static_cast<uint8_t>(cell & 0xFF));
      for (int gy = 0; gy < kTextGlyphSize; ++gy) {
        uint8_t bits = glyph[gy];
        if (row == cursor_row && col == cursor_col && gy >= kCursorFirstRow) bits = 0xFF;
        const int line = (row * kTextGlyphSize + gy) * pc::kScreenWidth + col * kTextGlyphSize;
        for (int gx = 0; gx < kTextGlyphSize; ++gx) put(rgba, line + gx, (bits & (0x80 >> gx)) ? fg : bg);
      }
    }
  }
}

std::vector<uint8_t> lcd_rgba(int scale) {
  const int width = host_view::kLcdWidth * scale, height = host_view::kLcdHeight * scale;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * kRgbaBytes);
  // As the screen shows it: under /R a dark pixel is white.
  const bool reverse = host_view::reverse_video();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      put(rgba.data(), y * width + x, host_view::lcd_pixel(x / scale, y / scale) != reverse ? kBlack : kWhite);
  return rgba;
}

}  // namespace vexa::web

// Draws the desktop icon from the calculator face: the LCD, showing a sum and its result in
// the calculator's own font, above the keyboard panel, as wide as the panel and both as the
// screen shows them (its pixels 2.4 times as tall as wide), on a rounded body that fits them.
// Written as a PNG with opacity.
//   vexa_make_icon OUT.png
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/base/chars.h"
#include "core/display/lcd_text.h"
#include "core/memory/ram.h"
#include "core/memory/reset.h"
#include "hosts/posix/png_file.h"
#include "shell/face_layout.h"
#include "shell/pc_screen.h"
#include "shell/screen_bits.h"

using namespace vexa;

namespace {

constexpr int kSize = 256;  // the icon is kSize x kSize
constexpr double kPixelAspect = 2.4;  // a 640x200 screen shown at 4:3
constexpr int kMargin = 4;     // around the body
constexpr int kBorder = 9;     // body around the pictures
constexpr int kGap = 7;        // between the LCD and the keys
constexpr int kCorner = 16;    // radius of the body's corners
constexpr int kSamples = 4;    // per output pixel and direction
constexpr uint8_t kLight[3] = {0xF4, 0xF4, 0xEE};
constexpr uint8_t kDark[3] = {0x1C, 0x1C, 0x1C};
constexpr uint8_t kBody[3] = {0x2E, 0x38, 0x46};

struct Area {
  layout::Rect source;  // face pixels, bounds inclusive
  int x, y, w, h;       // where it goes in the icon
};

// The calculator face with the LCD showing "2+3" and its result, as in the calculator view.
std::vector<uint8_t> face_with_sum() {
  std::vector<uint8_t> face(calculator_face(), calculator_face() + pc::kScreenBytes);
  reset_memory();
  lcd_set_cursor(0, 0);
  for (uint8_t c : {static_cast<uint8_t>(ch::kDigit0 + 2), ch::kPlus, static_cast<uint8_t>(ch::kDigit0 + 3)})
    lcd_put_char(c);
  lcd_set_cursor(1, kTextCols - 1);
  lcd_put_char(static_cast<uint8_t>(ch::kDigit0 + 5));
  for (int r = 0; r < ram::kLcdRows; ++r)
    for (int u = 0; u < ram::kLcdRowBytes * 8; ++u) {
      const bool dark = ram_byte(ram::kLcd + r * ram::kLcdRowBytes + u / 8) & (0x80 >> (u % 8));
      for (int dx = 0; dx < 2; ++dx)
        put_pixel(face.data(), layout::kSmallLcdX + 2 * u + dx, layout::kSmallLcdY + r, !dark);
    }
  return face;
}

// Inside the rounded rectangle x0..x1, y0..y1.
bool inside_body(int x, int y, int x0, int y0, int x1, int y1) {
  const int cx = std::clamp(x, x0 + kCorner, x1 - kCorner);
  const int cy = std::clamp(y, y0 + kCorner, y1 - kCorner);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= kCorner * kCorner;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vexa_make_icon OUT.png\n");
    return 2;
  }
  const std::vector<uint8_t> face = face_with_sum();
  // The LCD window's inside above the keyboard panel, both as wide, filling the height.
  const layout::Rect lcd = layout::kSmallLcdWindow, keys = layout::kPanel;
  const double lcd_ratio = (lcd.y1 - lcd.y0 + 1) * kPixelAspect / (lcd.x1 - lcd.x0 + 1);
  const double keys_ratio = (keys.y1 - keys.y0 + 1) * kPixelAspect / (keys.x1 - keys.x0 + 1);
  const int room = kSize - 2 * (kMargin + kBorder);
  const int w = static_cast<int>((room - kGap) / (lcd_ratio + keys_ratio));
  const int lh = static_cast<int>(w * lcd_ratio), kh = static_cast<int>(w * keys_ratio);
  const int left = (kSize - w) / 2, top = (kSize - (lh + kGap + kh)) / 2;
  const Area areas[] = {{lcd, left, top, w, lh}, {keys, left, top + lh + kGap, w, kh}};
  const int bx0 = left - kBorder, by0 = top - kBorder;
  const int bx1 = left + w - 1 + kBorder, by1 = top + lh + kGap + kh - 1 + kBorder;

  posix::Picture icon{kSize, kSize, 4, std::vector<uint8_t>(kSize * kSize * 4, 0)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      uint8_t* px = &icon.pixels[(static_cast<size_t>(y) * kSize + x) * 4];
      if (!inside_body(x, y, bx0, by0, bx1, by1)) continue;
      std::copy(kBody, kBody + 3, px);
      px[3] = 0xFF;
      for (const Area& a : areas) {
        if (x < a.x || x >= a.x + a.w || y < a.y || y >= a.y + a.h) continue;
        // The share of white face pixels under this icon pixel.
        int white = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            const double fx = (x - a.x + (sx + 0.5) / kSamples) / a.w;
            const double fy = (y - a.y + (sy + 0.5) / kSamples) / a.h;
            const int fxp = a.source.x0 + static_cast<int>(fx * (a.source.x1 - a.source.x0 + 1));
            const int fyp = a.source.y0 + static_cast<int>(fy * (a.source.y1 - a.source.y0 + 1));
            white += get_pixel(face.data(), fxp, fyp);
          }
        for (int c = 0; c < 3; ++c)
          px[c] = static_cast<uint8_t>((kLight[c] * white + kDark[c] * (kSamples * kSamples - white)) /
                                       (kSamples * kSamples));
      }
    }
  if (!posix::write_png(argv[1], icon)) {
    std::fprintf(stderr, "vexa_make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// The LCD memory expanded onto the screen a byte at a time with precomputed masks:
// 2x1 in the calculator view (one LCD byte -> one 16-bit screen word), 5x2 in the display
// view (one LCD byte -> five screen bytes, written to two lines).
#include <array>
#include <cstring>

#include "core/access/image.h"
#include "pc/pc.h"
#include "shell/face_layout.h"
#include "shell/pc_screen.h"

namespace vexa {

namespace {

constexpr int kSmallScaleX = 2;
constexpr int kLargeScaleX = 5;
constexpr int kLargeScaleY = 2;
constexpr int kLargeBytesPerLcdByte = kLargeScaleX;  // 8 pixels x 5 = 40 bits
constexpr int kSmallBytesPerLcdByte = kSmallScaleX;

// Each bit of an LCD byte repeated `scale` times, most significant first, as `scale` bytes.
template <int scale>
constexpr std::array<std::array<uint8_t, scale>, 256> make_expansion() {
  std::array<std::array<uint8_t, scale>, 256> t{};
  for (int v = 0; v < 256; ++v) {
    for (int bit = 0; bit < 8; ++bit) {
      if (!(v & (0x80 >> bit))) continue;
      for (int k = 0; k < scale; ++k) {
        const int out = bit * scale + k;
        t[v][out / 8] = static_cast<uint8_t>(t[v][out / 8] | (0x80 >> (out % 8)));
      }
    }
  }
  return t;
}

constexpr auto kSmallExpansion = make_expansion<kSmallScaleX>();
constexpr auto kLargeExpansion = make_expansion<kLargeScaleX>();

static_assert(layout::kSmallLcdX % 8 == 0 && layout::kLargeLcdX % 8 == 0);

// Dark LCD pixels are black (0) on the screen; reverse video makes them white. The mask turns an
// expanded byte into its screen byte; it is read once a drawing, not once a byte.
uint8_t screen_mask() { return g_shell.reverse_video ? 0x00 : 0xFF; }

// The LCD memory as last drawn onto the screen, and in which view; kNone once a face has
// been drawn over it.
uint8_t g_drawn_lcd[kLcdSize];
View g_drawn_view = View::kNone;

void remember_drawn(View view) {
  std::memcpy(g_drawn_lcd, lcd_bytes().data(), sizeof g_drawn_lcd);
  g_drawn_view = view;
}

}  // namespace

bool lcd_drawn_as_now(View view) {
  return view != View::kNone && view == g_drawn_view &&
         std::memcmp(g_drawn_lcd, lcd_bytes().data(), sizeof g_drawn_lcd) == 0;
}

void forget_drawn_lcd() { g_drawn_view = View::kNone; }

void draw_lcd_small() {
  pc::Pc& pc = pc::the_pc();
  uint8_t* screen = pc.graphics();
  const uint8_t mask = screen_mask();
  const uint8_t* lcd = lcd_bytes().data();
  for (int r = 0; r < kLcdRows; ++r) {
    uint8_t* line = screen + (layout::kSmallLcdY + r) * pc::kScreenRowBytes +
                    layout::kSmallLcdX / 8;
    for (int b = 0; b < kLcdRowBytes; ++b) {
      const auto& e = kSmallExpansion[lcd[r * kLcdRowBytes + b]];
      for (int k = 0; k < kSmallBytesPerLcdByte; ++k)
        line[b * kSmallBytesPerLcdByte + k] = e[k] ^ mask;
    }
  }
  remember_drawn(View::kCalculator);
  pc.screen_changed();
}

void draw_lcd_large() {
  pc::Pc& pc = pc::the_pc();
  uint8_t* screen = pc.graphics();
  const uint8_t mask = screen_mask();
  const uint8_t* lcd = lcd_bytes().data();
  for (int r = 0; r < kLcdRows; ++r) {
    uint8_t* line = screen + (layout::kLargeLcdY + kLargeScaleY * r) * pc::kScreenRowBytes +
                    layout::kLargeLcdX / 8;
    for (int b = 0; b < kLcdRowBytes; ++b) {
      const auto& e = kLargeExpansion[lcd[r * kLcdRowBytes + b]];
      for (int k = 0; k < kLargeBytesPerLcdByte; ++k)
        line[b * kLargeBytesPerLcdByte + k] = e[k] ^ mask;
    }
    std::memcpy(line + pc::kScreenRowBytes, line, kLcdRowBytes * kLargeBytesPerLcdByte);
  }
  remember_drawn(View::kDisplay);
  pc.screen_changed();
}

}  // namespace vexa

// Building the print pictures and sending them band by band.
#include "utilities/screen_print.h"

#include <array>
#include <cstring>

#include "core/base/sizes.h"
#include "pc/pc.h"
#include "shell/face_layout.h"
#include "shell/screen_bits.h"
#include "utilities/lcd_picture.h"

namespace vexa {
namespace {

static_assert(kWorkImageBytes == pc::kScreenBytes);

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kCr = 0x0D, kLf = 0x0A, kFf = 0x0C;
constexpr uint8_t kBandSpacing = 8;  // ESC "A" 8: bands of 8 pins touch
constexpr int kMarginSpaces = 8;

// Work-image prints: turned a quarter clockwise, each picture row 4 columns wide.
constexpr int kRowRepeat = 4;
constexpr int kKeyboardFirstRow = 0;
constexpr int kDisplayFirstRow = 32;  // rows 0-31 of the display print are never printed
// Small print: upright, bands of 4 picture rows with 2 pins each, each column 3 wide.
constexpr int kSmallBandRows = 4;
constexpr int kSmallPinsPerRow = 2;
constexpr int kColumnRepeat = 3;

// How many work-image pixels one LCD pixel covers in each print.
constexpr int kKeyboardScaleX = 2, kKeyboardScaleY = 1;
constexpr int kDisplayScaleX = 5, kDisplayScaleY = 2;

constexpr int kMaxBandColumns = pc::kScreenHeight * kRowRepeat;  // 800

// The frame of the large print picture.
constexpr int kFrameX0 = 83, kFrameX1 = 572;
constexpr int kFrameSide = 3;  // pixels of the left and right sides
constexpr int kFrameTop = 44, kFrameBottom = 177;
constexpr int kFrameLines = 2;  // rows of the top and of the bottom line
constexpr int kButtons = 3;

// Draws `lcd` into `work` at (x0, y0), each LCD pixel sx by sy work-image pixels.
void draw_lcd(const uint8_t* lcd, uint8_t* work, int x0, int y0, int sx, int sy) {
  for (int r = 0; r < kLcdRows; ++r)
    for (int u = 0; u < kLcdRowBytes * 8; ++u) {
      bool dark = lcd[r * kLcdRowBytes + u / 8] & (0x80 >> (u % 8));
      fill_rect(work, {x0 + sx * u, y0 + sy * r, x0 + sx * u + sx - 1, y0 + sy * r + sy - 1},
                !dark);
    }
}

void outline(uint8_t* pic, const layout::Rect& inside) {
  layout::Rect r{inside.x0 - 1, inside.y0 - 1, inside.x1 + 1, inside.y1 + 1};
  fill_rect(pic, {r.x0, r.y0, r.x1, r.y0}, false);
  fill_rect(pic, {r.x0, r.y1, r.x1, r.y1}, false);
  fill_rect(pic, {r.x0, r.y0, r.x0, r.y1}, false);
  fill_rect(pic, {r.x1, r.y0, r.x1, r.y1}, false);
}

std::array<uint8_t, kWorkImageBytes> make_display_print_picture() {
  std::array<uint8_t, kWorkImageBytes> pic;
  pic.fill(0xFF);
  for (const layout::Rect& key : {layout::kDispLeft, layout::kDispRight, layout::kDispUp,
                                  layout::kDispDown, layout::kDispEnter})
    outline(pic.data(), key);
  for (int b = 0; b < kButtons; ++b) {
    int x0 = layout::kButtonX0 + layout::kButtonPitch * b;
    outline(pic.data(), {x0, layout::kButtonY0, x0 + layout::kButtonWidth - 1, layout::kButtonY1});
  }
  fill_rect(pic.data(), {kFrameX0, kFrameTop, kFrameX1, kFrameTop + kFrameLines - 1}, false);
  fill_rect(pic.data(), {kFrameX0, kFrameBottom - kFrameLines + 1, kFrameX1, kFrameBottom}, false);
  fill_rect(pic.data(), {kFrameX0, kFrameTop, kFrameX0 + kFrameSide - 1, kFrameBottom}, false);
  fill_rect(pic.data(), {kFrameX1 - kFrameSide + 1, kFrameTop, kFrameX1, kFrameBottom}, false);
  return pic;
}

// Sends bytes until the first error, which it keeps.
class Sender {
 public:
  explicit Sender(const PrintByte& send) : send_(send) {}
  bool put(uint8_t b) {
    if (error_ == 0) error_ = send_(b);
    return error_ == 0;
  }
  bool put_all(std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes)
      if (!put(b)) return false;
    return true;
  }
  uint8_t error() const { return error_; }

 private:
  const PrintByte& send_;
  uint8_t error_ = 0;
};

// One band: the margin and the columns up to the last one with a dot, then CR LF.
bool send_band(Sender& out, const uint8_t* columns, int count) {
  int n = count;
  while (n > 0 && columns[n - 1] == 0) --n;
  if (n > 0) {
    for (int i = 0; i < kMarginSpaces; ++i)
      if (!out.put(' ')) return false;
    if (!out.put_all({kEsc, 'L', static_cast<uint8_t>(n & 0xFF), static_cast<uint8_t>(n >> 8)}))
      return false;
    for (int i = 0; i < n; ++i)
      if (!out.put(columns[i])) return false;
  }
  return out.put_all({kCr, kLf});
}

bool send_work_image(Sender& out, const uint8_t* work, int first_row) {
  uint8_t columns[kMaxBandColumns];
  for (int xb = 0; xb < pc::kScreenRowBytes; ++xb) {
    int count = 0;
    for (int y = pc::kScreenHeight - 1; y >= first_row; --y) {
      uint8_t dots = static_cast<uint8_t>(~work[y * pc::kScreenRowBytes + xb]);
      for (int k = 0; k < kRowRepeat; ++k) columns[count++] = dots;
    }
    if (!send_band(out, columns, count)) return false;
  }
  return true;
}

bool send_small_picture(Sender& out, const uint8_t* picture) {
  uint8_t columns[kPictureWidth * kColumnRepeat];
  for (int y = 0; y < kPictureHeight; y += kSmallBandRows) {
    int count = 0;
    for (int x = 0; x < kPictureWidth; ++x) {
      uint8_t dots = 0;
      for (int k = 0; k < kSmallBandRows; ++k) {
        bool black = !(picture[(y + k) * kPictureRowBytes + x / 8] & (0x80 >> (x % 8)));
        if (black) dots |= static_cast<uint8_t>(0xC0 >> (kSmallPinsPerRow * k));
      }
      for (int k = 0; k < kColumnRepeat; ++k) columns[count++] = dots;
    }
    if (!send_band(out, columns, count)) return false;
  }
  return true;
}

}  // namespace

void build_keyboard_work_image(const uint8_t* face, const uint8_t* lcd, uint8_t* work) {
  std::memcpy(work, face, kWorkImageBytes);
  draw_lcd(lcd, work, layout::kSmallLcdX, layout::kSmallLcdY, kKeyboardScaleX, kKeyboardScaleY);
}

void build_display_work_image(const uint8_t* lcd, uint8_t* work) {
  std::memcpy(work, display_print_picture(), kWorkImageBytes);
  draw_lcd(lcd, work, layout::kLargeLcdX, layout::kLargeLcdY, kDisplayScaleX, kDisplayScaleY);
}

const uint8_t* display_print_picture() {
  static const std::array<uint8_t, kWorkImageBytes> picture = make_display_print_picture();
  return picture.data();
}

uint8_t print_picture(ScreenPrint kind, const uint8_t* picture, const PrintByte& send) {
  Sender out(send);
  if (!out.put_all({kEsc, 'A', kBandSpacing, kCr, kLf})) return out.error();
  bool sent = kind == ScreenPrint::kDisplaySmall
                  ? send_small_picture(out, picture)
                  : send_work_image(out, picture,
                                    kind == ScreenPrint::kKeyboard ? kKeyboardFirstRow
                                                                   : kDisplayFirstRow);
  if (!sent) return out.error();
  if (kind == ScreenPrint::kDisplaySmall)
    out.put_all({kCr, kLf, kCr, kLf, kEsc, '2'});
  else
    out.put_all({kEsc, '2', kFf});
  return out.error();
}

std::vector<uint8_t> picture_print_bytes(ScreenPrint kind, const uint8_t* picture) {
  std::vector<uint8_t> bytes;
  print_picture(kind, picture, [&](uint8_t b) {
    bytes.push_back(b);
    return uint8_t{0};
  });
  return bytes;
}

}  // namespace vexa

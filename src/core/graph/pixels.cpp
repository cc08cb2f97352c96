// Pixel operations on the graph picture and the LCD, and Bresenham's line.
#include "core/graph/pixels.h"

#include <cstdlib>
#include <cstring>

#include "core/memory/ram.h"

namespace vexa {
namespace {

// Changes single pixels, lines and whole screens in two bitmaps of the same layout, the graph
// picture and the LCD. The temporary drawing flag decides where a pixel goes: into the picture and
// on to the LCD when clear, into the LCD alone when set. Lines are built from single pixels, so
// they share the clipping and the flag.
constexpr int kPixelsPerByte = 8;
constexpr uint8_t kLeftmostBit = 0x80;
constexpr int kBusyCornerLeft = 92;
constexpr int kBusyCornerBottom = 60;

// Rows count up from the bottom but are stored top row first, so y = kGraphRows - 1 starts at byte
// 0.
int pixel_byte(int x, int y) { return ram::kLcdRowBytes * (kGraphRows - 1 - y) + x / kPixelsPerByte; }

void set_bit(uint8_t& b, uint8_t m, int op) {
  if (op == pixel::kClear) b = static_cast<uint8_t>(b & ~m);
  if (op == pixel::kSet) b = static_cast<uint8_t>(b | m);
  if (op == pixel::kInvert) b = static_cast<uint8_t>(b ^ m);
}

void copy_bit(uint8_t& to, uint8_t from, uint8_t m) { to = static_cast<uint8_t>((to & ~m) | (from & m)); }

}  // namespace

void pixel_op(int x, int y, int op) {
  if (x < 0 || y < 0 || x >= kGraphColumns || y >= kGraphRows) return;
  if (op == pixel::kNone || op > pixel::kCopy) return;
  int off = pixel_byte(x, y);
  uint8_t& picture = g_ram[ram::kGraphPicture + off];
  uint8_t& lcd = g_ram[ram::kLcd + off];
  uint8_t m = static_cast<uint8_t>(kLeftmostBit >> (x % kPixelsPerByte));
  if (!flag(flags::kTempDrawing)) {
    if (op == pixel::kCopy) {
      copy_bit(lcd, picture, m);
    } else {
      set_bit(picture, m, op);
      // The whole byte is copied, so temporary marks on its other seven pixels disappear from the
      // LCD too.
      lcd = picture;
    }
  } else if (op == pixel::kCopy) {
    copy_bit(picture, lcd, m);
  } else {
    set_bit(lcd, m, op);
  }
}

void pixel_line(int x1, int y1, int x2, int y2, int op) {
  int dx = x2 - x1, dy = y2 - y1;
  int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  bool x_major = std::abs(dx) >= std::abs(dy);
  int major = x_major ? std::abs(dx) : std::abs(dy);
  int minor = x_major ? std::abs(dy) : std::abs(dx);
  // From (0,0) to (5,2) d starts at -1 and the line visits (0,0), (1,0), (2,1), (3,1), (4,2),
  // (5,2). Each pixel is touched once, so inverting works; equal end points give one pixel.
  int d = 2 * minor - major;
  int x = x1, y = y1;
  pixel_op(x, y, op);
  for (int i = 0; i < major; ++i) {
    if (d >= 0) {
      if (x_major)
        y += sy;
      else
        x += sx;
      d += 2 * (minor - major);
    } else {
      d += 2 * minor;
    }
    if (x_major)
      x += sx;
    else
      y += sy;
    pixel_op(x, y, op);
  }
}

void picture_to_lcd() { std::memmove(ram_ptr(ram::kLcd), ram_ptr(ram::kGraphPicture), ram::kLcdSize); }

void clear_picture() { std::memset(ram_ptr(ram::kGraphPicture), 0, ram::kLcdSize); }

void clear_lcd() { std::memset(ram_ptr(ram::kLcd), 0, ram::kLcdSize); }

PermanentDrawing::PermanentDrawing() : temporary_(flag(flags::kTempDrawing)) { clear_flag(flags::kTempDrawing); }
PermanentDrawing::~PermanentDrawing() { put_flag(flags::kTempDrawing, temporary_); }

void restore_busy_corner() {
  // The copy runs from picture to LCD only while the flag is clear; with it set, the corner's LCD
  // pixels would overwrite the picture.
  PermanentDrawing permanent;
  for (int y = kBusyCornerBottom; y < kGraphRows; ++y)
    for (int x = kBusyCornerLeft; x < kGraphColumns; ++x) pixel_op(x, y, pixel::kCopy);
}

}  // namespace vexa

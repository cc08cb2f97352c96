// The framed LCD picture and its TIFF header.
#include "utilities/lcd_picture.h"

#include <cstring>

#include "core/base/sizes.h"

namespace vexa {
namespace {

constexpr uint8_t kWhite = 0xFF;
constexpr uint8_t kBlack = 0x00;
// In 0xFC the top six bits are white paper outside the frame and the low two, pixels 6 and 7, are
// black. 0x3F mirrors it on the right.
constexpr uint8_t kFrameLeft = 0xFC;    // frame line from pixel 6
constexpr uint8_t kFrameRight = 0x3F;   // ... to pixel 105
constexpr uint8_t kSideLeft = 0xFD;     // frame pixel 6, margin pixel 7
constexpr uint8_t kSideRight = 0xBF;    // margin pixel 104, frame pixel 105
constexpr int kLcdTop = 4;              // picture row of LCD row 0
constexpr int kLcdLeftByte = 1;         // picture byte of LCD byte 0 (pixel 8)

// TIFF fields.
constexpr uint16_t kShort = 3, kLong = 4, kRational = 5;
constexpr int kIfdOffset = 8;
constexpr int kEntryCount = 12;
// The 8-byte file header is followed by the 2-byte entry count, 12 entries of 12 bytes and the
// 4-byte next-directory offset: 8 + 2 + 144 + 4 = 158. The two 8-byte rationals then end at 174,
// the header size, so another entry would move all of these offsets.
constexpr int kXResolutionAt = 158;
constexpr int kYResolutionAt = 166;
constexpr uint32_t kResolution = 46;

// A kShort or kLong value is stored in the entry itself; for kRational the value is the header
// offset of the numerator and denominator.
struct Entry {
  uint16_t tag, type;
  uint32_t value;
};

// In this order; 284 before 277 as the file has always had them.
constexpr Entry kEntries[kEntryCount] = {
    {255, kShort, 1},                // SubfileType: full-resolution image
    {256, kShort, kPictureWidth},    // ImageWidth
    {257, kShort, kPictureHeight},   // ImageLength
    {284, kShort, 1},                // PlanarConfiguration
    {277, kShort, 1},                // SamplesPerPixel
    {258, kShort, 1},                // BitsPerSample
    {259, kShort, 1},                // Compression: none
    {262, kShort, 1},                // PhotometricInterpretation: 0 is black
    {263, kShort, 1},                // Threshholding
    {273, kLong, kTiffHeaderSize},   // StripOffsets
    {282, kRational, kXResolutionAt},  // XResolution
    {283, kRational, kYResolutionAt},  // YResolution
};

// Low byte first on any host, as the "II" mark in the header promises.
void put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
  put16(p, static_cast<uint16_t>(v));
  put16(p + 2, static_cast<uint16_t>(v >> 16));
}

void build_header(uint8_t* h) {
  // A kShort value fills only two of its four value bytes; the other two stay zero because of this
  // clearing.
  std::memset(h, 0, kTiffHeaderSize);
  h[0] = 'I';
  h[1] = 'I';
  put16(h + 2, 42);
  put32(h + 4, kIfdOffset);
  put16(h + kIfdOffset, kEntryCount);
  uint8_t* e = h + kIfdOffset + 2;
  for (const Entry& entry : kEntries) {
    put16(e, entry.tag);
    put16(e + 2, entry.type);
    put32(e + 4, 1);
    if (entry.type == kShort)
      put16(e + 8, static_cast<uint16_t>(entry.value));
    else
      put32(e + 8, entry.value);
    e += 12;
  }
  put32(e, 0);  // no further directory
  put32(h + kXResolutionAt, kResolution);
  put32(h + kXResolutionAt + 4, 1);
  put32(h + kYResolutionAt, kResolution);
  put32(h + kYResolutionAt + 4, 1);
}

void fill_row(uint8_t* row, uint8_t left, uint8_t middle, uint8_t right) {
  row[0] = left;
  std::memset(row + 1, middle, kPictureRowBytes - 2);
  row[kPictureRowBytes - 1] = right;
}

}  // namespace

int build_lcd_picture(const uint8_t* lcd, bool with_header, uint8_t* out) {
  static_assert(kPictureRowBytes == kLcdRowBytes + 2);
  static_assert(kPictureHeight == kLcdRows + 2 * kLcdTop);
  uint8_t* p = out;
  if (with_header) {
    build_header(p);
    p += kTiffHeaderSize;
  }
  for (int y = 0; y < kPictureHeight; ++y) {
    uint8_t* row = p + y * kPictureRowBytes;
    int lcd_row = y - kLcdTop;
    if (y == kLcdTop - 2 || y == kPictureHeight - kLcdTop + 1) {
      fill_row(row, kFrameLeft, kBlack, kFrameRight);
    } else if (y == kLcdTop - 1 || y == kPictureHeight - kLcdTop) {
      fill_row(row, kSideLeft, kWhite, kSideRight);
    } else if (lcd_row >= 0 && lcd_row < kLcdRows) {
      fill_row(row, kSideLeft, kWhite, kSideRight);
      for (int b = 0; b < kLcdRowBytes; ++b)
        row[kLcdLeftByte + b] = static_cast<uint8_t>(~lcd[lcd_row * kLcdRowBytes + b]);
    } else {
      fill_row(row, kWhite, kWhite, kWhite);
    }
  }
  return static_cast<int>(p - out) + kPictureBytes;
}

}  // namespace vexa

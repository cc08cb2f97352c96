// The framed display picture: the 96x64 LCD inside a one-pixel white margin and a one-pixel
// black frame, 112x72 pixels, 14 bytes a row, bit 7 leftmost, 1 = white. With its header it
// is the whole 1182-byte bilevel TIFF snapshot; without, the small display print.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kPictureWidth = 112;
inline constexpr int kPictureHeight = 72;
inline constexpr int kPictureRowBytes = kPictureWidth / 8;                  // 14
inline constexpr int kPictureBytes = kPictureRowBytes * kPictureHeight;     // 1008
inline constexpr int kTiffHeaderSize = 174;
inline constexpr int kTiffFileSize = kTiffHeaderSize + kPictureBytes;     // 1182

// Builds the picture of `lcd` (768 bytes in the LCD memory's layout, 1 = dark) into `out`:
// with the header the 1182 bytes of the TIFF file, without it the 1008 picture bytes. The
// result is the number of bytes written.
int build_lcd_picture(const uint8_t* lcd, bool with_header, uint8_t* out);

}  // namespace vexa

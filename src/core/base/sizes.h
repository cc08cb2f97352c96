// The sizes of the calculator's memory that the PC side knows as well as the core: the LCD
// picture, the text grid, the image, the program and function areas, the matrices. The RAM
// map (core/memory/ram_map.h) lays its areas out with these.
#pragma once

namespace vexa {

inline constexpr int kImageSize = 7728;  // the RAM image, 0x0000-0x1E2F

// The LCD picture: 64 rows of 12 bytes, bit 7 leftmost, 1 = dark.
inline constexpr int kLcdRows = 64;
inline constexpr int kLcdRowBytes = 12;
inline constexpr int kLcdSize = kLcdRows * kLcdRowBytes;  // 768

// The text grid on the LCD and its shadow: 8 rows of 16 cells.
inline constexpr int kTextRows = 8;
inline constexpr int kTextCols = 16;

inline constexpr int kLetterVarCount = 27;  // A-Z and theta
inline constexpr int kMatrixCount = 3;      // [A], [B], [C]
inline constexpr int kMatrixMaxDim = 6;

inline constexpr int kProgramSlots = 37;
inline constexpr int kProgramNameSize = 8;     // tokens
inline constexpr int kProgramAreaSize = 2400;  // programs and, from its end down, stat points
inline constexpr int kStatPointSize = 16;      // x and y, a stored real each
inline constexpr int kMaxStatPoints = kProgramAreaSize / kStatPointSize;  // 150
inline constexpr int kFunctionAreaSize = 360;

}  // namespace vexa

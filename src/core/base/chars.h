// The calculator's own character set: 134 codes (0x00-0x85), one 5x8 glyph each. Codes that
// other code computes with (digits, letters, markers, cursor glyphs) are named here; strings
// in this set end with bit 7 set on their last character.
#pragma once
#include <cstdint>

namespace vexa::ch {

inline constexpr int kCount = 134;
inline constexpr uint8_t kStringEnd = 0x80;  // set on the last character of a string
inline constexpr uint8_t kCodeMask = 0x7F;

inline constexpr uint8_t kNone = 0x00;  // unused, drawn blank
inline constexpr uint8_t kBlank = 0x01;
inline constexpr uint8_t kStoreArrow = 0x02;
inline constexpr uint8_t kMoreAbove = 0x03;  // items hidden above a list
inline constexpr uint8_t kMoreBelow = 0x04;  // items follow below a list
inline constexpr uint8_t kPlus = 0x05;
inline constexpr uint8_t kSubtract = 0x06;
inline constexpr uint8_t kMultiply = 0x07;
inline constexpr uint8_t kEquals = 0x08;
inline constexpr uint8_t kDivide = 0x09;
inline constexpr uint8_t kOpenParen = 0x0A;
inline constexpr uint8_t kCloseParen = 0x0B;
inline constexpr uint8_t kEqualsSelected = 0x0C;  // a selected function's equals sign
inline constexpr uint8_t kSmallEquals = 0x0D;
inline constexpr uint8_t kMatrixOpen = 0x16;    // [
inline constexpr uint8_t kMatrixClose = 0x17;   // ]
inline constexpr uint8_t kInputPrompt = 0x1A;   // ?
inline constexpr uint8_t kLineMarker = 0x1C;    // : at the start of a program line
inline constexpr uint8_t kComma = 0x1D;
inline constexpr uint8_t kContinued = 0x1E;     // a matrix row continues beyond the edge
inline constexpr uint8_t kNegative = 0x34;      // sign of a negative number
inline constexpr uint8_t kPoint = 0x35;
inline constexpr uint8_t kDigit0 = 0x36;        // digit d (also hex digit d) is kDigit0 + d
inline constexpr uint8_t kExponentMark = 0x40;
inline constexpr uint8_t kLetterA = 0x4D;       // letter n (A = 0) is kLetterA + n
inline constexpr uint8_t kLetterX = 0x64;
inline constexpr uint8_t kLetterY = 0x65;
inline constexpr uint8_t kTheta = 0x67;
inline constexpr uint8_t kListX = 0x7D;         // x of a statistics data row
inline constexpr uint8_t kListY = 0x7E;         // y of a statistics data row
inline constexpr uint8_t kDimensionTimes = 0x7F;

// Small 4x6 characters for the graph read-out: the small form of a normal character is its
// code minus kSmallOffset; the labels have glyphs of their own.
inline constexpr uint8_t kSmallOffset = 0x14;
inline constexpr uint8_t kSmallDigit0 = 0x22;
inline constexpr uint8_t kSmallTheta = 0x43;
inline constexpr uint8_t kSmallR = 0x44;
inline constexpr uint8_t kSmallT = 0x45;
inline constexpr uint8_t kSmallX = 0x46;
inline constexpr uint8_t kSmallY = 0x47;

// Cursor glyphs: plain, plus kCursorInsert in insert mode, then plus 1 with 2nd pending or
// plus 2 with ALPHA pending.
inline constexpr uint8_t kCursorPlain = 0x80;
inline constexpr uint8_t kCursorSecond = 0x81;
inline constexpr uint8_t kCursorAlpha = 0x82;
inline constexpr uint8_t kCursorInsert = 0x83;
inline constexpr uint8_t kCursorInsertSecond = 0x84;
inline constexpr uint8_t kCursorInsertAlpha = 0x85;

}  // namespace vexa::ch

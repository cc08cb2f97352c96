// The face's own pixel font: proportional glyphs five rows high, drawn at 1x for the small
// 2nd and ALPHA legends and stretched for the key legends, button labels and logo.
#pragma once
#include <cstdint>

namespace vexa {

inline constexpr int kFaceFontHeight = 5;

// Characters of the face font beyond ASCII (used inside legend strings).
inline constexpr char kFaceInverse = '\x80';   // superscript -1
inline constexpr char kFaceSquare = '\x81';    // superscript 2
inline constexpr char kFacePi = '\x82';
inline constexpr char kFaceRoot = '\x83';
inline constexpr char kFaceTheta = '\x84';
inline constexpr char kFaceDivide = '\x85';
inline constexpr char kFaceTimes = '\x86';
inline constexpr char kFaceMinus = '\x87';     // subtraction
inline constexpr char kFaceNegative = '\x88';  // raised short minus of (-)
inline constexpr char kFaceStore = '\x89';     // the STO arrow
inline constexpr char kFaceSuperX = '\x8A';    // superscript x of 10^x and e^x

// Pixels of one glyph: `width` columns, row bits with bit (width - 1 - col) = column col.
struct FaceGlyph {
  int width;
  uint8_t rows[kFaceFontHeight];
};

// A glyph from a picture: rows separated by spaces, '#' set, '.' clear; the width is that
// of the first row.
constexpr FaceGlyph face_glyph_from_picture(const char* pic) {
  FaceGlyph g{0, {}};
  while (pic[g.width] == '#' || pic[g.width] == '.') ++g.width;
  int row = 0, col = 0;
  for (const char* p = pic; *p && row < kFaceFontHeight; ++p) {
    if (*p == ' ') {
      ++row;
      col = 0;
      continue;
    }
    if (*p == '#') g.rows[row] = static_cast<uint8_t>(g.rows[row] | (1u << (g.width - 1 - col)));
    ++col;
  }
  return g;
}

// Draws one glyph in black, top-left at (x, y), each pixel sx wide and sy high.
void draw_face_glyph(uint8_t* pic, int x, int y, const FaceGlyph& g, int sx, int sy);

// The glyph of a character; a blank glyph for characters the font lacks.
const FaceGlyph& face_glyph(char c);

// Width in pixels of a text drawn with glyph columns stretched `sx` times and `gap`
// blank columns between glyphs.
int face_text_width(const char* text, int sx, int gap);

// Draws text in black onto a 640x200 picture, top-left at (x, y), each glyph pixel
// sx wide and sy high.
void draw_face_text(uint8_t* pic, int x, int y, const char* text, int sx, int sy, int gap);

}  // namespace vexa

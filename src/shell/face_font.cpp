/*
 * Turns characters into five-row glyphs and paints them as black blocks. The pictures become row
 * bits at compile time, and face_glyph finds the glyph for a character. Measuring and drawing both
 * go through that lookup, so a caller can centre a text by its measured width, provided it passes
 * the same `sx` and `gap` to both.
 */
#include "shell/face_font.h"

#include "shell/screen_bits.h"

namespace vexa {

namespace {

constexpr FaceGlyph glyph(const char* pic) { return face_glyph_from_picture(pic); }

struct Entry {
  char ch;
  FaceGlyph g;
};

// The first row of a picture sets the glyph's width, so the other four rows must be equally long,
// and a row holds at most eight columns because it is stored in a uint8_t. The leftmost column is
// the highest bit: "#.." in 'L' is 4, "###" is 7.
constexpr Entry kGlyphs[] = {
    {'A', glyph(".#. #.# ### #.# #.#")},
    {'B', glyph("##. #.# ##. #.# ##.")},
    {'C', glyph(".## #.. #.. #.. .##")},
    {'D', glyph("##. #.# #.# #.# ##.")},
    {'E', glyph("### #.. ##. #.. ###")},
    {'F', glyph("### #.. ##. #.. #..")},
    {'G', glyph(".## #.. #.# #.# .##")},
    {'H', glyph("#.# #.# ### #.# #.#")},
    {'I', glyph("### .#. .#. .#. ###")},
    {'J', glyph("..# ..# ..# #.# .#.")},
    {'K', glyph("#.# #.# ##. #.# #.#")},
    {'L', glyph("#.. #.. #.. #.. ###")},
    {'M', glyph("#...# ##.## #.#.# #...# #...#")},
    {'N', glyph("#..# ##.# #.## #..# #..#")},
    {'O', glyph(".##. #..# #..# #..# .##.")},
    {'P', glyph("##. #.# ##. #.. #..")},
    {'Q', glyph(".##. #..# #..# #.#. .#.#")},
    {'R', glyph("##. #.# ##. #.# #.#")},
    {'S', glyph(".## #.. .#. ..# ##.")},
    {'T', glyph("### .#. .#. .#. .#.")},
    {'U', glyph("#.# #.# #.# #.# ###")},
    {'V', glyph("#.# #.# #.# #.# .#.")},
    {'W', glyph("#...# #...# #.#.# ##.## #...#")},
    {'X', glyph("#.# #.# .#. #.# #.#")},
    {'Y', glyph("#.# #.# .#. .#. .#.")},
    {'Z', glyph("### ..# .#. #.. ###")},
    {'0', glyph("### #.# #.# #.# ###")},
    {'1', glyph(".#. ##. .#. .#. ###")},
    {'2', glyph("##. ..# .#. #.. ###")},
    {'3', glyph("##. ..# .#. ..# ##.")},
    {'4', glyph("#.# #.# ### ..# ..#")},
    {'5', glyph("### #.. ##. ..# ##.")},
    {'6', glyph(".## #.. ### #.# ###")},
    {'7', glyph("### ..# ..# .#. .#.")},
    {'8', glyph("### #.# ### #.# ###")},
    {'9', glyph("### #.# ### ..# ##.")},
    {'n', glyph("... ##. #.# #.# #.#")},
    {'d', glyph("..# ..# .## #.# .##")},
    {'e', glyph("... .#. ### #.. .##")},
    {'x', glyph("... ... #.# .#. #.#")},
    {'y', glyph("... #.# .## ..# ##.")},
    {'=', glyph("... ### ... ### ...")},
    {'|', glyph("# # # # #")},
    {'^', glyph(".#. #.# ... ... ...")},
    {'(', glyph(".# #. #. #. .#")},
    {')', glyph("#. .# .# .# #.")},
    {'[', glyph("## #. #. #. ##")},
    {']', glyph("## .# .# .# ##")},
    {'{', glyph(".## .#. ##. .#. .##")},
    {'}', glyph("##. .#. .## .#. ##.")},
    {'+', glyph("..#.. ..#.. ##### ..#.. ..#..")},
    {'-', glyph(".. .. ## .. ..")},
    {'.', glyph(". . . . #")},
    {',', glyph(".. .. .. .# #.")},
    {'?', glyph("##. ..# .#. ... .#.")},
    {'"', glyph("#.# #.# ... ... ...")},
    {' ', glyph(".. .. .. .. ..")},
    {kFaceInverse, glyph("...# ##.# ...# .... ....")},
    {kFaceSquare, glyph("##. ..# .#. ### ...")},
    {kFacePi, glyph(".... #### .#.# .#.# .#.#")},
    {kFaceRoot, glyph("..### ..#.. ..#.. #.#.. .#...")},
    {kFaceTheta, glyph(".#. #.# ### #.# .#.")},
    {kFaceDivide, glyph("..#.. ..... ##### ..... ..#..")},
    {kFaceTimes, glyph("#...# .#.#. ..#.. .#.#. #...#")},
    {kFaceMinus, glyph("..... ..... ##### ..... .....")},
    {kFaceNegative, glyph(".. ## .. .. ..")},
    {kFaceStore, glyph("#.. ##. ### ##. #..")},
    {kFaceSuperX, glyph("#.# .#. #.# ... ...")},
};

// Three columns wide, while the entry for ' ' has two: a character without a glyph leaves a
// slightly wider hole than a space.
constexpr FaceGlyph kBlank = glyph("... ... ... ... ...");

}  // namespace

const FaceGlyph& face_glyph(char c) {
  // The first match wins, so a second entry for the same character would have no effect. The
  // returned reference points into static data and stays valid.
  for (const Entry& e : kGlyphs)
    if (e.ch == c) return e.g;
  return kBlank;
}

void draw_face_glyph(uint8_t* pic, int x, int y, const FaceGlyph& g, int sx, int sy) {
  // Only set bits are painted, so the background shows through the rest. Rectangle bounds are
  // inclusive, hence the -1: with x = 10 and sx = 2, column 1 covers 12 to 13.
  for (int r = 0; r < kFaceFontHeight; ++r)
    for (int c = 0; c < g.width; ++c)
      if (g.rows[r] & (1u << (g.width - 1 - c)))
        fill_rect(pic, {x + c * sx, y + r * sy, x + c * sx + sx - 1, y + r * sy + sy - 1}, false);
}

int face_text_width(const char* text, int sx, int gap) {
  int w = 0;
  for (const char* p = text; *p; ++p) {
    // The gap goes between glyphs only and is not stretched by `sx`. "ON" with sx 2 and gap 1
    // gives 8 + 1 + 8 = 17, and an empty text gives 0.
    if (p != text) w += gap;
    w += face_glyph(*p).width * sx;
  }
  return w;
}

void draw_face_text(uint8_t* pic, int x, int y, const char* text, int sx, int sy, int gap) {
  for (const char* p = text; *p; ++p) {
    const FaceGlyph& g = face_glyph(*p);
    draw_face_glyph(pic, x, y, g, sx, sy);
    // This advance has to match the sum in face_text_width, or centred and right-aligned texts
    // shift.
    x += g.width * sx + gap;
  }
}

}  // namespace vexa

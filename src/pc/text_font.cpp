// The text screen's font. Letters, digits and signs are drawn five pixels wide and
// emboldened to six (text pixels are tall, so vertical strokes get two columns); the box
// drawing characters are built from their four arms so that every joint meets exactly.
#include "pc/text_font.h"

#include <array>

namespace vexa {

namespace {

using Glyph = std::array<uint8_t, kTextGlyphSize>;

// A picture of eight rows separated by spaces, '#' set; `wide` pictures are eight columns
// and used as they stand, narrow ones are five columns, placed from column 1 and emboldened.
constexpr Glyph picture(const char* pic, bool wide) {
  Glyph g{};
  int row = 0, col = 0;
  // Reading ends at the terminator or after eight rows, whichever comes first, so g[row] stays
  // inside the glyph; a picture with fewer rows leaves the rest blank.
  for (const char* p = pic; *p && row < kTextGlyphSize; ++p) {
    if (*p == ' ') {
      ++row;
      col = 0;
      continue;
    }
    // The extra shift for narrow pictures keeps column 0 clear as the gap to the character on the
    // left: '#' at col 0 sets 0x40, at col 4 it sets 0x04. In a wide picture col 0 sets 0x80 and
    // col 7 sets 0x01, so neighbouring cells can touch.
    if (*p == '#') g[row] = static_cast<uint8_t>(g[row] | (0x80 >> (wide ? col : col + 1)));
    ++col;
  }
  // Each pixel is repeated one column to the right: "..#.." is 0x10 and becomes 0x18, "#...#" is
  // 0x44 and becomes 0x66. Picture columns end at 5 and so spread to 6 at most, which leaves
  // column 7 blank. Both operands read the old row value, so a pixel spreads by one column and no
  // further.
  if (!wide)
    for (uint8_t& r : g) r = static_cast<uint8_t>(r | (r >> 1));
  return g;
}

// One hand-drawn character. Nothing in it tells the width of its picture; make_font passes that
// for a whole table, so an entry has to stand in the table of its own width.
struct Entry {
  uint8_t ch;
  const char* pic;
};

// Printable ASCII, five columns by eight rows.
constexpr Entry kAscii[] = {
    {'!', "..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#.. ....."},
    {'"', ".#.#. .#.#. .#.#. ..... ..... ..... ..... ....."},
    {'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#. ....."},
    {'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.. ....."},
    {'%', "##... ##..# ...#. ..#.. .#... #..## ...## ....."},
    {'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.# ....."},
    {'\'', "..#.. ..#.. .#... ..... ..... ..... ..... ....."},
    {'(', "...#. ..#.. .#... .#... .#... ..#.. ...#. ....."},
    {')', ".#... ..#.. ...#. ...#. ...#. ..#.. .#... ....."},
    {'*', "..... ..#.. #.#.# .###. #.#.# ..#.. ..... ....."},
    {'+', "..... ..#.. ..#.. ##### ..#.. ..#.. ..... ....."},
    {',', "..... ..... ..... ..... ..... ..#.. ..#.. .#..."},
    {'-', "..... ..... ..... ##### ..... ..... ..... ....."},
    {'.', "..... ..... ..... ..... ..... ..... ..#.. ....."},
    {'/', "..... ....# ...#. ..#.. .#... #.... ..... ....."},
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###. ....."},
    {'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###. ....."},
    {'2', ".###. #...# ....# ..##. .#... #.... ##### ....."},
    {'3', "##### ...#. ..#.. ...#. ....# #...# .###. ....."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#. ....."},
    {'5', "##### #.... ####. ....# ....# #...# .###. ....."},
    {'6', "..##. .#... #.... ####. #...# #...# .###. ....."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#... ....."},
    {'8', ".###. #...# #...# .###. #...# #...# .###. ....."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.. ....."},
    {':', "..... ..... ..#.. ..... ..... ..#.. ..... ....."},
    {';', "..... ..... ..#.. ..... ..... ..#.. ..#.. .#..."},
    {'<', "...#. ..#.. .#... #.... .#... ..#.. ...#. ....."},
    {'=', "..... ..... ##### ..... ##### ..... ..... ....."},
    {'>', ".#... ..#.. ...#. ....# ...#. ..#.. .#... ....."},
    {'?', ".###. #...# ....# ...#. ..#.. ..... ..#.. ....."},
    {'@', ".###. #...# #.### #.#.# #.### #.... .###. ....."},
    {'A', ".###. #...# #...# ##### #...# #...# #...# ....."},
    {'B', "####. #...# #...# ####. #...# #...# ####. ....."},
    {'C', ".###. #...# #.... #.... #.... #...# .###. ....."},
    {'D', "###.. #..#. #...# #...# #...# #..#. ###.. ....."},
    {'E', "##### #.... #.... ####. #.... #.... ##### ....."},
    {'F', "##### #.... #.... ####. #.... #.... #.... ....."},
    {'G', ".###. #...# #.... #.### #...# #...# .#### ....."},
    {'H', "#...# #...# #...# ##### #...# #...# #...# ....."},
    {'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###. ....."},
    {'J', "..### ...#. ...#. ...#. ...#. #..#. .##.. ....."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...# ....."},
    {'L', "#.... #.... #.... #.... #.... #.... ##### ....."},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...# ....."},
    {'N', "#...# #...# ##..# #.#.# #..## #...# #...# ....."},
    {'O', ".###. #...# #...# #...# #...# #...# .###. ....."},
    {'P', "####. #...# #...# ####. #.... #.... #.... ....."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.# ....."},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...# ....."},
    {'S', ".#### #.... #.... .###. ....# ....# ####. ....."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ....."},
    {'U', "#...# #...# #...# #...# #...# #...# .###. ....."},
    {'V', "#...# #...# #...# #...# #...# .#.#. ..#.. ....."},
    {'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#. ....."},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...# ....."},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.. ....."},
    {'Z', "##### ....# ...#. ..#.. .#... #.... ##### ....."},
    {'[', ".###. .#... .#... .#... .#... .#... .###. ....."},
    {'\\', "..... #.... .#... ..#.. ...#. ....# ..... ....."},
    {']', ".###. ...#. ...#. ...#. ...#. ...#. .###. ....."},
    {'^', "..#.. .#.#. #...# ..... ..... ..... ..... ....."},
    {'_', "..... ..... ..... ..... ..... ..... ..... #####"},
    {'`', ".#... ..#.. ...#. ..... ..... ..... ..... ....."},
    {'a', "..... ..... .###. ....# .#### #...# .#### ....."},
    {'b', "#.... #.... #.##. ##..# #...# #...# ####. ....."},
    {'c', "..... ..... .###. #.... #.... #...# .###. ....."},
    {'d', "....# ....# .##.# #..## #...# #...# .#### ....."},
    {'e', "..... ..... .###. #...# ##### #.... .###. ....."},
    {'f', "..##. .#..# .#... ###.. .#... .#... .#... ....."},
    {'g', "..... ..... .#### #...# #...# .#### ....# .###."},
    {'h', "#.... #.... #.##. ##..# #...# #...# #...# ....."},
    {'i', "..#.. ..... .##.. ..#.. ..#.. ..#.. .###. ....."},
    {'j', "...#. ..... ..##. ...#. ...#. ...#. #..#. .##.."},
    {'k', "#.... #.... #..#. #.#.. ##... #.#.. #..#. ....."},
    {'l', ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###. ....."},
    {'m', "..... ..... ##.#. #.#.# #.#.# #...# #...# ....."},
    {'n', "..... ..... #.##. ##..# #...# #...# #...# ....."},
    {'o', "..... ..... .###. #...# #...# #...# .###. ....."},
    {'p', "..... ..... ####. #...# #...# ####. #.... #...."},
    {'q', "..... ..... .#### #...# #...# .#### ....# ....#"},
    {'r', "..... ..... #.##. ##..# #.... #.... #.... ....."},
    {'s', "..... ..... .###. #.... .###. ....# ####. ....."},
    {'t', ".#... .#... ###.. .#... .#... .#..# ..##. ....."},
    {'u', "..... ..... #...# #...# #...# #..## .##.# ....."},
    {'v', "..... ..... #...# #...# #...# .#.#. ..#.. ....."},
    {'w', "..... ..... #...# #...# #.#.# #.#.# .#.#. ....."},
    {'x', "..... ..... #...# .#.#. ..#.. .#.#. #...# ....."},
    {'y', "..... ..... #...# #...# #...# .#### ....# .###."},
    {'z', "..... ..... ##### ...#. ..#.. .#... ##### ....."},
    {'{', "...#. ..#.. ..#.. .#... ..#.. ..#.. ...#. ....."},
    {'|', "..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ....."},
    {'}', ".#... ..#.. ..#.. ...#. ..#.. ..#.. .#... ....."},
    {'~', ".#... #.#.# ...#. ..... ..... ..... ..... ....."},
};

// Arrows, bullets and the small square, eight columns by eight rows.
constexpr Entry kSymbols[] = {
    {7, "........ ........ ...##... ..####.. ..####.. ...##... ........ ........"},
    {16, "##...... ####.... ######.. ######## ######.. ####.... ##...... ........"},
    {17, "......## ....#### ..###### ######## ..###### ....#### ......## ........"},
    {18, "...##... ..####.. .######. ...##... .######. ..####.. ...##... ........"},
    {24, "...##... ..####.. .######. ...##... ...##... ...##... ...##... ........"},
    {25, "...##... ...##... ...##... ...##... .######. ..####.. ...##... ........"},
    {26, "........ ....##.. .....##. ######## .....##. ....##.. ........ ........"},
    {27, "........ ..##.... .##..... ######## .##..... ..##.... ........ ........"},
    {29, "........ ..#..#.. .##..##. ######## .##..##. ..#..#.. ........ ........"},
    {30, "........ ...##... ..####.. .######. ######## ######## ........ ........"},
    {31, "........ ######## ######## .######. ..####.. ...##... ........ ........"},
    {249, "........ ........ ........ ...##... ...##... ........ ........ ........"},
    {250, "........ ........ ........ ........ ...##... ........ ........ ........"},
    {254, "........ ........ ..####.. ..####.. ..####.. ..####.. ........ ........"},
};

// Box drawing: the weight (0 none, 1 single, 2 double) of the arm up, down, left, right.
struct Box {
  uint8_t ch;
  uint8_t up, down, left, right;
};

// Codes 179 to 218 without a gap. Opposite arms have the same weight unless one of them is 0, and
// box() relies on that: one double arm makes it treat the whole axis as double. For example, 198
// is a single vertical line with a double arm to the right.
constexpr Box kBoxes[] = {
    {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 2, 0}, {182, 2, 2, 1, 0},
    {183, 0, 2, 1, 0}, {184, 0, 1, 2, 0}, {185, 2, 2, 2, 0}, {186, 2, 2, 0, 0},
    {187, 0, 2, 2, 0}, {188, 2, 0, 2, 0}, {189, 2, 0, 1, 0}, {190, 1, 0, 2, 0},
    {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1}, {194, 0, 1, 1, 1},
    {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1}, {197, 1, 1, 1, 1}, {198, 1, 1, 0, 2},
    {199, 2, 2, 0, 1}, {200, 2, 0, 0, 2}, {201, 0, 2, 0, 2}, {202, 2, 0, 2, 2},
    {203, 0, 2, 2, 2}, {204, 2, 2, 0, 2}, {205, 0, 0, 2, 2}, {206, 2, 2, 2, 2},
    {207, 1, 0, 2, 2}, {208, 2, 0, 1, 1}, {209, 0, 1, 2, 2}, {210, 0, 2, 1, 1},
    {211, 2, 0, 0, 1}, {212, 1, 0, 0, 2}, {213, 0, 1, 0, 2}, {214, 0, 2, 0, 1},
    {215, 2, 2, 1, 1}, {216, 1, 1, 2, 2}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
};

// Line geometry in the cell: a single vertical line takes columns 3-4, a double one 1-2 and
// 5-6; a single horizontal line is row 3, a double one rows 2 and 4.
constexpr int kMid = 3;
// Bounds are inclusive. A double line starts as a band over rows 2 to 4, and clearing row kMid
// leaves its two lines, so the band has to stay centred on kMid.
constexpr int kDoubleTop = 2, kDoubleBottom = 4;
// Clearing the single line's columns 3 and 4 out of this band turns 0x7E into 0x66: two strokes,
// each as wide as a single line.
constexpr int kDoubleLeft = 1, kDoubleRight = 6;
constexpr int kSingleLeft = 3, kSingleRight = 4;
constexpr int kLast = kTextGlyphSize - 1;

// Sets or clears a rectangle whose bounds are all inclusive and must lie within 0 to 7, as nothing
// here clips them. fill(g, 3, 0, 4, 3, true) puts 0x18 into rows 0 to 3; the other bits of a row
// are kept, which lets arms be laid over each other.
constexpr void fill(Glyph& g, int x0, int y0, int x1, int y1, bool on) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const uint8_t m = static_cast<uint8_t>(0x80 >> x);
      g[y] = on ? static_cast<uint8_t>(g[y] | m) : static_cast<uint8_t>(g[y] & ~m);
    }
}

// Double arms are drawn as solid bands and then hollowed along their middle, which leaves
// the two lines with their corners and joints; single arms are drawn last, up to the
// nearest line they meet.
constexpr Glyph box(const Box& b) {
  Glyph g{};
  const bool v2 = b.up == 2 || b.down == 2, h2 = b.left == 2 || b.right == 2;
  // These tell a line that runs through the cell from one that ends in it. A single arm stops at
  // the near stroke of a double line running through, but goes on to the far stroke of one that
  // ends here.
  const bool both_v = b.up && b.down, both_h = b.left && b.right;
  // How far each arm reaches into the cell.
  const int up_end = h2 ? (b.up == 1 && both_h ? kDoubleTop : kDoubleBottom) : kMid;
  // In 216 the double horizontal runs through, so up_end is 2 and down_start is 4: the stem
  // touches both lines and row 3 between them stays open. In 184 it ends here, so the stem starts
  // at row 2 and closes both line ends.
  const int down_start = h2 ? (b.down == 1 && both_h ? kDoubleBottom : kDoubleTop) : kMid;
  // The same rule sideways: in 182 the double vertical runs through, so left_end is 2 and the arm
  // stops at the left stroke; in 189 it ends here, so left_end is 6 and the arm closes it
  // underneath. Without a double vertical the arm reaches column 4, covering the full width of a
  // single stem.
  const int left_end = v2 ? (b.left == 1 && both_v ? kDoubleLeft + 1 : kDoubleRight)
                          : kSingleRight;
  const int right_start = v2 ? (b.right == 1 && both_v ? kDoubleRight - 1 : kDoubleLeft)
                             : kSingleLeft;
  // All bands come before any clearing, because a band drawn later would fill the hollow of an
  // earlier one where they overlap. In 188 the two bands give 0x7E in rows 0 and 1 and 0xFE in
  // rows 2 to 4.
  if (b.up == 2) fill(g, kDoubleLeft, 0, kDoubleRight, up_end, true);
  if (b.down == 2) fill(g, kDoubleLeft, down_start, kDoubleRight, kLast, true);
  if (b.left == 2) fill(g, 0, kDoubleTop, left_end, kDoubleBottom, true);
  if (b.right == 2) fill(g, right_start, kDoubleTop, kLast, kDoubleBottom, true);
  // Each hollow stops at the centre instead of crossing the cell, so the outer line of a corner
  // survives. Rows 0 to 4 of 188 become 66 66 E6 06 FE: the inner corner sits in row 2, the outer
  // one runs down columns 5 and 6 into row 4.
  if (b.up == 2) fill(g, kSingleLeft, 0, kSingleRight, kMid, false);
  if (b.down == 2) fill(g, kSingleLeft, kMid, kSingleRight, kLast, false);
  if (b.left == 2) fill(g, 0, kMid, kSingleRight, kMid, false);
  if (b.right == 2) fill(g, kSingleLeft, kMid, kLast, kMid, false);
  // Single arms have to follow the clearing, which would otherwise cut them at the centre. In 189
  // row 3 is 0x66 after the hollowing, and the left arm over columns 0 to 6 makes it 0xFE.
  if (b.up == 1) fill(g, kSingleLeft, 0, kSingleRight, up_end, true);
  if (b.down == 1) fill(g, kSingleLeft, down_start, kSingleRight, kLast, true);
  if (b.left == 1) fill(g, 0, kMid, left_end, kMid, true);
  if (b.right == 1) fill(g, right_start, kMid, kLast, kMid, true);
  return g;
}

// Shades, blocks and half blocks.
constexpr uint8_t kLightShade = 176, kMediumShade = 177, kDarkShade = 178;
constexpr uint8_t kFullBlock = 219, kLowerHalf = 220, kLeftHalf = 221, kRightHalf = 222,
                  kUpperHalf = 223;

constexpr Glyph block(uint8_t ch) {
  Glyph g{};
  for (int y = 0; y < kTextGlyphSize; ++y) {
    // Shades shift their dots on alternate rows so that they do not line up in columns. Light sets
    // 2 of 8 pixels, medium 4 and dark 6, dark being the exact inverse of light. The pattern
    // repeats every two rows and within eight columns, so adjoining cells continue it without a
    // seam.
    const bool odd = y & 1;
    switch (ch) {
      case kLightShade: g[y] = odd ? 0x22 : 0x88; break;
      case kMediumShade: g[y] = odd ? 0x55 : 0xAA; break;
      case kDarkShade: g[y] = odd ? 0xDD : 0x77; break;
      case kFullBlock: g[y] = 0xFF; break;
      case kLowerHalf: g[y] = y >= kTextGlyphSize / 2 ? 0xFF : 0x00; break;
      case kUpperHalf: g[y] = y < kTextGlyphSize / 2 ? 0xFF : 0x00; break;
      case kLeftHalf: g[y] = 0xF0; break;
      case kRightHalf: g[y] = 0x0F; break;
      default: break;
    }
  }
  return g;
}

// Codes that no table names keep the zeroed glyph, the space among them. The tables do not
// overlap; if a code were added to two of them, the later loop would win.
constexpr std::array<Glyph, 256> make_font() {
  std::array<Glyph, 256> f{};
  for (const Entry& e : kAscii) f[e.ch] = picture(e.pic, false);
  for (const Entry& e : kSymbols) f[e.ch] = picture(e.pic, true);
  for (const Box& b : kBoxes) f[b.ch] = box(b);
  for (uint8_t ch : {kLightShade, kMediumShade, kDarkShade, kFullBlock, kLowerHalf, kLeftHalf,
                     kRightHalf, kUpperHalf})
    f[ch] = block(ch);
  return f;
}

// Built by the compiler, so a drawing mistake that indexes past a glyph fails the build instead of
// corrupting memory at run time.
constexpr std::array<Glyph, 256> kFont = make_font();

}  // namespace

// The pointer leads into the constant table, so it is never null, stays valid for the whole run
// and is not the caller's to free. 'A' gives 3C 66 66 7E 66 66 66 00.
const uint8_t* text_glyph(uint8_t ch) { return kFont[ch].data(); }

}  // namespace vexa

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pc/text_font.h"

namespace vexa {
namespace {

bool pixel(uint8_t ch, int x, int y) { return text_glyph(ch)[y] & (0x80 >> x); }

// The set pixels along one edge of a cell, as a string of column or row numbers.
std::string edge(uint8_t ch, char side) {
  std::string s;
  for (int i = 0; i < kTextGlyphSize; ++i) {
    const bool on = side == 'T'   ? pixel(ch, i, 0)
                    : side == 'B' ? pixel(ch, i, 7)
                    : side == 'L' ? pixel(ch, 0, i)
                                  : pixel(ch, 7, i);
    if (on) s += char('0' + i);
  }
  return s;
}

struct BoxCase {
  uint8_t ch;
  int up, down, left, right;  // 0 none, 1 single, 2 double
};

// Where a line of each weight crosses a cell edge: vertical lines at columns, horizontal
// ones at rows. Neighbouring cells join only if these agree.
std::string vertical_at(int w) { return w == 0 ? "" : w == 1 ? "34" : "1256"; }
std::string horizontal_at(int w) { return w == 0 ? "" : w == 1 ? "3" : "24"; }

class BoxDrawingTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxDrawingTest, ArmsMeetTheCellEdgesWhereNeighboursJoin) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(edge(c.ch, 'T'), vertical_at(c.up));
  EXPECT_EQ(edge(c.ch, 'B'), vertical_at(c.down));
  EXPECT_EQ(edge(c.ch, 'L'), horizontal_at(c.left));
  EXPECT_EQ(edge(c.ch, 'R'), horizontal_at(c.right));
}

INSTANTIATE_TEST_SUITE_P(
    Cp437, BoxDrawingTest,
    ::testing::Values(BoxCase{179, 1, 1, 0, 0}, BoxCase{180, 1, 1, 1, 0}, BoxCase{181, 1, 1, 2, 0},
                      BoxCase{182, 2, 2, 1, 0}, BoxCase{183, 0, 2, 1, 0}, BoxCase{184, 0, 1, 2, 0},
                      BoxCase{185, 2, 2, 2, 0}, BoxCase{186, 2, 2, 0, 0}, BoxCase{187, 0, 2, 2, 0},
                      BoxCase{188, 2, 0, 2, 0}, BoxCase{189, 2, 0, 1, 0}, BoxCase{190, 1, 0, 2, 0},
                      BoxCase{191, 0, 1, 1, 0}, BoxCase{192, 1, 0, 0, 1}, BoxCase{193, 1, 0, 1, 1},
                      BoxCase{194, 0, 1, 1, 1}, BoxCase{195, 1, 1, 0, 1}, BoxCase{196, 0, 0, 1, 1},
                      BoxCase{197, 1, 1, 1, 1}, BoxCase{198, 1, 1, 0, 2}, BoxCase{199, 2, 2, 0, 1},
                      BoxCase{200, 2, 0, 0, 2}, BoxCase{201, 0, 2, 0, 2}, BoxCase{202, 2, 0, 2, 2},
                      BoxCase{203, 0, 2, 2, 2}, BoxCase{204, 2, 2, 0, 2}, BoxCase{205, 0, 0, 2, 2},
                      BoxCase{206, 2, 2, 2, 2}, BoxCase{207, 1, 0, 2, 2}, BoxCase{208, 2, 0, 1, 1},
                      BoxCase{209, 0, 1, 2, 2}, BoxCase{210, 0, 2, 1, 1}, BoxCase{211, 2, 0, 0, 1},
                      BoxCase{212, 1, 0, 0, 2}, BoxCase{213, 0, 1, 0, 2}, BoxCase{214, 0, 2, 0, 1},
                      BoxCase{215, 2, 2, 1, 1}, BoxCase{216, 1, 1, 2, 2}, BoxCase{217, 1, 0, 1, 0},
                      BoxCase{218, 0, 1, 0, 1}));

TEST(TextFont, DoubleCornerHasNestedLines) {
  // The top-left double corner: the outer line turns at row 2 / column 1, the inner one at
  // row 4 / column 5, and nothing fills the space between them.
  const uint8_t tl = 201;
  EXPECT_TRUE(pixel(tl, 1, 2) && pixel(tl, 7, 2) && pixel(tl, 1, 7));
  EXPECT_TRUE(pixel(tl, 5, 4) && pixel(tl, 7, 4) && pixel(tl, 5, 7));
  EXPECT_FALSE(pixel(tl, 3, 3) || pixel(tl, 4, 5) || pixel(tl, 6, 3) || pixel(tl, 0, 0));
}

TEST(TextFont, PrintableCharactersAreDistinctAndSpaced) {
  std::set<std::string> seen;
  for (int c = '!'; c <= '~'; ++c) {
    const uint8_t* g = text_glyph(static_cast<uint8_t>(c));
    const std::string rows(g, g + kTextGlyphSize);
    EXPECT_NE(rows, std::string(kTextGlyphSize, '\0')) << char(c);
    EXPECT_TRUE(seen.insert(rows).second) << char(c) << " looks like another character";
    // The last column stays blank so that neighbouring letters never touch.
    for (int y = 0; y < kTextGlyphSize; ++y) EXPECT_FALSE(pixel(static_cast<uint8_t>(c), 7, y));
  }
  for (int y = 0; y < kTextGlyphSize; ++y) EXPECT_EQ(text_glyph(' ')[y], 0);
}

TEST(TextFont, ArrowsAndBlocks) {
  for (uint8_t c : std::initializer_list<uint8_t>{16, 17, 24, 25, 26, 27, 30, 31, 176, 177, 178,
                                                  219, 220, 221, 222, 223}) {
    int n = 0;
    for (int y = 0; y < kTextGlyphSize; ++y) n += __builtin_popcount(text_glyph(c)[y]);
    EXPECT_GT(n, 0) << int(c);
  }
  // Up and down arrows are mirror images; so are the left and right triangles.
  for (int y = 0; y < kTextGlyphSize - 1; ++y)
    EXPECT_EQ(text_glyph(24)[y], text_glyph(25)[kTextGlyphSize - 2 - y]) << y;
  for (int y = 0; y < kTextGlyphSize; ++y)
    for (int x = 0; x < kTextGlyphSize; ++x) EXPECT_EQ(pixel(16, x, y), pixel(17, 7 - x, y));
  for (int y = 0; y < kTextGlyphSize; ++y) EXPECT_EQ(text_glyph(219)[y], 0xFF);
}

}  // namespace
}  // namespace vexa

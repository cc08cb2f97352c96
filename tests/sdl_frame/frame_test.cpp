// The window host's picture: the graphics surface with the hand pointer drawn by its masks,
// and the text screen in CGA colours.
#include <gtest/gtest.h>

#include "support/host_tools.h"

#if defined(VEXA_FRAME_TESTS)

#include <array>
#include <vector>

#include "hosts/sdl/sdl_frame.h"
#include "shell/pointer_shape.h"
#include "pc/text_font.h"

namespace vexa::sdl {
namespace {

// Pixels are 32-bit words with opaque alpha in the top byte, then red, green and blue, so
// 0xFF0000AA is blue.
constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// Holds a cleared one-bit screen and the picture composed from it. The picture starts as a value
// that is neither black nor white, so a pixel left unwritten fails any colour check.
class FrameTest : public ::testing::Test {
 protected:
  std::array<uint8_t, pc::kScreenBytes> screen{};
  std::vector<uint32_t> out = std::vector<uint32_t>(kFramePixels, 0x12345678);
  uint32_t at(int x, int y) const { return out[y * pc::kScreenWidth + x]; }
  // Here x and y place the hot spot, not the image corner: the image's left column falls at x -
  // kPointerHotX and its top row at y - kPointerHotY.
  PointerImage hand(int x, int y, bool reverse = false) const {
    PointerImage p;
    p.visible = true;
    p.x = x;
    p.y = y;
    p.hot_x = kPointerHotX;
    p.hot_y = kPointerHotY;
    p.screen_mask = kPointerScreenMask;
    p.cursor_mask = reverse ? kPointerCursorMaskReverse : kPointerCursorMask;
    return p;
  }
};

// The highest bit of a byte is its leftmost pixel: 0x80 in the first byte lights (0, 0), and 0x01
// in the last byte lights (639, 199).
TEST_F(FrameTest, GraphicsBitsBecomeBlackAndWhite) {
  screen[0] = 0x80;
  screen[pc::kScreenBytes - 1] = 0x01;
  compose_graphics(screen.data(), PointerImage{}, out.data());
  EXPECT_EQ(at(0, 0), kWhite);
  EXPECT_EQ(at(1, 0), kBlack);
  EXPECT_EQ(at(639, 199), kWhite);
  EXPECT_EQ(at(638, 199), kBlack);
}

// Over white and over black, every pointer pixel is (screen AND mask) XOR cursor.
TEST_F(FrameTest, PointerIsScreenAndMaskXorCursor) {
  for (bool reverse : {false, true}) {
    for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
      screen.fill(fill);
      const int x0 = 100, y0 = 50;
      // Adding the hot spot offsets puts the image's top left corner at exactly (x0, y0).
      compose_graphics(screen.data(), hand(x0 + kPointerHotX, y0 + kPointerHotY, reverse),
                       out.data());
      const uint16_t* cursor = reverse ? kPointerCursorMaskReverse : kPointerCursorMask;
      for (int r = 0; r < kPointerRows; ++r)
        for (int c = 0; c < 16; ++c) {
          const uint16_t bit = static_cast<uint16_t>(0x8000 >> c);
          // Over black the AND gives 0, so the cursor bit alone decides; over white, a set screen
          // bit with a set cursor bit gives black.
          const bool white = ((fill != 0) && (kPointerScreenMask[r] & bit)) != ((cursor[r] & bit) != 0);
          ASSERT_EQ(at(x0 + c, y0 + r), white ? kWhite : kBlack) << r << "," << c;
        }
      // Around the pointer the screen is untouched.
      EXPECT_EQ(at(x0 - 1, y0), fill ? kWhite : kBlack);
      EXPECT_EQ(at(x0 + 16, y0 + 15), fill ? kWhite : kBlack);
    }
  }
}

TEST_F(FrameTest, PointerAtTheEdgesIsClipped) {
  screen.fill(0xFF);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{639, 199}, std::pair{-20, -20},
                      std::pair{700, 300}}) {
    compose_graphics(screen.data(), hand(x, y), out.data());
    EXPECT_EQ(out.size(), static_cast<size_t>(kFramePixels));
  }
  // The hot spot is the fingertip: with the pointer at (4, 0) the finger's black inside is
  // at columns 4 and 5 of row 1, between its white edges at columns 3 and 6.
  compose_graphics(screen.data(), hand(4, 0), out.data());
  EXPECT_EQ(at(4, 1), kBlack);
  EXPECT_EQ(at(5, 1), kBlack);
  EXPECT_EQ(at(3, 1), kWhite);
  EXPECT_EQ(at(6, 1), kWhite);
}

// The position is well inside the picture, so nothing but the visible flag can keep the hand out.
TEST_F(FrameTest, HiddenPointerIsNotDrawn) {
  screen.fill(0xFF);
  PointerImage p = hand(100, 100);
  p.visible = false;
  compose_graphics(screen.data(), p, out.data());
  for (int i = 0; i < kFramePixels; ++i) ASSERT_EQ(out[i], kWhite);
}

struct AttrCase {
  uint16_t attribute;
  uint32_t foreground, background;
};

// FrameTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TextColoursTest : public FrameTest, public ::testing::WithParamInterface<AttrCase> {};

TEST_P(TextColoursTest, CellsInTheirColours) {
  std::array<uint16_t, pc::kTextCols * pc::kTextRows> cells{};
  // A cell has its attribute in the high byte and its character in the low one: 0x71 with
  // character 219 is 0x71DB.
  cells.fill(static_cast<uint16_t>(GetParam().attribute << 8 | 219));  // full block
  cells[pc::kTextCols + 1] = static_cast<uint16_t>(GetParam().attribute << 8 | ' ');
  // The cursor's row and column lie one past the last, so no cell checked here can hold it.
  compose_text(cells.data(), pc::kTextRows, pc::kTextCols, false, 0, 0, out.data());
  EXPECT_EQ(at(0, 0), GetParam().foreground);
  EXPECT_EQ(at(639, 199), GetParam().foreground);
  EXPECT_EQ(at(8 + 3, 8 + 3), GetParam().background);
}

INSTANTIATE_TEST_SUITE_P(Attributes, TextColoursTest,
                         ::testing::Values(AttrCase{0x07, 0xFFAAAAAA, 0xFF000000},
                                           AttrCase{0x71, 0xFF0000AA, 0xFFAAAAAA},
                                           AttrCase{0x1F, 0xFFFFFFFF, 0xFF0000AA}));

TEST_F(FrameTest, TextGlyphsCursorAndPointerCell) {
  std::array<uint16_t, pc::kTextCols * pc::kTextRows> cells{};
  cells.fill(0x0700 | ' ');
  // Row 2, column 5 covers pixels 40 to 47 across and 16 to 23 down, clear of the cursor's and the
  // mouse's cells.
  cells[2 * pc::kTextCols + 5] = 0x0700 | 'A';
  // The cursor is given in cells, row 10 and column 20, but the mouse in pixels: (243, 103)
  // divided by 8 falls in column 30, row 12.
  compose_text(cells.data(), 10, 20, true, 8 * 30 + 3, 8 * 12 + 7, out.data());
  const uint8_t* a = text_glyph('A');
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(at(5 * 8 + x, 2 * 8 + y), (a[y] & (0x80 >> x)) ? 0xFFAAAAAA : kBlack);
  // The text cursor is an underline in the cell's last two rows.
  EXPECT_EQ(at(20 * 8 + 4, 10 * 8 + 7), 0xFFAAAAAAu);
  // Pixel row 85 is the cell's row 5, just above the underline.
  EXPECT_EQ(at(20 * 8 + 4, 10 * 8 + 5), kBlack);
  // The mouse's text pointer inverts its cell.
  EXPECT_EQ(at(30 * 8 + 1, 12 * 8 + 1), ~kBlack | kBlack);
  EXPECT_EQ(at(31 * 8 + 1, 12 * 8 + 1), kBlack);
}

}  // namespace
}  // namespace vexa::sdl

#else

TEST(SdlFrame, NeedsTheWindowHost) {
  const std::string missing = "built without the window host: SDL2 is missing: install Debian's libsdl2-dev "
                              "(scripts/deps does)";
  // FAIL returns from the test, so under CI a build without the window host cannot pass as a mere
  // skip.
  if (vexa::test::under_ci()) FAIL() << missing;
  GTEST_SKIP() << missing;
}

#endif

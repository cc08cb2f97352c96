/*
 * Checks what the shell paints on the 640 x 200, one-bit screen of a fake PC: the two faces, the
 * small and the large LCD image, the key highlight and the view switch. A test sets dots in the
 * LCD bytes of g_ram and fields of g_shell, calls a drawing function and reads pixels back through
 * pc.white, where a set bit is white. A face covers the whole screen, so it has to be drawn before
 * the LCD image. The bounds from key_rectangle are first compared with fixed numbers and then used
 * to examine the faces key by key.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory/ram.h"
#include "shell/face_font.h"
#include "shell/key_map.h"
#include "shell/key_table.h"
#include "shell/pc_screen.h"
#include "support/fake_pc.h"

namespace vexa {
namespace {

class ScreenTest : public ::testing::Test {
 protected:
  test::FakePc pc;
  // Reverse video has to be off after the reset: BusyMarkCorner and the first half of
  // DrawFaceInvertsForReverseVideo draw without setting it and expect normal colours.
  void SetUp() override {
    pc::set_pc(&pc);
    reset_shell_state();
    std::memset(g_ram, 0, ram::kLcdSize);
  }
  // The LCD memory has 12 bytes a row with the leftmost dot in the top bit: u = 13, r = 5 sets
  // 0x04 in byte 61. The OR keeps dots already set, so calls can build up a shape and a repeated
  // call changes nothing.
  void set_lcd_pixel(int u, int r) {
    g_ram[ram::kLcd + 12 * r + u / 8] |= static_cast<uint8_t>(0x80 >> (u % 8));
  }
  // Black pixels of the screen inside an inclusive box.
  int black_in(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += !pc.white(x, y);
    return n;
  }
};

// A dot is 2 x 1 screen pixels in the small image, counted from (360, 53), and 5 x 2 in the large
// one, counted from (88, 47). Small dot (9, 30) therefore covers x = 360 + 18 = 378 to 379 in row
// 53 + 30 = 83.
struct LcdCase {
  bool large;
  int u, r;
  int x0, y0, x1, y1;  // the dark screen pixels
};

// ScreenTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LcdPixelTest : public ScreenTest, public ::testing::WithParamInterface<LcdCase> {};

TEST_P(LcdPixelTest, OneLcdPixelDarkensExactlyItsScreenPixels) {
  const LcdCase& c = GetParam();
  for (bool reverse : {false, true}) {
    g_shell.reverse_video = reverse;
    pc.screen.fill(0x5A);  // neither all white nor all black
    set_lcd_pixel(c.u, c.r);
    c.large ? draw_lcd_large() : draw_lcd_small();
    // Both areas fill whole bytes: the small one runs from byte 360 / 8 = 45 to byte 551 / 8 = 68,
    // whose last pixel is 551. The bytes checked around the area thus hold no LCD pixel and must
    // keep the fill pattern.
    const int ax0 = c.large ? 88 : 360, ax1 = c.large ? 567 : 551;
    const int ay0 = c.large ? 47 : 53, ay1 = c.large ? 174 : 116;
    for (int y = ay0; y <= ay1; ++y)
      for (int x = ax0; x <= ax1; ++x) {
        const bool dark = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
        // A dark dot is black normally and white in reverse video, and the background is the
        // opposite. Because of the mixed fill, a byte the drawing skipped would fail here.
        ASSERT_EQ(pc.white(x, y), dark == reverse) << x << "," << y << " reverse " << reverse;
      }
    // Just outside the LCD area nothing was written.
    EXPECT_EQ(pc.screen[(ay0 - 1) * 80 + ax0 / 8], 0x5A);
    EXPECT_EQ(pc.screen[(ay1 + 1) * 80 + ax1 / 8], 0x5A);
    EXPECT_EQ(pc.screen[ay0 * 80 + ax0 / 8 - 1], 0x5A);
    EXPECT_EQ(pc.screen[ay0 * 80 + ax1 / 8 + 1], 0x5A);
  }
}

INSTANTIATE_TEST_SUITE_P(Corners, LcdPixelTest,
                         ::testing::Values(LcdCase{false, 0, 0, 360, 53, 361, 53},
                                           LcdCase{false, 95, 63, 550, 116, 551, 116},
                                           LcdCase{false, 9, 30, 378, 83, 379, 83},
                                           LcdCase{true, 0, 0, 88, 47, 92, 48},
                                           LcdCase{true, 95, 63, 563, 173, 567, 174},
                                           LcdCase{true, 13, 5, 153, 57, 157, 58}));

// The 4 x 4 dots at the top right become 8 x 4 screen pixels, as 360 + 2 * 92 = 544. The second
// count, over the whole small LCD, shows that nothing else is dark.
TEST_F(ScreenTest, BusyMarkCorner) {
  for (int r = 0; r < 4; ++r)
    for (int u = 92; u < 96; ++u) set_lcd_pixel(u, r);
  draw_lcd_small();
  EXPECT_EQ(black_in(544, 53, 551, 56), 8 * 4);
  EXPECT_EQ(black_in(360, 53, 551, 116), 8 * 4);
}

TEST_F(ScreenTest, EmptyLcdIsWhiteInsideTheBlackFrame) {
  for (bool reverse : {false, true}) {
    g_shell.reverse_video = reverse;
    g_shell.current_view = View::kCalculator;
    draw_face(calculator_face());
    draw_lcd_small();
    // The box is the LCD area with a margin of two columns at each side and one row above and
    // below, 196 x 66 pixels. The margin belongs to the face, so the face and the LCD image have
    // to agree on the background colour in both video modes.
    const int area = (553 - 358 + 1) * (117 - 52 + 1);
    EXPECT_EQ(black_in(358, 52, 553, 117), reverse ? area : 0);
    // The frame's left and bottom edges.
    EXPECT_EQ(pc.white(351, 80), reverse);
    EXPECT_EQ(pc.white(450, 121), reverse);
    g_shell.current_view = View::kDisplay;
    draw_face(display_face());
    draw_lcd_large();
    const int large = (569 - 86 + 1) * (175 - 46 + 1);
    EXPECT_EQ(black_in(86, 46, 569, 175), reverse ? large : 0);
    EXPECT_EQ(pc.white(83, 100), reverse);
    EXPECT_EQ(pc.white(300, 177), reverse);
  }
}

TEST_F(ScreenTest, DrawFaceInvertsForReverseVideo) {
  draw_face(calculator_face());
  EXPECT_EQ(std::memcmp(pc.screen.data(), calculator_face(), pc::kScreenBytes), 0);
  g_shell.reverse_video = true;
  draw_face(calculator_face());
  for (int i = 0; i < pc::kScreenBytes; ++i)
    ASSERT_EQ(pc.screen[i], static_cast<uint8_t>(~calculator_face()[i])) << i;
}

TEST_F(ScreenTest, HighlightTogglingRestores) {
  g_shell.current_view = View::kCalculator;
  draw_face(calculator_face());
  // Toggling inverts the rectangle, so key 45, toggled once, stays inverted, while key 0, toggled
  // twice, is back to the face. kNoKey must change nothing.
  toggle_key_rectangle(45);
  toggle_key_rectangle(0);
  toggle_key_rectangle(0);
  toggle_key_rectangle(kNoKey);
  int x0, y0, x1, y1;
  ASSERT_TRUE(key_rectangle(View::kCalculator, 45, &x0, &y0, &x1, &y1));
  EXPECT_EQ(x0, 8);
  EXPECT_EQ(y0, 171);
  EXPECT_EQ(x1, 47);
  EXPECT_EQ(y1, 177);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
      const bool face_white = calculator_face()[y * 80 + x / 8] & (0x80 >> (x % 8));
      ASSERT_EQ(pc.white(x, y), inside ? !face_white : face_white) << x << "," << y;
    }
}

// Bounds are inclusive and leave out the outline. The rectangles listed below all span whole
// screen bytes: x from 8 to 47 is bytes 1 to 5.
struct RectCase {
  View view;
  int pos;
  int x0, y0, x1, y1;
};

class KeyRectangleTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(KeyRectangleTest, Bounds) {
  const RectCase& c = GetParam();
  // The -1 start values make a bound that key_rectangle failed to store show up as a mismatch.
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
  ASSERT_TRUE(key_rectangle(c.view, c.pos, &x0, &y0, &x1, &y1));
  EXPECT_EQ(x0, c.x0);
  EXPECT_EQ(y0, c.y0);
  EXPECT_EQ(x1, c.x1);
  EXPECT_EQ(y1, c.y1);
}

INSTANTIATE_TEST_SUITE_P(Layout, KeyRectangleTest,
                         ::testing::Values(RectCase{View::kCalculator, 0, 8, 5, 47, 11},
                                           RectCase{View::kCalculator, 4, 232, 5, 271, 11},
                                           RectCase{View::kCalculator, 5, 8, 27, 47, 33},
                                           RectCase{View::kCalculator, 49, 232, 171, 271, 177},
                                           RectCase{View::kCalculator, 8, 176, 27, 199, 41},
                                           RectCase{View::kCalculator, 14, 240, 27, 263, 41},
                                           RectCase{View::kCalculator, 9, 200, 17, 239, 23},
                                           RectCase{View::kCalculator, 13, 200, 45, 239, 51},
                                           RectCase{View::kCalculator, 52, 528, 5, 607, 15},
                                           RectCase{View::kDisplay, 8, 88, 9, 111, 23},
                                           RectCase{View::kDisplay, 14, 168, 9, 191, 23},
                                           RectCase{View::kDisplay, 9, 120, 5, 159, 11},
                                           RectCase{View::kDisplay, 13, 120, 21, 159, 27},
                                           RectCase{View::kDisplay, 49, 224, 13, 263, 19},
                                           RectCase{View::kDisplay, 50, 320, 5, 399, 15},
                                           RectCase{View::kDisplay, 51, 424, 5, 503, 15}));

// Positions run from 0 to 52. The display view has rectangles for just eight of them, and kNoKey
// and 53, the first number past the end, must be refused.
TEST(KeyRectangle, DisplayViewShowsOnlyItsKeys) {
  int a, b, c, d;
  for (int pos = 0; pos < 53; ++pos) {
    const bool shown = pos == 8 || pos == 9 || pos == 13 || pos == 14 || pos >= 49;
    EXPECT_EQ(key_rectangle(View::kDisplay, pos, &a, &b, &c, &d), shown) << pos;
  }
  EXPECT_FALSE(key_rectangle(View::kCalculator, kNoKey, &a, &b, &c, &d));
  EXPECT_FALSE(key_rectangle(View::kCalculator, 53, &a, &b, &c, &d));
}

// Every key of both faces: a white inside inside a complete one-pixel black outline, and
// its legend within the inside without touching its edge.
TEST_F(ScreenTest, FaceKeysAreOutlinedBoxesWithUnclippedLegends) {
  for (View view : {View::kCalculator, View::kDisplay}) {
    const uint8_t* face = view == View::kCalculator ? calculator_face() : display_face();
    std::memcpy(pc.screen.data(), face, pc::kScreenBytes);
    for (int pos = 0; pos < kKeyPositions; ++pos) {
      int x0, y0, x1, y1;
      if (!key_rectangle(view, pos, &x0, &y0, &x1, &y1)) continue;
      SCOPED_TRACE(pos);
      // The number of pixels in a ring one pixel wide around the inside. For a key of 40 x 7 that
      // is 2 * 42 + 2 * 7 = 98, the same as 42 * 9 - 40 * 7, so the counts agree only if the whole
      // ring is black.
      const int outline = 2 * (x1 - x0 + 3) + 2 * (y1 - y0 + 1);
      EXPECT_EQ(black_in(x0 - 1, y0 - 1, x1 + 1, y1 + 1) - black_in(x0, y0, x1, y1), outline);
      // The inside's border lines are white; the legend or arrow sits within them.
      EXPECT_EQ(black_in(x0, y0, x1, y0) + black_in(x0, y1, x1, y1), 0);
      EXPECT_EQ(black_in(x0, y0, x0, y1) + black_in(x1, y0, x1, y1), 0);
      EXPECT_GT(black_in(x0 + 1, y0 + 1, x1 - 1, y1 - 1), 0);
    }
  }
}

TEST_F(ScreenTest, FaceBackgroundIsCheckerboard) {
  for (const uint8_t* face : {calculator_face(), display_face()}) {
    std::memcpy(pc.screen.data(), face, pc::kScreenBytes);
    // Two adjacent rows are sampled, and two adjacent columns below, so that plain stripes in
    // either direction would fail. Pixel (300, 0) has an even sum and is black, (301, 0) is white.
    for (int y : {0, 1, 190, 199})
      for (int x = 300; x < 340; ++x) EXPECT_EQ(pc.white(x, y), (x + y) % 2 == 1) << x << "," << y;
    for (int x : {0, 1, 620, 639})
      for (int y = 30; y < 40; ++y) EXPECT_EQ(pc.white(x, y), (x + y) % 2 == 1) << x << "," << y;
  }
}

// The small legends of neighbouring keys must not run into each other: each key's pair
// fits within its column of the face.
TEST(FaceLegends, SmallLegendsFitTheirColumn) {
  for (int pos = 15; pos < kGridKeys; ++pos) {
    const KeyInfo& k = kKeyTable[pos];
    const int w2 = face_text_width(k.second_legend, 1, 1);
    const int wa = face_text_width(k.alpha_legend, 1, 1);
    // The gap of 3 counts only when the key has both small legends. The limit of 42 equals a 40
    // pixel key plus its outline, and the 38 below equals that key without its two white edge
    // columns.
    EXPECT_LE(w2 + wa + (w2 && wa ? 3 : 0), 42) << pos;
    EXPECT_LE(face_text_width(k.legend, 2, 1), 38) << pos;
  }
}

// The same LCD dot has to appear in both views, as 5 x 2 = 10 black pixels in the large image and
// 2 x 1 = 2 in the small one. The faces are compared only in the rows above the LCD, 0 to 46 and 0
// to 52.
TEST_F(ScreenTest, SwitchViewDrawsTheOtherFaceAndLcd) {
  g_shell.has_mouse = true;
  g_shell.current_view = View::kCalculator;
  set_lcd_pixel(0, 0);
  switch_view();
  EXPECT_EQ(g_shell.current_view, View::kDisplay);
  EXPECT_EQ(black_in(88, 47, 567, 174), 10);
  EXPECT_EQ(std::memcmp(pc.screen.data(), display_face(), 47 * 80), 0);
  // The limit differs between the views, so the switch back has to set it again, to 179.
  EXPECT_EQ(pc.y_max, 28);
  EXPECT_EQ(pc.shown, 0);  // hidden for the drawing, shown again afterwards
  switch_view();
  EXPECT_EQ(g_shell.current_view, View::kCalculator);
  EXPECT_EQ(black_in(360, 53, 551, 116), 2);
  EXPECT_EQ(std::memcmp(pc.screen.data(), calculator_face(), 53 * 80), 0);
  EXPECT_EQ(pc.y_max, 179);
}

}  // namespace
}  // namespace vexa

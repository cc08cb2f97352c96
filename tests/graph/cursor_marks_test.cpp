// The graph cursor's marks: the shape of each mark, drawn on the LCD only, and the marks each
// graph screen state draws steady and blinking around the cursor.
#include <string>

#include "core/graph/graph_commands.h"
#include "core/graph/graph_cursor.h"
#include "core/graph/graph_state.h"
#include "core/graph/pixels.h"
#include "graph_fixture.h"

namespace graphtest {
namespace {

// A 5x5 picture centred on (x, y), top row first: '#' dark.
Pixels shape_at(int x, int y, const char* const (&rows)[5]) {
  Pixels out;
  // Rows are listed top first while y grows upwards, so the row index is subtracted. Around (40,
  // 30), rows[0][0] is pixel (38, 32) and rows[4][4] is (42, 28).
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (rows[r][c] == '#') out.insert({x + c - 2, y + 2 - r});
  return out;
}

const char* const kNothing[5] = {".....", ".....", ".....", ".....", "....."};
const char* const kPlus[5] = {".....", "..#..", ".#.#.", "..#..", "....."};
const char* const kDot[5] = {".....", ".....", "..#..", ".....", "....."};
const char* const kRing[5] = {".....", ".###.", ".#.#.", ".###.", "....."};
const char* const kDotAndCorners[5] = {"#...#", ".....", "..#..", ".....", "#...#"};
const char* const kBlock[5] = {".....", ".###.", ".###.", ".###.", "....."};
const char* const kRingAndCorners[5] = {"#...#", ".###.", ".#.#.", ".###.", "#...#"};
const char* const kCross[5] = {"..#..", "..#..", "##.##", "..#..", "..#.."};

class CursorMarks : public GraphTest {
 protected:
  // The tests also call this at the top of each case in their loops, so a case starts from reset
  // memory with picture and LCD both blank, and no mark of the case before can leak in.
  void SetUp() override {
    GraphTest::SetUp();
    clear_picture();
    picture_to_lcd();
  }
};

TEST_F(CursorMarks, EachMarkHasItsShapeOnTheLcdOnly) {
  struct Case {
    int mark;
    const char* const (&shape)[5];
  };
  // Marks 8 and 15 are here to pin down the numbers past 7: they must give the same plus as mark
  // 1.
  const Case cases[] = {
      {0, kNothing}, {1, kPlus},           {2, kDot},   {3, kRing}, {4, kDotAndCorners},
      {5, kBlock},   {6, kRingAndCorners}, {7, kCross}, {8, kPlus}, {15, kPlus},
  };
  for (const Case& c : cases) {
    SetUp();
    draw_mark(c.mark, 40, 30, pixel::kSet);
    EXPECT_EQ(lcd_pixels(), shape_at(40, 30, c.shape)) << "mark " << c.mark;
    EXPECT_EQ(picture_pixels(), Pixels{}) << "mark " << c.mark;
    EXPECT_FALSE(flag(flags::kTempDrawing)) << "mark " << c.mark;
    // Inverting again takes it off.
    draw_mark(c.mark, 40, 30, pixel::kInvert);
    // Inverting restores the LCD only if the mark touches each of its pixels an odd number of
    // times; one that is visited twice would stay dark and fail here.
    EXPECT_EQ(lcd_pixels(), Pixels{}) << "mark " << c.mark;
  }
}

TEST_F(CursorMarks, EachStateDrawsItsSteadyAndBlinkingMarks) {
  namespace gs = graph_state;
  struct Case {
    uint8_t state;
    const char* const (&steady)[5];
    const char* const (&blinking)[5];
  };
  // Free cursor and trace are the two exceptions: the other states share the steady plus and the
  // blinking dot.
  const Case cases[] = {
      {gs::kFreeCursor, kCross, kDot}, {gs::kBoxFirst, kPlus, kDot},
      {gs::kZoomIn, kPlus, kDot},      {gs::kZoomOut, kPlus, kDot},
      {gs::kInteger, kPlus, kDot},     {gs::kLineFirst, kPlus, kDot},
      {gs::kPointOn, kPlus, kDot},     {gs::kPointOff, kPlus, kDot},
      {gs::kPointChange, kPlus, kDot}, {gs::kTrace, kRingAndCorners, kDotAndCorners},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state 0x" << std::hex << int{c.state});
    SetUp();
    set_graph_state(c.state);
    set_cursor(40, 30);
    graph::cursor_steady();
    EXPECT_EQ(lcd_pixels(), shape_at(40, 30, c.steady));
    // Copying the blank picture over the LCD wipes the steady mark, so the blinking one is
    // compared by itself.
    picture_to_lcd();
    graph::cursor_blink();
    EXPECT_EQ(lcd_pixels(), shape_at(40, 30, c.blinking));
    EXPECT_EQ(picture_pixels(), Pixels{});
  }
  // No state, no marks.
  SetUp();
  // Neither call is followed by a wipe, so a mark drawn by one of them would have to be undone
  // exactly by the other to go unnoticed.
  set_graph_state(gs::kNone);
  graph::cursor_steady();
  graph::cursor_blink();
  EXPECT_EQ(lcd_pixels(), Pixels{});
}

TEST_F(CursorMarks, TheSecondCornerStatesJoinTheFirstCornerToTheCursor) {
  namespace gs = graph_state;
  // First corner (30, 20), cursor (34, 22).
  struct Case {
    uint8_t state;
    const char* const (&steady)[5];
  };
  const Case cases[] = {{gs::kBoxSecond, kRing}, {gs::kLineSecond, kPlus}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "state 0x" << std::hex << int{c.state});
    SetUp();
    set_graph_state(c.state);
    // The corner is taken from where the cursor stands, so the cursor goes to (30, 20) first and
    // moves to (34, 22) only after the corner is stored.
    set_cursor(30, 20);
    set_corner_to_cursor();
    set_cursor(34, 22);
    graph::cursor_steady();
    // The first corner carries a block in both states; only the mark at the cursor differs.
    Pixels expected = shape_at(30, 20, kBlock);
    expected |= shape_at(34, 22, c.steady);
    if (c.state == gs::kBoxSecond) {
      // The box outline is five pixels wide and three high: rows 20 and 22 in full, then the two
      // side pixels left in row 21. It also darkens (34, 22), the hollow centre of the ring.
      for (int x = 30; x <= 34; ++x) expected |= Pixels{{x, 20}, {x, 22}};
      expected |= Pixels{{30, 21}, {34, 21}};
    } else {
      // Bresenham's line with dx = 4 and dy = 2: the error term starts at 2 * 2 - 4 = 0, and zero
      // counts as a diagonal step, so y rises on the first step and again on the third. Starting
      // with a flat step would give (31, 20) instead of (31, 21).
      expected |= Pixels{{30, 20}, {31, 21}, {32, 21}, {33, 22}, {34, 22}};
    }
    EXPECT_EQ(lcd_pixels(), expected);
    EXPECT_EQ(picture_pixels(), Pixels{});
  }
}

}  // namespace
}  // namespace graphtest

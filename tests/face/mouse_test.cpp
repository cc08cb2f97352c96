/*
 * Runs the mouse code against a fake PC that supplies button presses and records what the driver
 * is told. Input takes two paths: left clicks are polled, turned into a key position by the hit
 * test and repeated while an arrow is held, whereas moves and right clicks arrive through an
 * installed handler, which keeps the pointer out of the LCD area and signals a break. Both paths
 * share g_shell, whose view decides which regions count and whose has_mouse flag turns everything
 * off. The fake has to be in place before any mouse call.
 */
#include <gtest/gtest.h>

#include "core/memory/ram.h"
#include "shell/key_map.h"
#include "shell/mouse_input.h"
#include "shell/pc_screen.h"
#include "shell/pointer_shape.h"
#include "support/fake_pc.h"

namespace vexa {
namespace {

class MouseTest : public ::testing::Test {
 protected:
  test::FakePc pc;
  void SetUp() override {
    pc::set_pc(&pc);
    reset_shell_state();
    g_shell.has_mouse = true;
    g_shell.current_view = View::kCalculator;
    // RightButtonSignalsOn expects the handler to set this flag, so it has to start clear.
    clear_flag(flags::kBreak);
  }
  // Queues one left press at a point for the next poll. Whether the button is still held is
  // separate state, in pc.buttons, and a test that wants a repeat has to set that too.
  void click(int x, int y) {
    pc.left_presses = 1;
    pc.press_x = x;
    pc.press_y = y;
  }
};

TEST_F(MouseTest, HoldingAnArrowRepeatsAfterSixteenTicksThenEveryTwo) {
  g_shell.tick_count = 0xFFF0;  // the count wraps during the hold
  click(220, 48);               // down arrow
  pc.buttons = 1;
  std::vector<int> delivered_at;
  // Each turn is one tick with two polls. The second poll must stay empty, or the repeat rate
  // would depend on how often the shell happens to poll.
  for (int t = 0; t < 40; ++t) {
    const int p = poll_mouse();
    if (p != kNoKey) {
      EXPECT_EQ(p, 13);
      delivered_at.push_back(t);
    }
    EXPECT_EQ(poll_mouse(), kNoKey);  // never twice within one tick
    ++g_shell.tick_count;
  }
  ASSERT_GE(delivered_at.size(), 4u);
  EXPECT_EQ(delivered_at[0], 0);
  // 0xFFF0 + 16 is 0 in sixteen bits, so the first repeat falls exactly on the wrapped count.
  // Comparing tick values directly, not their difference, would fail here.
  EXPECT_EQ(delivered_at[1], 16);
  for (size_t i = 2; i < delivered_at.size(); ++i)
    EXPECT_EQ(delivered_at[i] - delivered_at[i - 1], 2);
  // Releasing the button stops the repeat.
  pc.buttons = 0;
  for (int t = 0; t < 20; ++t, ++g_shell.tick_count) EXPECT_EQ(poll_mouse(), kNoKey);
  EXPECT_EQ(g_shell.repeat_key, kNoKey);
}

TEST_F(MouseTest, ClickOnOtherKeyGivesItOnceAndStopsRepeat) {
  click(220, 48);
  pc.buttons = 1;
  EXPECT_EQ(poll_mouse(), 13);
  click(30, 172);  // ON
  EXPECT_EQ(poll_mouse(), 45);
  EXPECT_EQ(g_shell.key_highlight, 45);
  // The button is still down, yet the count runs well past the delay of 16 without a repeat: ON
  // does not repeat, and the arrow held before has been dropped.
  for (int t = 0; t < 40; ++t, ++g_shell.tick_count) EXPECT_EQ(poll_mouse(), kNoKey);
}

TEST_F(MouseTest, ClickOnNothingLeavesHighlight) {
  g_shell.key_highlight = 12;
  click(220, 34);  // the middle of the arrow cluster
  EXPECT_EQ(poll_mouse(), kNoKey);
  // This point lies right of the face keys, in the LCD area, where no key is.
  click(600, 100);
  EXPECT_EQ(poll_mouse(), kNoKey);
  EXPECT_EQ(g_shell.key_highlight, 12);
}

TEST_F(MouseTest, PointerLimitsAndShapePerView) {
  set_pointer_for_view(View::kCalculator);
  EXPECT_EQ(pc.x_min, 10);
  EXPECT_EQ(pc.x_max, 595);
  EXPECT_EQ(pc.y_min, 3);
  EXPECT_EQ(pc.y_max, 179);
  EXPECT_EQ(pc.hot_x, 4);
  EXPECT_EQ(pc.hot_y, 0);
  EXPECT_EQ(pc.cursor_mask, kPointerCursorMask);
  set_pointer_for_view(View::kDisplay);
  EXPECT_EQ(pc.x_min, 90);
  EXPECT_EQ(pc.y_max, 28);
  // Reverse video changes the cursor mask only; the screen mask is the same for both.
  g_shell.reverse_video = true;
  set_pointer_for_view(View::kDisplay);
  EXPECT_EQ(pc.cursor_mask, kPointerCursorMaskReverse);
  EXPECT_EQ(pc.screen_mask, kPointerScreenMask);
}

TEST_F(MouseTest, HandMasksKeepTheOutlineInsideTheScreenMask) {
  // Where the screen mask keeps the screen, the cursor mask draws nothing of the hand but
  // its outline bits; the hand's inside lies within the cleared area.
  for (int r = 0; r < kPointerRows; ++r) {
    // A graphics mouse cursor is drawn by ANDing the screen with the screen mask and then XORing
    // in the cursor mask. A bit set in both masks would invert whatever is on the screen there.
    EXPECT_EQ(kPointerCursorMaskReverse[r] & kPointerScreenMask[r], 0) << r;
    EXPECT_EQ(kPointerCursorMask[r] & kPointerCursorMaskReverse[r], 0) << r;
  }
}

struct PushCase {
  int from_x, from_y;  // where the pointer was (sets the remembered region)
  int to_x, to_y;      // a move into the LCD area
  int back_x, back_y;  // where it is pushed back to
};

class PushBackTest : public MouseTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushBackTest, PointerNeverStaysInTheLcdArea) {
  const PushCase& c = GetParam();
  install_mouse_handler();
  ASSERT_EQ(pc.handler, &on_mouse_event);
  pc.handler(pc::kMouseMoved, c.from_x, c.from_y);
  // Forgets placements made so far, so that the count of one below belongs to the move into the
  // area.
  pc.placed.clear();
  pc.handler(pc::kMouseMoved, c.to_x, c.to_y);
  ASSERT_EQ(pc.placed.size(), 1u);
  EXPECT_EQ(pc.placed[0], std::make_pair(c.back_x, c.back_y));
  // The pushed-back position is outside the area.
  EXPECT_TRUE(pc.placed[0].first <= 300 || pc.placed[0].second <= 30);
}

// The area starts at x 301, y 31, and the region the pointer came from decides the direction. From
// above, (450, 60) keeps its x and goes back to y 30; from the left, (350, 100) keeps its y and
// goes back to x 300; from the upper left corner both are limited, giving (300, 30). The last case
// crosses the edge by a single pixel.
INSTANTIATE_TEST_SUITE_P(Regions, PushBackTest,
                         ::testing::Values(PushCase{100, 10, 400, 100, 300, 30},
                                           PushCase{450, 10, 450, 60, 450, 30},
                                           PushCase{100, 100, 350, 100, 300, 100},
                                           PushCase{300, 31, 301, 31, 300, 31}));

// The pointer walks one pixel at a time toward points inside the LCD area, from every side;
// after every move (and any push-back) it stands outside the area.
TEST_F(MouseTest, WalkingIntoTheLcdAreaFromAnySideIsRefused) {
  const std::pair<int, int> starts[] = {{100, 10}, {450, 10}, {590, 10}, {100, 100},
                                        {100, 178}, {300, 30}, {200, 60}};
  const std::pair<int, int> targets[] = {{301, 31}, {450, 100}, {595, 179}, {320, 170}};
  for (auto [sx, sy] : starts) {
    for (auto [tx, ty] : targets) {
      install_mouse_handler();
      pc.pointer_x = sx, pc.pointer_y = sy;
      pc.handler(pc::kMouseMoved, sx, sy);
      // The longest way is 495 pixels, from x 100 to 595, so 800 steps leave the pointer pressing
      // against the edge for a good while.
      for (int step = 0; step < 800; ++step) {
        // The two comparisons give a step of 1, -1 or 0 toward the target, so the pointer moves
        // diagonally until one coordinate matches.
        const int x = pc.pointer_x + (tx > pc.pointer_x) - (tx < pc.pointer_x);
        const int y = pc.pointer_y + (ty > pc.pointer_y) - (ty < pc.pointer_y);
        pc.pointer_x = x, pc.pointer_y = y;
        pc.handler(pc::kMouseMoved, x, y);
        ASSERT_FALSE(pc.pointer_x >= 301 && pc.pointer_y >= 31)
            << "from " << sx << "," << sy << " toward " << tx << "," << ty << " at step " << step;
      }
    }
  }
}

TEST_F(MouseTest, InstallingStartsFromTheLowerLeftRegion) {
  install_mouse_handler();
  // The handler asks for moves and right presses only; left presses are left to poll_mouse.
  EXPECT_EQ(pc.event_mask, pc::kMouseMoved | pc::kMouseRightPressed);
  // No move seen yet: the first entry into the LCD area is pushed left.
  pc.handler(pc::kMouseMoved, 500, 90);
  ASSERT_EQ(pc.placed.size(), 1u);
  EXPECT_EQ(pc.placed[0], std::make_pair(300, 90));
}

TEST_F(MouseTest, RightButtonSignalsOn) {
  install_mouse_handler();
  pc.handler(pc::kMouseRightPressed, 100, 100);
  // The press is both noted for the shell and raised as a break.
  EXPECT_EQ(g_shell.right_button_pressed, 1);
  EXPECT_TRUE(flag(flags::kBreak));
  EXPECT_TRUE(pc.placed.empty());
}

TEST_F(MouseTest, ResetAppliesSlowSpeedOnlyWhenAsked) {
  EXPECT_TRUE(reset_mouse_driver());
  EXPECT_TRUE(pc.light_pen_off);
  // A zero here means that the speed was not set: the driver keeps its own unless slow_mouse is
  // on.
  EXPECT_EQ(pc.mickey_x, 0);
  g_shell.slow_mouse = true;
  EXPECT_TRUE(reset_mouse_driver());
  EXPECT_EQ(pc.mickey_x, 16);
  EXPECT_EQ(pc.mickey_y, 32);
  EXPECT_EQ(pc.double_speed, 128);
  // A driver that does not answer the reset makes the call fail even though has_mouse is set.
  pc.reset_answers = false;
  EXPECT_FALSE(reset_mouse_driver());
}

TEST_F(MouseTest, NothingHappensWithoutAMouse) {
  g_shell.has_mouse = false;
  click(30, 172);
  EXPECT_FALSE(reset_mouse_driver());
  EXPECT_EQ(poll_mouse(), kNoKey);
  set_pointer_for_view(View::kCalculator);
  show_pointer();
  place_pointer(1, 2);
  install_mouse_handler();
  discard_presses();
  EXPECT_EQ(pc.resets, 0);
  EXPECT_EQ(pc.shown, 0);
  EXPECT_EQ(pc.hot_x, -1);
  EXPECT_TRUE(pc.placed.empty());
  EXPECT_EQ(pc.handler, nullptr);
  // The queued click is still there, so the poll returned without even asking the driver for
  // presses.
  EXPECT_EQ(pc.left_presses, 1);
}

TEST_F(MouseTest, DiscardForgetsClicks) {
  click(30, 172);
  pc.right_presses = 2;
  discard_presses();
  EXPECT_EQ(poll_mouse(), kNoKey);
  EXPECT_EQ(pc.right_presses, 0);
}

struct HitCase {
  View view;
  int x, y;
  int pos;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, Regions) {
  reset_shell_state();
  g_shell.current_view = GetParam().view;
  EXPECT_EQ(hit_test_face(GetParam().x, GetParam().y), GetParam().pos);
}

constexpr View kC = View::kCalculator, kD = View::kDisplay;

// Edges are inclusive on both sides: key 0 covers x 8 to 48 and y 3 to 13, and one pixel further
// hits nothing. In the arrow cluster x 200 still belongs to the left arrow and 201 to the up
// arrow. The display view has its own places for the arrows and ENTER, and the other face keys
// give nothing there.
INSTANTIATE_TEST_SUITE_P(
    Edges, HitTest,
    ::testing::Values(
        HitCase{kC, 320, 3, 50}, HitCase{kC, 400, 17, 50}, HitCase{kC, 401, 10, kNoKey},
        HitCase{kC, 424, 10, 51}, HitCase{kC, 608, 10, 52}, HitCase{kC, 609, 10, kNoKey},
        HitCase{kC, 500, 18, kNoKey}, HitCase{kD, 450, 10, 51},
        HitCase{kC, 8, 3, 0}, HitCase{kC, 48, 13, 0}, HitCase{kC, 49, 10, kNoKey},
        HitCase{kC, 30, 14, kNoKey}, HitCase{kC, 30, 25, 5}, HitCase{kC, 30, 35, 5},
        HitCase{kC, 30, 36, kNoKey}, HitCase{kC, 30, 169, 45}, HitCase{kC, 30, 179, 45},
        HitCase{kC, 30, 180, kNoKey}, HitCase{kC, 272, 179, 49}, HitCase{kC, 273, 170, kNoKey},
        HitCase{kC, 180, 25, 8}, HitCase{kC, 200, 43, 8}, HitCase{kC, 240, 30, 14},
        HitCase{kC, 264, 43, 14}, HitCase{kC, 220, 15, 9}, HitCase{kC, 201, 25, 9},
        HitCase{kC, 220, 53, 13}, HitCase{kC, 220, 30, kNoKey}, HitCase{kC, 210, 40, kNoKey},
        HitCase{kC, 180, 60, kNoKey}, HitCase{kC, 180, 65, 18}, HitCase{kC, 180, 24, kNoKey},
        HitCase{kD, 88, 7, 8}, HitCase{kD, 112, 25, 8}, HitCase{kD, 168, 15, 14},
        HitCase{kD, 140, 3, 9}, HitCase{kD, 140, 29, 13}, HitCase{kD, 140, 16, kNoKey},
        HitCase{kD, 224, 11, 49}, HitCase{kD, 264, 21, 49}, HitCase{kD, 265, 15, kNoKey},
        HitCase{kD, 30, 172, kNoKey}, HitCase{kD, 30, 10, kNoKey}));

// The key insides of both views lie within their own click regions.
TEST(HitTestFace, EveryRectangleHitsItsKey) {
  for (View view : {kC, kD}) {
    reset_shell_state();
    g_shell.current_view = view;
    for (int pos = 0; pos < kKeyPositions; ++pos) {
      int x0, y0, x1, y1;
      // Positions that the view does not show have no rectangle and are skipped. For the rest
      // every pixel is tried, so a key moved in the drawing but not in the hit test fails here.
      if (!key_rectangle(view, pos, &x0, &y0, &x1, &y1)) continue;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ASSERT_EQ(hit_test_face(x, y), pos) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace vexa

#include <gtest/gtest.h>

#include <vector>

#include "core/base/hook.h"
#include "core/memory/ram.h"
#include "shell/shell_state.h"
#include "shell_fixture.h"

using namespace vexa;

namespace {

constexpr uint8_t kShiftBits = 0x38;  // 2nd, ALPHA, ALPHA-lock

class KeyService : public ShellFixture {};

}  // namespace

TEST_F(KeyService, KeysBecomeCodesWithTheShiftRules) {
  struct Case {
    const char* script;
    int code;
    uint8_t shift_after;
  };
  const Case cases[] = {
      {"7", 0x17, 0},
      {"{F6}{key SIN}", 0x39, 0},           // 2nd SIN
      {"{F6}{F7}7", 0x17, 0},               // a plain key ends ALPHA-lock
      {"{F6}{F7}{key MATH}", 0x59, 0x30},   // ALPHA-lock keeps ALPHA on after a letter
      {"{F7}{key MATH}", 0x59, 0},
      {"x", 0x70, 0},
      {"{F6}x", 0x70, 0},
      {"{F8}=", 0xEC, 0},                   // the display view knows "="
      {"{F8}{Esc}{Left}7{F8}7", 0x17, 0},   // ... and ignores ESC and digits
      {"{F9}{Esc}7", 0x17, 0},              // back from the utility screen
      {"\x03{F1}", 0xED, 0},                // Ctrl-C is ignored
  };
  for (const Case& c : cases) {
    start(c.script);
    EXPECT_EQ(core_wait_key(), c.code) << c.script;
    EXPECT_EQ(flag_byte(1) & kShiftBits, c.shift_after) << c.script;
    EXPECT_FALSE(flag(flags::kBreak)) << c.script;
    EXPECT_EQ(g_shell.core_running, 1) << c.script;
  }
}

TEST_F(KeyService, OnGivesZeroWithTheBreakRequest) {
  for (const char* script : {"{Esc}", "{rclick 100 100}", "{F8}{rclick 100 20}", "{F7}{Esc}"}) {
    start(script);
    EXPECT_EQ(core_wait_key(), 0) << script;
    EXPECT_TRUE(flag(flags::kBreak)) << script;
    EXPECT_EQ(g_shell.key_highlight, g_shell.current_view == View::kCalculator ? kKeyPosOn : kKeyPosDisplay)
        << script;
  }
}

TEST_F(KeyService, OffAndExitEndTheRunThroughShutdown) {
  for (const char* script : {"{F6}{Esc}", "{F6}{rclick 100 100}", "{F10}", "{key EXIT}"}) {
    start(script);
    EXPECT_THROW(core_wait_key(), ShutdownRequest) << script;
    EXPECT_TRUE(std::filesystem::exists("VEXA.MEM")) << script;
    std::filesystem::remove("VEXA.MEM");
  }
}

TEST_F(KeyService, ShiftKeysAreNotSeenByTheCoreButChangeTheCursorAtOnce) {
  start("{F6}{wait 1}7");
  set_flag(flags::kCursorEnabled);
  set_ram_byte(ram::kCursorBlink, 9);
  // The wait after 2nd gives one tick: the cursor is drawn in its new shape at once, and
  // the key wait keeps the cursor state that the tick left in the RAM image.
  EXPECT_EQ(core_wait_key(), 0x17);
  EXPECT_EQ(g_shell.shift_changed, 0);
  EXPECT_TRUE(flag(flags::kCursorShown));
  EXPECT_EQ(ram_byte(ram::kCursorBlink), 9);
}

TEST_F(KeyService, ViewSwitchAndUtilityScreenSetTheHighlight) {
  start("{F8}{F8}{F9}{Esc}7");
  // Before the 7 arrives the view has been switched twice and the utility screen left.
  EXPECT_EQ(core_wait_key(), 0x17);
  EXPECT_EQ(g_shell.current_view, View::kCalculator);
  EXPECT_EQ(pc_->video_mode(), pc::VideoMode::kGraphics);
  EXPECT_TRUE(g_shell.refresh_enabled);
  int x, y, buttons;
  pc_->mouse_state(&x, &y, &buttons);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(465, 15));  // over UTILS
}

TEST_F(KeyService, ClicksMadeWhileTheCoreComputedAreLost) {
  start("{key 7}{wait 1}8");
  deliver(1);  // the click on 7 arrives before the key wait starts
  EXPECT_EQ(core_wait_key(), 0x18);
}

TEST_F(KeyService, HeldArrowRepeatsAfterSixteenTicksThenEveryTwo) {
  // The left button held on the down arrow of the calculator face for 40 ticks.
  start("{press 220 48}{wait 40}{release}{F10}");
  std::vector<int> ticks;
  try {
    for (;;) {
      EXPECT_EQ(core_wait_key(), 0x04);
      ticks.push_back(g_shell.tick_count);
    }
  } catch (const ShutdownRequest&) {
  }
  std::vector<int> expected = {0};
  for (int t = 16; t <= 40; t += 2) expected.push_back(t);
  EXPECT_EQ(ticks, expected);
}

/*
 * Drives the tick service by hand, by direct calls or by polling the headless PC, and checks its
 * effect on the cursor, waiting keys, break flag and screen. Each test calls start() first, since
 * that resets the shell and the memory; flags and counters set earlier would be lost. Where keys
 * matter, deliver() makes them available before the tick, and read_key() afterwards shows which
 * ones the tick left.
 */
#include <gtest/gtest.h>

#include "core/memory/ram.h"
#include "shell/key_service.h"
#include "shell/shell_state.h"
#include "shell_fixture.h"

using namespace vexa;

namespace {

class TickService : public ShellFixture {
 protected:
  // The core counts as running in both cases; only the busy flag differs.
  void computing(bool busy) {
    g_shell.core_running = 1;
    put_flag(flags::kBusy, busy);
  }
};

}  // namespace

TEST_F(TickService, CursorBlinksEveryNineTicksWhileWaiting) {
  start("");
  set_flag(flags::kCursorEnabled);
  set_ram_byte(ram::kCursorBlink, 9);
  // Eight ticks are one short of the countdown of 9; the ninth shows the cursor and reloads the
  // count, and nine more hide it.
  for (int i = 0; i < 8; ++i) tick_service();
  EXPECT_FALSE(flag(flags::kCursorShown));
  tick_service();
  EXPECT_TRUE(flag(flags::kCursorShown));
  EXPECT_EQ(ram_byte(ram::kCursorBlink), 9);
  for (int i = 0; i < 9; ++i) tick_service();
  EXPECT_FALSE(flag(flags::kCursorShown));
}

TEST_F(TickService, DisabledCursorDoesNotBlink) {
  start("");
  // At 1 the next counted tick would toggle the cursor, so a value still at 1 shows that the
  // countdown stands still.
  set_ram_byte(ram::kCursorBlink, 1);
  for (int i = 0; i < 20; ++i) tick_service();
  EXPECT_FALSE(flag(flags::kCursorShown));
  EXPECT_EQ(ram_byte(ram::kCursorBlink), 1);
}

TEST_F(TickService, EscWhileBusyIsTheBreakRequestAndOtherKeysAreLost) {
  start("ab{Esc}c");
  deliver(4);
  computing(true);
  tick_service();
  EXPECT_TRUE(flag(flags::kBreak));
  EXPECT_EQ(pc_->read_key(), 'c');  // reading stopped at ESC
  EXPECT_EQ(ram_byte(11) & 0x0F, 0x0F);  // busy mark, top right corner
}

TEST_F(TickService, KeysTypedWhileNotBusyWaitForTheNextKeyWait) {
  start("a{Esc}");
  deliver(2);
  computing(false);
  tick_service();
  EXPECT_FALSE(flag(flags::kBreak));
  EXPECT_EQ(pc_->read_key(), 'a');
  EXPECT_EQ(pc_->read_key(), pc::kKeyEsc);
}

TEST_F(TickService, RefreshWhileComputingEveryIntervalTicks) {
  start("");
  computing(false);
  g_shell.refresh_countdown = 5;
  g_shell.refresh_interval = 3;
  set_ram_byte(ram::kLcd, 0xFF);  // a dark row start the refresh must bring to the screen
  uint8_t* screen = pc_->graphics();
  // A copy, because screen points at the live video memory that the refresh changes.
  std::vector<uint8_t> before(screen, screen + pc::kScreenBytes);
  // The first refresh follows the countdown of 5, not the interval: four ticks change nothing, the
  // fifth redraws and reloads the count with 3.
  for (int i = 0; i < 4; ++i) tick_service();
  EXPECT_EQ(std::vector<uint8_t>(screen, screen + pc::kScreenBytes), before);
  tick_service();
  EXPECT_NE(std::vector<uint8_t>(screen, screen + pc::kScreenBytes), before);
  EXPECT_EQ(g_shell.refresh_countdown, 3);
}

TEST_F(TickService, OnlyCountsWhenRefreshIsOffOrATickIsRunning) {
  start("a{Esc}");
  deliver(2);
  computing(true);
  g_shell.refresh_enabled = false;
  tick_service();
  g_shell.refresh_enabled = true;
  // Set by hand to imitate a tick arriving inside another; both ticks are counted, but neither
  // takes the waiting keys.
  g_shell.tick_in_progress = true;
  tick_service();
  EXPECT_EQ(g_shell.tick_count, 2);
  EXPECT_FALSE(flag(flags::kBreak));
  EXPECT_EQ(pc_->read_key(), 'a');
}

TEST_F(TickService, BreakFromTheScriptArrivesAtTheFirstTickWhileComputing) {
  start("{break}7");
  deliver(1);  // arms the break and delivers 7
  computing(true);
  // A tick falls on every 32nd tick check of the core; the first one brings the ESC.
  const auto ticks = g_shell.tick_count;
  for (int i = 0; i < 31; ++i) pc_->poll_ticks();
  EXPECT_EQ(g_shell.tick_count, ticks);
  EXPECT_FALSE(flag(flags::kBreak));
  pc_->poll_ticks();
  EXPECT_EQ(g_shell.tick_count, ticks + 1);
  EXPECT_TRUE(flag(flags::kBreak));
  // One ESC was armed, so no later tick breaks again.
  clear_flag(flags::kBreak);
  for (int i = 0; i < 1000; ++i) pc_->poll_ticks();
  // The 32 polls above and these 1000 make 1032, which is 32 whole ticks with 8 polls left over.
  EXPECT_EQ(g_shell.tick_count, ticks + 32);
  EXPECT_FALSE(flag(flags::kBreak));
}

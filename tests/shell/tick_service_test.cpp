#include <gtest/gtest.h>

#include "core/base/hook.h"
#include "core/memory/ram.h"
#include "shell/key_service.h"
#include "shell/pc_screen.h"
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
  start("{break}78");  // the 8 keeps the script from being used up while it computes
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
  EXPECT_EQ(g_shell.tick_count, ticks + 32);
  EXPECT_FALSE(flag(flags::kBreak));
}

namespace {

// Makes n tick checks of the core.
void checks(int n) {
  for (int i = 0; i < n; ++i) core_tick_check();
}

}  // namespace

// The core's tick checks reach the PC in batches; virtual time must still advance one tick on
// every 32nd check, counted across a key wait, exactly as if each check were counted alone.
TEST_F(TickService, TickChecksOfTheCoreKeepTheirPlaceInVirtualTime) {
  start("{break}78");
  EXPECT_EQ(core_wait_key(), 0x17);  // arms the break, delivers 7
  computing(true);
  const auto ticks = g_shell.tick_count;
  checks(31);
  EXPECT_EQ(g_shell.tick_count, ticks);
  EXPECT_FALSE(flag(flags::kBreak));
  checks(1);
  EXPECT_EQ(g_shell.tick_count, ticks + 1);
  EXPECT_TRUE(flag(flags::kBreak));
  clear_flag(flags::kBreak);
  checks(20);
  EXPECT_EQ(core_wait_key(), 0x18);  // a key wait after 20 checks of the next tick
  computing(true);
  const auto after_wait = g_shell.tick_count;
  checks(11);
  EXPECT_EQ(g_shell.tick_count, after_wait);
  checks(1);
  EXPECT_EQ(g_shell.tick_count, after_wait + 1);
  checks(32 * 10 - 1);
  EXPECT_EQ(g_shell.tick_count, after_wait + 10);
  checks(1);
  EXPECT_EQ(g_shell.tick_count, after_wait + 11);
}

// However long the core computes, a tick falls on every 32nd check (the PC leaves most of them
// to the shell): each redraws the busy mark where it falls, a key wait in between keeps the next
// one in its place, and the virtual clock has counted every one at the key wait.
TEST_F(TickService, LongComputationsKeepEveryTickInItsPlace) {
  constexpr int kMarkByte = ram::kLcd + ram::kLcdRowBytes - 1;
  for (long before : {40L, 32L * 500 + 5, 32L * 70000 + 31}) {
    SCOPED_TRACE(before);
    start("789");
    EXPECT_EQ(core_wait_key(), 0x17);
    computing(true);
    const long ticks = pc_->ticks();
    checks(static_cast<int>(before));
    for (int row = 0; row < 4; ++row) set_ram_byte(kMarkByte + row * ram::kLcdRowBytes, 0);
    const int to_tick = static_cast<int>(32 - before % 32);
    checks(to_tick - 1);
    EXPECT_EQ(ram_byte(kMarkByte) & 0x0F, 0);
    checks(1);
    for (int row = 0; row < 4; ++row)
      EXPECT_EQ(ram_byte(kMarkByte + row * ram::kLcdRowBytes) & 0x0F, 0x0F) << row;
    checks(10);
    EXPECT_EQ(core_wait_key(), 0x18);
    EXPECT_EQ(pc_->ticks() - ticks, before / 32 + 1);
    computing(true);
    const auto shell_ticks = g_shell.tick_count;
    checks(21);
    EXPECT_EQ(g_shell.tick_count, shell_ticks);
    checks(1);
    EXPECT_EQ(g_shell.tick_count, static_cast<uint16_t>(shell_ticks + 1));
  }
}

// The compute budget counts the checks since the last key wait, also when the wait came in the
// middle of a batch: with a budget of 90, the checks before the wait do not count, so the ON it
// arms comes with the tick after the 90th check since the wait (the 100th), not earlier.
TEST_F(TickService, TheComputeBudgetCountsFromTheKeyWaitAlsoInTheMiddleOfABatch) {
  start("78", true, 90);
  computing(true);
  checks(60);  // ticks at the 32nd; the wait comes 28 checks into the next tick
  EXPECT_EQ(core_wait_key(), 0x17);
  computing(true);
  checks(99);
  EXPECT_FALSE(flag(flags::kBreak));
  checks(1);
  EXPECT_TRUE(flag(flags::kBreak));
}

// A face drawn over the LCD must not keep the refresh from drawing an LCD that has not changed.
TEST_F(TickService, RefreshDrawsTheLcdAgainOverAFreshFace) {
  start("");
  for (int i = 0; i < ram::kLcdSize; i += 7) set_ram_byte(ram::kLcd + i, 0xA5);
  const uint8_t* screen = pc_->graphics();
  for (View view : {View::kCalculator, View::kDisplay}) {
    draw_view(view, ViewParts::kFaceAndLcd);
    const std::vector<uint8_t> with_lcd(screen, screen + pc::kScreenBytes);
    draw_view(view, ViewParts::kFace);
    ASSERT_NE(std::vector<uint8_t>(screen, screen + pc::kScreenBytes), with_lcd);
    computing(false);
    g_shell.refresh_countdown = 1;
    tick_service();
    EXPECT_EQ(std::vector<uint8_t>(screen, screen + pc::kScreenBytes), with_lcd);
  }
}

// On a PC whose screen nobody sees while the calculator computes, the refresh leaves the LCD to
// the key wait, which draws it.
TEST_F(TickService, AnUnseenScreenGetsTheLcdAtTheKeyWait) {
  start("7", true, 0, false);
  set_ram_byte(ram::kLcd, 0xFF);
  const uint8_t* screen = pc_->graphics();
  const std::vector<uint8_t> before(screen, screen + pc::kScreenBytes);
  computing(false);
  g_shell.refresh_countdown = 1;
  tick_service();
  EXPECT_EQ(std::vector<uint8_t>(screen, screen + pc::kScreenBytes), before);
  EXPECT_EQ(g_shell.refresh_countdown, g_shell.refresh_interval);
  EXPECT_EQ(core_wait_key(), 0x17);
  const std::vector<uint8_t> after_wait(screen, screen + pc::kScreenBytes);
  EXPECT_NE(after_wait, before);
  draw_lcd_small();  // drawing it again changes nothing: the key wait drew it
  EXPECT_EQ(std::vector<uint8_t>(screen, screen + pc::kScreenBytes), after_wait);
}

// The key loop run in process: a scripted key wait feeds codes and ends the run the way the
// shell's shutdown does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/access/core_entry.h"
#include "core/base/error.h"
#include "core/base/hook.h"
#include "core/base/key_codes.h"
#include "core/base/tokens.h"
#include "core/screens/key_loop.h"
#include "display_fixture.h"
#include "support/scripted_keys.h"

using namespace vexa;

namespace {

using test::Step;

// Runs the real loop from a cold start with scripted keys. A step may carry a function, which runs
// before its key is handled: it can prepare RAM for that key or look at the state the earlier keys
// left. The expectations after run() see the final state.
class KeyLoop : public ::testing::Test {
 protected:
  // Cold start (its first key takes the start message away), then the keys.
  void run(std::vector<Step> keys) {
    std::vector<Step> script = {{key::kClear}};
    script.insert(script.end(), keys.begin(), keys.end());
    test::run_cold_start(std::move(script));
  }
  // Bytes between the start of the entry line and the edit cursor, which is the length of the
  // entry as long as the cursor stands at its end.
  static int entry_length() { return ram_word(ram::kEditCursor) - ram::kEntryLine; }
  static uint8_t context() { return ram_byte(ram::kContext); }
};

}  // namespace

TEST(KeyTables, ClassesAndTransitionsOfKeysWithSpecialRoutes) {
  struct Case {
    uint8_t key, key_class;
    bool left_operand;
  };
  const Case cases[] = {
      {0x00, 11, false}, {0xEC, 11, false}, {0x17, 3, false},   {0xFE, 3, false},
      {0x1C, 8, true},   {0x26, 6, true},   {0x20, 2, true},    {0x2B, 2, true},
      {0x46, 6, true},   {0x4D, 2, true},   {0x4E, 2, false},   {0x30, 4, false},
      {0x57, 6, false},  {0x70, 5, false},  {0xF1, 9, false},   {0xE6, 0, false},
      {0xF5, 24, false}, {0xF3, 23, false}, {0xFD, 22, false},  {0xED, 16, false},
      {0xB7, 1, false},  {0xA2, 2, false},  {0xDC, 10, false},  {0x0B, 18, false},
  };
  for (const Case& c : cases) {
    // One table byte holds both the class and the left operand bit, so each is masked out before
    // it is compared.
    EXPECT_EQ(kKeyClasses[c.key] & kKeyClassMask, c.key_class) << std::hex << int(c.key);
    EXPECT_EQ((kKeyClasses[c.key] & kTakesLeftOperand) != 0, c.left_operand) << std::hex << int(c.key);
  }
  // Checks all 256 key codes, so that no key byte can have a class outside the range of classes.
  for (int k = 0; k < 256; ++k) EXPECT_LT(kKeyClasses[k] & kKeyClassMask, kKeyClassCount);
  // The entries carry other bits beside the context number; only the masked number has to name an
  // existing context.
  for (const auto& row : kTransitions)
    for (uint8_t t : row) EXPECT_LT(t & ctx::kNumberMask, ctx::kCount);
}

TEST(PendingKeys, AQueueOfTwoWhereAThirdOverwritesTheSecond) {
  set_ram_byte(ram::kPendingKey1, 0);
  set_ram_byte(ram::kPendingKey2, 0);
  post_key(0x11);
  post_key(0x12);
  // The queue is full with 0x11 and 0x12, so 0x13 replaces 0x12 and the first key stays.
  post_key(0x13);
  EXPECT_EQ(take_pending_key(), 0x11);
  // With 0x13 left in the queue, 0x20 goes in front of it: they come out as 0x20, 0x13 and then 0,
  // which means empty.
  push_front_key(0x20);
  EXPECT_EQ(take_pending_key(), 0x20);
  EXPECT_EQ(take_pending_key(), 0x13);
  EXPECT_EQ(take_pending_key(), 0);
}

TEST_F(KeyLoop, OnAtTheHomeScreenOnlyClearsTheBreakRequest) {
  // The function sets the break request before the loop handles ON, as if the key had raised it.
  run({{key::kOn, [] { set_flag(flags::kBreak); }}});
  EXPECT_FALSE(flag(flags::kBreak));
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_EQ(entry_length(), 0);
}

TEST_F(KeyLoop, OnWhileAProgramWaitsForInputIsEnterWithTheBreakKept) {
  // The context is switched by hand just before ON is handled, so no program has to run. Here ON
  // turns into Enter and, unlike at the home screen, the break flag stays set for the code that
  // waits for the input.
  run({{key::kOn, [] {
          set_ram_byte(ram::kContext, ctx::kProgramInput);
          set_flag(flags::kBreak);
        }}});
  EXPECT_TRUE(flag(flags::kBreak));
  EXPECT_EQ(ram_byte(ram::kCurrentKey), key::kEnter);
}

TEST_F(KeyLoop, ADigitOnTheGraphScreenGoesHomeAndIsTyped) {
  run({{tok::kDigit1}, {key::kGraph}, {tok::kDigit5}});
  EXPECT_EQ(context(), ctx::kHome);
  // The 1 typed before the graph is still in the entry, so the 5 is added behind it at offset 1.
  EXPECT_EQ(entry_length(), 2);
  EXPECT_EQ(ram_byte(ram::kEntryLine + 1), tok::kDigit5);
  EXPECT_EQ(char_utf8(lcd_shadow(0, 1)), std::string("5"));
}

TEST_F(KeyLoop, ClearOnTheGraphScreenGoesHomeAndIsConsumed) {
  run({{tok::kDigit1}, {key::kGraph}, {key::kClear}});
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_EQ(entry_length(), 1);  // the entry as it was, not cleared
  EXPECT_EQ(char_utf8(lcd_shadow(0, 0)), std::string("1"));
}

TEST_F(KeyLoop, APendingKeyIsDroppedAfterAConsumingSwitch) {
  // The 7 is posted just before CLEAR leaves the graph. As that switch consumes its key, the
  // waiting 7 goes too: it is neither typed at the home screen nor left in the queue.
  run({{key::kGraph}, {key::kClear, [] { post_key(tok::kDigit7); }}});
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_EQ(entry_length(), 0);
  EXPECT_EQ(ram_byte(ram::kPendingKey1), 0);
}

TEST_F(KeyLoop, YEqualsInTheErrorMenuIsIgnored) {
  run({{key::kErrorOccurred,
        [] { set_ram_byte(ram::kLastError, err::kSyntax & ~err::kProgramPositionBit); }},
       {key::kYEquals}});
  EXPECT_EQ(context(), ctx::kErrorMenu);
  // If the key had started a switch, the previous context would no longer be the home screen, and
  // QUIT would lead elsewhere.
  EXPECT_EQ(ram_byte(ram::kPrevContext), ctx::kHome);
}

TEST_F(KeyLoop, AnOverlaySuspendsTheHomeScreenAndQuitResumesIt) {
  // Both start as the opposite of what is expected, so the test fails if the function on the QUIT
  // step never runs.
  bool suspended = false, shadow_on = true;
  uint8_t saved_flag4 = 0;
  std::string error_row;
  run({{tok::kDigit4},
       {key::kErrorOccurred,
        [] { set_ram_byte(ram::kLastError, err::kSyntax & ~err::kProgramPositionBit); }},
       {key::kQuit, [&] {
          // These values exist only while the error menu covers the home screen. They are copied
          // before QUIT is handled, because QUIT undoes them.
          suspended = flag(flags::kSuspended);
          shadow_on = flag(flags::kShadowOn);
          saved_flag4 = ram_byte(ram::kOverlaySavedDisplayFlags);
        }}});
  EXPECT_TRUE(suspended);
  EXPECT_FALSE(shadow_on);  // the error screen did not write over the home screen's shadow
  // The shadow flag was on when the overlay opened. Its saved copy is what lets QUIT turn it on
  // again.
  EXPECT_TRUE(saved_flag4 & (1 << flags::kShadowOn.bit));
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_FALSE(flag(flags::kSuspended));
  EXPECT_TRUE(flag(flags::kShadowOn));
  EXPECT_EQ(entry_length(), 1);
  EXPECT_EQ(char_utf8(lcd_shadow(0, 0)), std::string("4"));
  // The LCD shows the home screen again: the row of the error message is blank.
  for (int i = 8 * 12; i < 16 * 12; ++i) EXPECT_EQ(ram_byte(i), 0) << i;
}

TEST_F(KeyLoop, SwitchContextSuspendsAndLeavesTheCurrentScreen) {
  // The switch happens before the 4 is handled, so the home screen has only the 3 when it is left.
  run({{tok::kDigit3, [] {}}, {tok::kDigit4, [] { switch_context(ctx::kRangeEditor); }}});
  // The RANGE stand-in owns the keyboard: the digit stayed there.
  EXPECT_EQ(context(), ctx::kRangeEditor);
  EXPECT_EQ(ram_byte(ram::kPrevContext), ctx::kHome);
  // RANGE replaces the home screen instead of lying over it, so nothing stays suspended; the home
  // screen's state is in its save area.
  EXPECT_FALSE(flag(flags::kSuspended));
  // The home screen was saved by its leave handler.
  EXPECT_EQ(ram_byte(ram::kHomeSavedShadow), ch::kDigit0 + 3);
  // The second saved word is the edit position, one byte past the start of the entry line after a
  // single digit.
  EXPECT_EQ(ram_word(ram::kHomeSavedEdit + 2), ram::kEntryLine + 1);
}

TEST_F(KeyLoop, AKeyThatLeavesTheErrorMenuForTheHomeScreenKeepsTheEntry) {
  // A relation token (class 2) goes from the error menu to the home screen, not back through
  // the menu: the home screen under the menu is left and entered again.
  run({{tok::kDigit4},
       {key::kErrorOccurred,
        [] { set_ram_byte(ram::kLastError, err::kSyntax & ~err::kProgramPositionBit); }},
       {tok::kEqual}});
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_FALSE(flag(flags::kSuspended));
  // Entering the home screen again must not start a new entry further on: the 4 stays at the start
  // of the line and "=" follows it, which makes the length 2.
  EXPECT_EQ(ram_word(ram::kEditStart), ram::kEntryLine);
  EXPECT_EQ(entry_length(), 2);
  EXPECT_EQ(std::string(char_utf8(lcd_shadow(0, 0))) + char_utf8(lcd_shadow(0, 1)), "4=");
}

TEST_F(KeyLoop, AMenuItemResumesTheHomeScreenAndIsTypedThere) {
  bool suspended_under_menu = false;
  uint8_t context_in_menu = 0;
  run({{tok::kDigit4},
       {key::kMath},
       {tok::kDigit5, [&] {
          // Copied before the 5 is handled, while the menu is still open; choosing the item closes
          // it.
          suspended_under_menu = flag(flags::kSuspended);
          context_in_menu = ram_byte(ram::kContext);
        }}});
  EXPECT_TRUE(suspended_under_menu);
  EXPECT_EQ(context_in_menu, ctx::kMenu);
  EXPECT_EQ(context(), ctx::kHome);
  EXPECT_FALSE(flag(flags::kSuspended));
  EXPECT_EQ(entry_length(), 2);
  // The 5 is not typed as a digit. It picks an item of the menu, and that item's token lands
  // behind the 4, at offset 1.
  EXPECT_EQ(ram_byte(ram::kEntryLine + 1), tok::kFactorial);
}
